#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

class QSvgRenderer;

// Draws an SVG document into an image of a given pixel size, antialiased.
// The one drawing step that the asset, catalogue and scene builds share.
class SvgDrawing
{
public:
    // Transparent unless a background is given; an opaque background gives an opaque image.
    static QImage draw(QSvgRenderer &renderer, const QSize &pixels, const QColor &background = Qt::transparent);
};
