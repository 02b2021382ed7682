#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QtEndian>

// JPEG files with an orientation tag, written the way cameras store it: an
// APP1 "Exif" segment after the JFIF header, holding a TIFF block with one
// IFD entry.
namespace ExifJpeg {

inline QByteArray tiffWithOrientation(quint16 orientation, bool bigEndian)
{
    QByteArray tiff;
    auto put16 = [&](quint16 v) {
        char b[2];
        bigEndian ? qToBigEndian(v, b) : qToLittleEndian(v, b);
        tiff.append(b, 2);
    };
    auto put32 = [&](quint32 v) {
        char b[4];
        bigEndian ? qToBigEndian(v, b) : qToLittleEndian(v, b);
        tiff.append(b, 4);
    };
    tiff.append(bigEndian ? "MM" : "II");
    put16(42);
    put32(8); // IFD0 right after the header
    put16(2); // entries
    put16(0x010F); // Make, ASCII, 4 bytes inline
    put16(2);
    put32(4);
    tiff.append("Cam", 4);
    put16(0x0112); // Orientation, SHORT
    put16(3);
    put32(1);
    put16(orientation);
    put16(0);
    put32(0); // no next IFD
    return tiff;
}

inline QByteArray encode(const QImage &picture)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 95);
    return jpeg;
}

// The picture as a JPEG, with the tag when orientation is not 0.
inline QByteArray withOrientation(const QImage &picture, quint16 orientation, bool bigEndian = false)
{
    QByteArray jpeg = encode(picture);
    if (orientation == 0)
        return jpeg;
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiffWithOrientation(orientation, bigEndian);
    QByteArray segment("\xFF\xE1", 2);
    const quint16 length = quint16(payload.size() + 2);
    segment.append(char(length >> 8)).append(char(length & 0xFF)).append(payload);
    // After SOI and the JFIF APP0 segment.
    int at = 2;
    if (quint8(jpeg.at(2)) == 0xFF && quint8(jpeg.at(3)) == 0xE0)
        at = 4 + ((quint8(jpeg.at(4)) << 8) | quint8(jpeg.at(5)));
    jpeg.insert(at, segment);
    return jpeg;
}

} // namespace ExifJpeg
