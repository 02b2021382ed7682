#pragma once

#include <QByteArray>
#include <QString>

// Reads the orientation tag of a JPEG file's EXIF block, as its decimal text
// ("1" to "8"), without decoding the picture. Anything unreadable, and any
// file without the tag, gives an empty text; a tag outside 1 to 8 reads as
// "1", the picture as stored.
class ExifOrientation
{
public:
    static QString fromFile(const QString &path);
    static QString fromJpeg(const QByteArray &jpeg);
    // The TIFF block that follows "Exif\0\0" in the APP1 segment.
    static QString fromTiff(const QByteArray &tiff);
    // Whether upright the picture is as tall as it is stored wide: the tags
    // that turn it a quarter turn, mirrored or not (5 to 8).
    static bool swapsSides(const QString &orientation);

private:
    static constexpr quint16 ORIENTATION_TAG = 0x0112;
    static constexpr quint16 SHORT_TYPE = 3;
    static constexpr quint32 FIRST_ORIENTATION = 1;
    static constexpr quint32 LAST_ORIENTATION = 8;
};
