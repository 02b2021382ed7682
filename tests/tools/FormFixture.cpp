/*
 * Builds the form posts and pictures that tests send, without reading anything from disk.
 * lookForm() and resultForm() put nested JSON and base64 pictures into plain name/value pairs. A
 * test can alter single pairs with set() and then turn the list into a request body with encode().
 * There is no shared state, so each call returns fresh data that the caller may change freely.
 */
#include "FormFixture.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <zlib.h>

namespace {
// An array is written as an array; anything else goes through toObject(), so a value that is
// neither array nor object comes out as "{}".
QString json(const QJsonValue &value)
{
    return QString::fromUtf8(value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                             : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
}

QJsonArray plants()
{
    // The two plants differ on purpose of coverage: the first carries HTML special characters and
    // a picture reference, while the second leaves out "file", "tableName" and "exists"
    // altogether.
    return {QJsonObject {{"id", 1},
                         {"name", "Fern <b>"},
                         {"genus", "Nephrolepis"},
                         {"species", "exaltata"},
                         {"description", "Loves shade & steam"},
                         {"count", 2},
                         {"file", "app-storage:/plants/fern.png"},
                         {"tableName", "plants"},
                         {"exists", true}},
            QJsonObject {{"id", 2},
                         {"name", "Monstera"},
                         {"genus", "Monstera"},
                         {"species", "deliciosa"},
                         {"description", "Split leaves"},
                         {"count", 1}}};
}

QJsonArray filters()
{
    return {QJsonObject {{"id", 1}, {"name", "Low light"}}};
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    // The buffer writes straight into `bytes`, which is declared first so that it outlives the
    // buffer.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 100);
    return bytes;
}
} // namespace

QByteArray FormFixture::jpeg()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return encoded(image, "JPG");
}

QByteArray FormFixture::png()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return encoded(image, "PNG");
}

// Builds 33 bytes: the 8-byte PNG signature, a 4-byte length, the 17-byte chunk below and its
// 4-byte checksum. No pixel data follows, so a huge size can be announced at no cost in memory.
QByteArray FormFixture::pngHeader(quint32 width, quint32 height)
{
    QByteArray chunk("IHDR");
    // Room for width and height, which PNG stores big-endian: the width at offset 4, just after
    // the type name, and the height at offset 8.
    chunk += QByteArray(8, 0);
    qToBigEndian(width, chunk.data() + 4);
    qToBigEndian(height, chunk.data() + 8);
    chunk += QByteArray::fromHex("0806000000"); // 8-bit RGBA, no interlace
    // The length field 0000000d is 13, counting the data alone (4 + 4 + 5 bytes) and not the four
    // letters of the type.
    QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d") + chunk;
    // The checksum covers type and data but not the length, so it has to be taken after both sizes
    // are written in.
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(chunk.constData()), uInt(chunk.size())));
    QByteArray crcBytes(4, 0);
    qToBigEndian(crc, crcBytes.data());
    return png + crcBytes;
}

FormFixture::Fields FormFixture::lookForm()
{
    return {{"name", "Ada"},
            {"email", "ada@example.org"},
            {"look", json(QJsonObject {{"id", 1}, {"name", "Jungle"}, {"description", "Big leaves"}})},
            {"plants", json(plants())},
            {"filters", json(filters())}};
}

FormFixture::Fields FormFixture::resultForm()
{
    return {{"name", "Ada Lovelace"},
            {"email", "ada@example.org"},
            {"result", json(QJsonObject {{"airQuality", 0.42}, {"wellbeing", 0.7}})},
            {"resultCopy", json(QJsonObject {{"title", "Green haven"},
                                             {"description", "Your space breathes."},
                                             {"excerpt", "A calm, green room."},
                                             {"tooltip", "Add one more plant"}})},
            {"plants", json(plants())},
            {"filters", json(filters())},
            {"image", QString::fromLatin1(jpeg().toBase64())},
            {"rating", QString::fromLatin1(png().toBase64())}};
}

// Replaces the first field of that name in place, keeping the order of the form, and appends a new
// one if there is none.
void FormFixture::set(Fields *fields, const QString &name, const QString &value)
{
    for (auto &field : *fields) {
        if (field.first == name) {
            field.second = value;
            return;
        }
    }
    fields->append({name, value});
}

QByteArray FormFixture::encode(const Fields &fields)
{
    QByteArray body;
    for (const auto &[name, value] : fields) {
        // Each pair adds at least its "=", so an empty body reliably means that this is the first
        // pair, even if its name and value are empty.
        if (!body.isEmpty())
            body += '&';
        // A space becomes %20, and the "+" of base64 becomes %2B, so it cannot be read back as a
        // space: "Ada Lovelace" is sent as "Ada%20Lovelace".
        body += name.toUtf8().toPercentEncoding() + '=' + value.toUtf8().toPercentEncoding();
    }
    return body;
}
