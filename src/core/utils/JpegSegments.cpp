#include "JpegSegments.h"

namespace {
quint8 byteAt(const QByteArray &data, qsizetype at)
{
    return static_cast<quint8>(data.at(at));
}
} // namespace

bool JpegSegments::isJpeg(const QByteArray &data)
{
    return data.size() >= 2 && byteAt(data, 0) == 0xFF && byteAt(data, 1) == 0xD8;
}

QList<JpegSegments::Segment> JpegSegments::headers(const QByteArray &data, qsizetype *scanStart)
{
    QList<Segment> segments;
    if (scanStart)
        *scanStart = -1;
    if (!isJpeg(data))
        return segments;
    qsizetype at = 2;
    while (at < data.size()) {
        if (byteAt(data, at) != 0xFF)
            return segments;
        // Markers may be padded with any number of 0xFF bytes.
        while (at < data.size() && byteAt(data, at) == 0xFF)
            ++at;
        if (at + 2 >= data.size())
            return segments;
        const quint8 marker = byteAt(data, at);
        const qsizetype length = (qsizetype(byteAt(data, at + 1)) << 8) | byteAt(data, at + 2);
        if (marker == END_OF_IMAGE || length < 2 || at + 1 + length > data.size())
            return segments;
        segments.append({marker, at + 3, length - 2});
        at += 1 + length;
        if (marker == START_OF_SCAN) {
            if (scanStart)
                *scanStart = at;
            return segments;
        }
    }
    return segments;
}

bool JpegSegments::isComplete(const QByteArray &data)
{
    qsizetype scanStart = -1;
    headers(data, &scanStart);
    // Inside picture data a 0xFF byte is always followed by 0x00 or a restart
    // marker, so the first end marker found is the real one.
    return scanStart >= 0 && data.indexOf(QByteArray("\xFF\xD9", 2), scanStart) >= 0;
}
