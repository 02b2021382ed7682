/*
 * Answers Qt Quick's hit tests from a picture's alpha values. contains() asks alpha() for the
 * plane, which comes from the item's own copy, then from the cache shared by file, and last from
 * decoding the file.
 */
#include "PictureHitMask.h"

#include "debug/Debugger.h"

#include <QCache>
#include <QImageReader>

#include <algorithm>
#include <climits>

namespace {
// Alpha planes by file, shared by every item that shows the same picture.
QCache<QString, QImage> &decodedAlpha()
{
    // The limit counts bytes, because each entry is inserted with its plane's size as the cost.
    static QCache<QString, QImage> cache(64 * 1024 * 1024);
    return cache;
}
} // namespace

PictureHitMask::PictureHitMask(QQuickItem *parent) : QQuickItem(parent) { }

void PictureHitMask::setSource(const QUrl &source)
{
    if (m_source == source)
        return;
    m_source = source;
    m_alpha = QImage();
    m_decoded = false;
    emit sourceChanged();
}

const QImage &PictureHitMask::alpha() const
{
    if (m_decoded)
        return m_alpha;
    // Set before reading, so an unreadable file is tried and warned about once per source, not at
    // every touch.
    m_decoded = true;
    const QString file = m_source.isLocalFile() ? m_source.toLocalFile() : QString();
    if (file.isEmpty())
        return m_alpha;
    if (const QImage *known = decodedAlpha().object(file)) {
        m_alpha = *known;
        return m_alpha;
    }
    QImageReader reader(file);
    const QImage read = reader.read();
    if (read.isNull()) {
        Debugger::warn(lcDropArea(), "[DropArea] The picture could not be read for hit testing:", file,
                       reader.errorString());
        return m_alpha;
    }
    m_alpha = read.convertToFormat(QImage::Format_Alpha8);
    // The cache owns its own QImage and may delete it at once or later; m_alpha shares the pixels
    // and stays valid.
    decodedAlpha().insert(file, new QImage(m_alpha), int(std::min<qsizetype>(m_alpha.sizeInBytes(), INT_MAX)));
    return m_alpha;
}

bool PictureHitMask::contains(const QPointF &point) const
{
    if (!QRectF(QPointF(), size()).contains(point))
        return false;
    const QImage &plane = alpha();
    // Without a picture to read, the whole area counts, as an empty box does.
    if (plane.isNull())
        return true;
    // A 100 by 200 picture in a 100 by 100 area gets fit 0.5 and origin (25, 0), so point (50, 50)
    // reads pixel (50, 100).
    const qreal fit = std::min(width() / plane.width(), height() / plane.height());
    if (fit <= 0)
        return false;
    const QPointF origin((width() - plane.width() * fit) / 2, (height() - plane.height() * fit) / 2);
    const QPoint pixel(int((point.x() - origin.x()) / fit), int((point.y() - origin.y()) / fit));
    if (!plane.rect().contains(pixel))
        return false;
    return plane.constScanLine(pixel.y())[pixel.x()] != 0;
}
