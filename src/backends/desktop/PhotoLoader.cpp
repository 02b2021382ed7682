/*
 * Reads a whole file into memory, turns away empty files and incomplete JPEGs, then decodes from
 * those same bytes at the bounded size. The orientation tag travels beside the bitmap, whose
 * pixels stay as stored. A non-empty error marks failure, and the asset is filled in only on
 * success.
 */
#include "PhotoLoader.h"

#include "utils/ExifOrientation.h"
#include "utils/JpegSegments.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

PhotoLoader::Result PhotoLoader::load(const QString &path, const PhotoBound &bound, Fit fit)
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
    const QString orientation = jpeg ? ExifOrientation::fromJpeg(data) : QString();
    const QSize stored = reader.size();
    // A format that does not tell its size before decoding gives an invalid one here, and the
    // picture is then decoded unscaled.
    if (bound.isBounded() && stored.isValid()) {
        QSize wanted;
        if (fit == Fit::Sensor) {
            wanted = bound.fitSensor(stored);
        } else {
            // The bound is for the picture as shown: a quarter-turned one
            // (transposed ones included) swaps its sides.
            const bool sideways = ExifOrientation::swapsSides(orientation);
            // A sideways 4000 by 3000 file is shown as 3000 by 4000. If the bound makes that 750
            // by 1000, the decoder must be asked for 1000 by 750, since it works on the stored
            // sides.
            wanted = bound.fit(sideways ? stored.transposed() : stored);
            if (sideways)
                wanted.transpose();
        }
        if (wanted != stored)
            reader.setScaledSize(wanted);
    }
    QImage bitmap = reader.read();
    if (bitmap.isNull()) {
        result.error = reader.errorString();
        return result;
    }
    result.asset.bitmap = std::move(bitmap);
    result.asset.orientation = orientation;
    return result;
}
