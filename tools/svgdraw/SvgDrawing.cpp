/*
 * Renders an SVG stretched over the whole pixel size, choosing an image format without alpha when
 * the background's alpha is 255.
 */
#include "SvgDrawing.h"

#include <QPainter>
#include <QSvgRenderer>

QImage SvgDrawing::draw(QSvgRenderer &renderer, const QSize &pixels, const QColor &background)
{
    const bool opaque = background.alpha() == 255;
    QImage image(pixels, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so even a transparent background must be filled in.
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    return image;
}
