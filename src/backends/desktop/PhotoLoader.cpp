#include "PhotoLoader.h"

#include "utils/ExifOrientation.h"
#include "utils/JpegSegments.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

PhotoLoader::Result PhotoLoader::load(const QString &path)
{
    Result result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("Cannot open the file: ") + file.errorString();
        return result;
    }
    const QByteArray data = file.readAll();
    if (data.isEmpty()) {
        result.error = QStringLiteral("The file is empty");
        return result;
    }
    // The decoder fills a cut-off JPEG with grey and calls it a picture.
    const bool jpeg = JpegSegments::isJpeg(data);
    if (jpeg && !JpegSegments::isComplete(data)) {
        result.error = QStringLiteral("The JPEG file is cut short");
        return result;
    }
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    reader.setAllocationLimit(ALLOCATION_LIMIT_MB);
    QImage bitmap = reader.read();
    if (bitmap.isNull()) {
        result.error = reader.errorString();
        return result;
    }
    result.asset.bitmap = std::move(bitmap);
    if (jpeg)
        result.asset.orientation = ExifOrientation::fromJpeg(data);
    return result;
}
