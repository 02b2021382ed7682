/*
 * Turns Base64 text into picture bytes through tests that grow more costly: text, format, size,
 * full decoding. The error texts lack a subject because the caller puts the picture's name before
 * them.
 */
#include "PictureCheck.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

std::optional<QByteArray> PictureCheck::decode(const QString &base64, const QByteArray &format, QString *error)
{
    QByteArray text = base64.toLatin1();
    // The strict decoding below would refuse these characters.
    text.replace('\r', "").replace('\n', "").replace(' ', "").replace('\t', "");
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) {
        *error = QStringLiteral("is not Base64 text");
        return std::nullopt;
    }
    QByteArray bytes = decoded.decoded;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    if (QImageReader::imageFormat(&buffer) != format) {
        *error = QStringLiteral("is not a %1 picture").arg(QString::fromLatin1(format.toUpper()));
        return std::nullopt;
    }
    buffer.seek(0);
    QImageReader reader(&buffer, format);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        *error = QStringLiteral("has no readable size");
        return std::nullopt;
    }
    // Both limits are needed: 8000 x 4000 keeps within MaxSide but has 32 million pixels and is
    // refused.
    if (size.width() > MaxSide || size.height() > MaxSide || qint64(size.width()) * size.height() > MaxPixels) {
        *error = QStringLiteral("is %1 x %2 pixels, larger than allowed").arg(size.width()).arg(size.height());
        return std::nullopt;
    }
    if (reader.read().isNull()) {
        *error = QStringLiteral("does not decode: ") + reader.errorString();
        return std::nullopt;
    }
    // The bytes are returned as received; the decoded image served as a test and is dropped.
    return bytes;
}
