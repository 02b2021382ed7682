/*
 * Goes from a file to its JPEG header segments, from there to the TIFF block of the first Exif
 * APP1 segment, and then to the orientation entry in that block's first directory. Each stage
 * passes its bytes to the next and gives an empty text as soon as something does not parse, so a
 * damaged file looks the same as one without the tag.
 */
#include "ExifOrientation.h"

#include "JpegSegments.h"

#include <QFile>

namespace {
// Reads a 16 or 32-bit number in the block's byte order; false past the end.
bool readNumber(const QByteArray &data, qsizetype at, int bytes, bool bigEndian, quint32 &value)
{
    if (at < 0 || at + bytes > data.size())
        return false;
    value = 0;
    // Takes the most significant byte first whichever way the block is stored: 01 12 big-endian
    // and 12 01 little-endian both give 0x0112.
    for (int i = 0; i < bytes; ++i) {
        const quint32 byte = static_cast<quint8>(data.at(at + (bigEndian ? i : bytes - 1 - i)));
        value = (value << 8) | byte;
    }
    return true;
}
} // namespace

QString ExifOrientation::fromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return fromJpeg(file.readAll());
}

QString ExifOrientation::fromJpeg(const QByteArray &jpeg)
{
    // The explicit length keeps the two zero bytes, which a plain C string would lose.
    static const QByteArray exifHeader("Exif\0\0", 6);
    for (const JpegSegments::Segment &segment : JpegSegments::headers(jpeg)) {
        if (segment.marker != JpegSegments::APP1)
            continue;
        const QByteArray payload = jpeg.mid(segment.offset, segment.length);
        // The first Exif segment decides: a later one is not tried, even when this one yields
        // nothing.
        if (payload.startsWith(exifHeader))
            return fromTiff(payload.mid(exifHeader.size()));
    }
    return QString();
}

QString ExifOrientation::fromTiff(const QByteArray &tiff)
{
    bool bigEndian = false;
    if (tiff.startsWith("MM"))
        bigEndian = true;
    else if (!tiff.startsWith("II"))
        return QString();
    quint32 magic = 0;
    quint32 ifdOffset = 0;
    quint32 entries = 0;
    if (!readNumber(tiff, 2, 2, bigEndian, magic) || magic != 42 || !readNumber(tiff, 4, 4, bigEndian, ifdOffset) ||
        !readNumber(tiff, ifdOffset, 2, bigEndian, entries))
        return QString();
    for (quint32 i = 0; i < entries; ++i) {
        // Entries of 12 bytes follow a two-byte count: with the directory at 8, entry 1 starts at
        // 8 + 2 + 12 = 22.
        const qsizetype entry = qsizetype(ifdOffset) + 2 + qsizetype(i) * 12;
        quint32 tag = 0;
        quint32 type = 0;
        quint32 value = 0;
        if (!readNumber(tiff, entry, 2, bigEndian, tag) || !readNumber(tiff, entry + 2, 2, bigEndian, type))
            return QString();
        if (tag != ORIENTATION_TAG)
            continue;
        // A SHORT sits in the first two bytes of the value field.
        if (type != SHORT_TYPE || !readNumber(tiff, entry + 8, 2, bigEndian, value))
            return QString();
        // Some writers leave 0 or 65535 here: no turn is meant.
        if (value < FIRST_ORIENTATION || value > LAST_ORIENTATION)
            return QStringLiteral("1");
        return QString::number(value);
    }
    return QString();
}

bool ExifOrientation::swapsSides(const QString &orientation)
{
    // An empty or non-numeric text converts to 0, so an unknown orientation counts as not swapped.
    const int tag = orientation.toInt();
    return tag >= 5 && tag <= 8;
}
