/*
 * Builds a complete AVI file in memory from nested chunks. write() encodes the frames as JPEG,
 * fills the headers, then collects the frame chunks and their index in one loop before everything
 * is wrapped in the outer RIFF chunk. Numbers are little-endian throughout, as RIFF requires.
 */
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QtEndian>

// A small Motion-JPEG AVI file: every frame a JPEG picture, the plainest
// video a media back end plays.
namespace MjpegAvi {

inline void put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

inline void put16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

// The size field holds the length without padding, while odd data gets one zero byte to keep
// chunks on even offsets: 5 bytes of data are stored with size 5 and take 14 bytes in all.
inline QByteArray chunk(const char *id, const QByteArray &data)
{
    QByteArray out(id, 4);
    put32(out, quint32(data.size()));
    out.append(data);
    if (data.size() % 2)
        out.append('\0');
    return out;
}

inline QByteArray list(const char *type, const QByteArray &data)
{
    return chunk("LIST", QByteArray(type, 4) + data);
}

inline QByteArray write(const QList<QImage> &frames, int fps)
{
    QList<QByteArray> jpegs;
    for (const QImage &frame : frames) {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        frame.save(&buffer, "JPG", 90);
        jpegs << jpeg;
    }
    // The first frame sets the size for the whole stream, so the list must not be empty and all
    // frames should share that size.
    const quint32 width = frames.first().width();
    const quint32 height = frames.first().height();
    const quint32 count = quint32(frames.size());

    QByteArray avih;
    put32(avih, 1000000 / fps); // microseconds per frame
    put32(avih, 0);
    put32(avih, 0);
    put32(avih, 0x10); // has an index
    put32(avih, count);
    put32(avih, 0);
    put32(avih, 1); // streams
    put32(avih, 0);
    put32(avih, width);
    put32(avih, height);
    for (int i = 0; i < 4; ++i)
        put32(avih, 0);

    QByteArray strh("vidsMJPG", 8);
    put32(strh, 0);
    put16(strh, 0);
    put16(strh, 0);
    put32(strh, 0);
    put32(strh, 1); // scale
    put32(strh, quint32(fps)); // rate
    put32(strh, 0);
    put32(strh, count);
    put32(strh, 0);
    put32(strh, quint32(-1));
    put32(strh, 0);
    put16(strh, 0);
    put16(strh, 0);
    put16(strh, quint16(width));
    put16(strh, quint16(height));

    QByteArray strf;
    put32(strf, 40);
    put32(strf, width);
    put32(strf, height);
    put16(strf, 1);
    put16(strf, 24);
    strf.append("MJPG", 4);
    put32(strf, width * height * 3);
    for (int i = 0; i < 4; ++i)
        put32(strf, 0);

    const QByteArray hdrl = list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));

    QByteArray movi;
    QByteArray index;
    for (const QByteArray &jpeg : jpegs) {
        index.append("00dc", 4);
        put32(index, 0x10); // key frame
        // Taken before the frame is appended. The first offset is 4; after a JPEG of 1001 bytes,
        // stored in 8 + 1001 + 1 bytes, the second is 1014.
        put32(index, quint32(movi.size() + 4)); // from the "movi" type
        put32(index, quint32(jpeg.size()));
        movi.append(chunk("00dc", jpeg));
    }
    const QByteArray body = QByteArray("AVI ", 4) + hdrl + list("movi", movi) + chunk("idx1", index);
    return chunk("RIFF", body);
}

} // namespace MjpegAvi
