#include "PictureSource.h"

#include "debug/Debugger.h"

#include <QImageReader>

QImage PictureSource::readSheet(const QString &path)
{
    QImageReader reader(path);
    QImage sheet = reader.read();
    if (sheet.isNull()) {
        Debugger::warn(lcAssets(), "[Assets] Could not decode", path, reader.errorString());
        return sheet;
    }
    // In place: the intro sheet alone decodes to some 74 MB, and a second
    // copy beside it would double the start-up's peak.
    return std::move(sheet).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage PictureSource::decode(const QSize &size) const
{
    if (isNull())
        return QImage();
    QImage image = readSheet(m_path);
    // QImage::copy would pad a part reaching beyond the sheet with blank pixels; here it gives a
    // null image instead, as does an unreadable sheet.
    if (!m_part.isEmpty())
        image = image.rect().contains(m_part) ? image.copy(m_part) : QImage();
    return scaled(image, size);
}

QImage PictureSource::scaled(const QImage &image, const QSize &size)
{
    if (image.isNull() || !size.isValid() || size == image.size())
        return image;
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
