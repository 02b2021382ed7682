#include "LookComposer.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace {
const QColor kShadow(0x3a, 0x2a, 0x1c);

// One thing to paint, in depth order: a plant, or a piece of furniture in front of plants.
struct Layer
{
    double row = 0; // where it meets the floor; larger is nearer
    int plant = -1; // index into the placements, or -1 for an occluder
    const Occluder *occluder = nullptr;
    QPainterPath clip; // an occluder covers only the plants behind it
};
} // namespace

QPainterPath LookComposer::coveredPart(const Occluder &occluder, const QRectF &plant)
{
    // Column by column: the piece covers the plant where its footprint reaches
    // nearer to the camera than the plant's base.
    QPainterPath covered;
    const QRectF area = plant.intersected(occluder.bounds);
    if (area.isEmpty())
        return covered;
    constexpr double kStep = 2.0;
    double runStart = -1;
    for (double x = area.left(); x < area.right() + kStep; x += kStep) {
        const bool inFront = x < area.right() && occluder.nearestRowAt(x + kStep / 2) > plant.bottom();
        if (inFront && runStart < 0)
            runStart = x;
        if (!inFront && runStart >= 0) {
            covered.addRect(QRectF(runStart, area.top(), std::min(x, area.right()) - runStart, area.height()));
            runStart = -1;
        }
    }
    return covered;
}

LookComposer::LookComposer(const SceneSpec &scene, OccluderLayer occluders)
    : m_scene(scene), m_occluders(std::move(occluders))
{ }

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

void LookComposer::drawPlant(QPainter &painter, const PlantPlacement &p, const PlantCutout &plant) const
{
    const QRect solid = plant.solidBounds();
    const double sx = p.rect.width() / solid.width();
    const double sy = p.rect.height() / solid.height();
    // The whole picture, faint contact shadow included, mapped so its solid box lands on rect.
    const QRectF target(p.rect.left() - solid.left() * sx, p.rect.top() - solid.top() * sy, plant.image().width() * sx,
                        plant.image().height() * sy);
    painter.drawImage(target, plant.image());
}

QImage LookComposer::compose(const QImage &sceneImage, const QList<PlantCutout> &plants, const QList<double> &heights)
{
    m_error.clear();
    QList<double> aspects;
    for (const PlantCutout &plant : plants)
        aspects << plant.aspect();
    m_placements = PlantPlacer(m_scene, sceneImage.size()).place(heights, aspects);

    QList<Layer> layers;
    for (int i = 0; i < m_placements.size(); ++i)
        layers.append({m_placements[i].rect.bottom(), i, nullptr, {}});
    if (m_occluders) {
        for (const Occluder &o : m_scene.occluders) {
            QPainterPath behind;
            for (const PlantPlacement &p : std::as_const(m_placements))
                behind.addPath(coveredPart(o, p.rect));
            if (!behind.isEmpty())
                layers.append({o.nearestRow(), -1, &o, behind.simplified()});
        }
    }
    // Farthest first; at equal depth the plant goes first, behind the furniture.
    std::stable_sort(layers.begin(), layers.end(), [](const Layer &a, const Layer &b) {
        return a.row < b.row || (a.row == b.row && a.plant >= 0 && b.plant < 0);
    });

    QImage photo = sceneImage.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&photo);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // All shadows first: a near plant's shadow never lies over a farther plant's pot.
    for (const PlantPlacement &p : std::as_const(m_placements)) {
        const PlantCutout &plant = plants[p.plant];
        drawShadow(painter, p.rect, plant.baseWidth() * p.rect.width() / plant.solidBounds().width());
    }
    for (const Layer &layer : std::as_const(layers)) {
        if (layer.plant >= 0) {
            drawPlant(painter, m_placements[layer.plant], plants[m_placements[layer.plant].plant]);
            continue;
        }
        const QImage piece = m_occluders(layer.occluder->id);
        if (piece.size() != photo.size()) {
            m_error = QStringLiteral("no picture of %1 the size of the scene").arg(layer.occluder->id);
            return {};
        }
        painter.save();
        painter.setClipPath(layer.clip);
        painter.drawImage(0, 0, piece);
        painter.restore();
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
