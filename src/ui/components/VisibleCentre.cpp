/*
 * Measures how far the drawn part of a picture lies from the picture's middle. Setting a source
 * looks its offset up in a table shared by the instances, or loads and scans the picture once and
 * stores the result.
 */
#include "VisibleCentre.h"

#include <QHash>
#include <QImage>
#include <algorithm>

namespace {
// Pixels fainter than this are the contact shadow or edge fuzz, not the picture.
constexpr int kDrawnAlpha = 32;

QString localPath(const QUrl &url)
{
    // QImage opens resources by a colon path: "qrc:/a/b.png" becomes ":/a/b.png".
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}
} // namespace

QPointF VisibleCentre::offsetOf(const QImage &picture)
{
    if (picture.isNull() || !picture.hasAlphaChannel())
        return {};
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    // The bounds start inside out, so the first drawn pixel sets all four; right stays -1 when
    // nothing is drawn.
    int left = argb.width(), right = -1, top = argb.height(), bottom = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) < kDrawnAlpha)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    // With a width of 100 and drawn columns 20 to 59, the centre is 40, so x is (40 - 50) / 100 =
    // -0.1.
    return QPointF(((left + right + 1) / 2.0 - argb.width() / 2.0) / argb.width(),
                   ((top + bottom + 1) / 2.0 - argb.height() / 2.0) / argb.height());
}

void VisibleCentre::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    // One scan per picture for the whole run: lists show the same ones often.
    static QHash<QUrl, QPointF> known;
    if (source.isEmpty()) {
        m_offset = {};
    } else if (auto found = known.constFind(source); found != known.cend()) {
        m_offset = *found;
    } else {
        m_offset = offsetOf(QImage(localPath(source)));
        known.insert(source, m_offset);
    }
    emit sourceChanged();
}
