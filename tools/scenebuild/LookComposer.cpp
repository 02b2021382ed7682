#include "LookComposer.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace {
const QColor kShadow(0x3a, 0x2a, 0x1c);
}

LookComposer::LookComposer(const SceneSpec &scene) : m_scene(scene) {}

void LookComposer::drawShadow(QPainter &painter, const QRectF &rect, double baseWidth) const
{
    // Flattened by the perspective at the base, pushed right: the light comes from the left.
    const double rx = baseWidth * 0.85;
    const double ry = std::max(4.0, rx * 0.22);
    const QPointF centre(rect.center().x() + baseWidth * 0.22, rect.bottom() - ry * 0.15);
    QRadialGradient gradient(0.5, 0.5, 0.5);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    QColor c = kShadow;
    c.setAlphaF(0.34f);
    gradient.setColorAt(0.0, c);
    c.setAlphaF(0.2f);
    gradient.setColorAt(0.55, c);
    c.setAlphaF(0.0f);
    gradient.setColorAt(1.0, c);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, rx, ry);
}

QImage LookComposer::compose(const QImage &sceneImage, const QList<PlantCutout> &plants, const QList<double> &heights)
{
    QList<double> aspects;
    for (const PlantCutout &plant : plants)
        aspects << plant.aspect();
    m_placements = PlantPlacer(m_scene, sceneImage.size()).place(heights, aspects);

    QImage photo = sceneImage.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&photo);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // All shadows first: a near plant's shadow never lies over a farther plant's pot.
    for (const PlantPlacement &p : std::as_const(m_placements)) {
        const PlantCutout &plant = plants[p.plant];
        const double scale = p.rect.width() / plant.solidBounds().width();
        drawShadow(painter, p.rect, plant.baseWidth() * scale);
    }
    for (const PlantPlacement &p : std::as_const(m_placements)) {
        const PlantCutout &plant = plants[p.plant];
        const QRect solid = plant.solidBounds();
        const double sx = p.rect.width() / solid.width();
        const double sy = p.rect.height() / solid.height();
        // The whole picture, faint contact shadow included, mapped so its solid box lands on rect.
        const QRectF target(p.rect.left() - solid.left() * sx, p.rect.top() - solid.top() * sy,
                            plant.image().width() * sx, plant.image().height() * sy);
        painter.drawImage(target, plant.image());
    }
    painter.end();
    return photo;
}

QRect LookComposer::thumbnailRect(const QList<PlantPlacement> &placements, const QSize &canvas, const QSize &size)
{
    QRectF plants;
    for (const PlantPlacement &p : placements)
        plants = plants.united(p.rect);
    const QPointF centre = plants.isEmpty() ? QPointF(canvas.width() / 2.0, canvas.height() / 2.0) : plants.center();
    int x = int(centre.x() - size.width() / 2.0);
    int y = int(centre.y() - size.height() / 2.0);
    x = std::clamp(x, 0, std::max(0, canvas.width() - size.width()));
    y = std::clamp(y, 0, std::max(0, canvas.height() - size.height()));
    // Even offsets keep the 1x crop exactly half of the 2x one.
    return QRect(x & ~1, y & ~1, std::min(size.width(), canvas.width()), std::min(size.height(), canvas.height()));
}
