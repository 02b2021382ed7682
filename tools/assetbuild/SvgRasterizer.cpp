#include "SvgRasterizer.h"

#include <QDir>
#include <QPainter>
#include <QSvgRenderer>

SvgRasterizer::SvgRasterizer(const QByteArray &svg, const QString &origin) : m_svg(svg)
{
    QSvgRenderer renderer(m_svg);
    if (!renderer.isValid()) {
        m_error = QStringLiteral("%1: not a valid SVG document").arg(origin);
        return;
    }
    m_size = renderer.defaultSize();
    if (m_size.isEmpty()) {
        m_error = QStringLiteral("%1: the SVG has no width and height").arg(origin);
        return;
    }
    if (m_size.width() % 2 || m_size.height() % 2) {
        m_error = QStringLiteral("%1: %2x%3 is odd; 2x sizes must halve exactly")
                      .arg(origin).arg(m_size.width()).arg(m_size.height());
        return;
    }
    m_valid = true;
}

QImage SvgRasterizer::render(const QSize &pixels) const
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(m_svg);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    return image;
}

bool SvgRasterizer::writeBothScales(const QString &outDir, const QString &name) const
{
    if (!m_valid)
        return false;
    for (int scale : {2, 1}) {
        const QString dir = QStringLiteral("%1/%2x").arg(outDir).arg(scale);
        QDir().mkpath(dir);
        const QSize pixels = scale == 2 ? m_size : m_size / 2;
        if (!render(pixels).save(dir + QLatin1Char('/') + name + QStringLiteral(".png")))
            return false;
    }
    return true;
}
