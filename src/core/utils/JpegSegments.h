#pragma once

#include <QByteArray>
#include <QList>

// The header segments of a JPEG file, from the start marker up to the start
// of the picture data, and whether the picture data runs to its end marker.
class JpegSegments
{
public:
    struct Segment
    {
        quint8 marker = 0;
        // The payload, after the marker and its length.
        qsizetype offset = 0;
        qsizetype length = 0;
    };

    static bool isJpeg(const QByteArray &data);
    // Segments before the picture data; empty for anything that is not a JPEG
    // file. scanStart, when given, gets the offset where the picture data
    // begins, or -1 where the file ends first.
    static QList<Segment> headers(const QByteArray &data, qsizetype *scanStart = nullptr);
    // The picture data is followed by its end marker: the file was not cut short.
    static bool isComplete(const QByteArray &data);

    static constexpr quint8 APP1 = 0xE1;
    static constexpr quint8 START_OF_SCAN = 0xDA;
    static constexpr quint8 END_OF_IMAGE = 0xD9;
};
