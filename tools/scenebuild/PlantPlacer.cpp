#include "PlantPlacer.h"

#include <algorithm>
#include <numeric>

namespace {
constexpr double kMargin = 6.0; // keep plants this far inside the picture
constexpr double kCompanionShrink = 0.8; // a plant added to a group stays below its lead
constexpr double kCompanionOverlap = 0.2; // groups overlap a little, as potted plants do
constexpr double kCompanionStep = 22.0; // and stand a little farther back, 2x pixels
constexpr double kMaxWidthMetres = 1.15; // a bushy plant spreads no wider than this
} // namespace

PlantPlacer::PlantPlacer(const SceneSpec &scene, const QSize &canvas) : m_scene(scene), m_canvas(canvas) { }

bool PlantPlacer::onFloor(const QPointF &base) const
{
    return m_scene.floor.containsPoint(base, Qt::OddEvenFill) && base.y() <= m_canvas.height();
}

QRectF PlantPlacer::standAt(const QPointF &base, double heightPx, double aspect) const
{
    // Never taller than the picture above the base, never wider than half of it,
    // and no plant spreads wider than a real one would.
    heightPx = std::min(heightPx, base.y() - kMargin);
    heightPx = std::min(heightPx, kMaxWidthMetres * m_scene.pixelsPerMetre(base.y()) / aspect);
    double width = heightPx * aspect;
    const double maxWidth = m_canvas.width() * 0.45;
    if (width > maxWidth) {
        heightPx *= maxWidth / width;
        width = maxWidth;
    }
    QRectF rect(base.x() - width / 2, base.y() - heightPx, width, heightPx);
    if (rect.left() < kMargin)
        rect.moveLeft(kMargin);
    if (rect.right() > m_canvas.width() - kMargin)
        rect.moveRight(m_canvas.width() - kMargin);
    return rect;
}

QList<PlantPlacement> PlantPlacer::place(const QList<double> &heights, const QList<double> &aspects) const
{
    QList<PlantPlacement> result;
    const qsizetype count = std::min(heights.size(), aspects.size());
    if (count == 0 || m_scene.spots.isEmpty())
        return result;

    QList<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return heights[a] > heights[b]; });

    struct Group
    {
        bool used = false;
        int members = 0;
        double left = 0, right = 0; // extent of the group, 2x pixels
    };
    QList<Group> groups(m_scene.spots.size());

    for (int index : order) {
        const double metres = heights[index];
        const double aspect = std::max(0.05, aspects[index]);

        int chosen = -1;
        for (int s = 0; s < m_scene.spots.size() && chosen < 0; ++s) {
            if (!groups[s].used && m_scene.spots[s].maxHeight >= metres)
                chosen = s;
        }
        for (int s = 0; s < m_scene.spots.size() && chosen < 0; ++s) {
            if (!groups[s].used)
                chosen = s;
        }
        if (chosen >= 0) {
            // A free spot: when the plant is too tall for it, take the roomiest free one.
            if (m_scene.spots[chosen].maxHeight < metres) {
                for (int s = 0; s < m_scene.spots.size(); ++s) {
                    if (!groups[s].used && m_scene.spots[s].maxHeight > m_scene.spots[chosen].maxHeight)
                        chosen = s;
                }
            }
            const FloorSpot &spot = m_scene.spots[chosen];
            const double heightPx = std::min(metres, spot.maxHeight) * m_scene.pixelsPerMetre(spot.base.y());
            const QRectF rect = standAt(spot.base, heightPx, aspect);
            groups[chosen] = {true, 1, rect.left(), rect.right()};
            result.append({index, rect});
            continue;
        }

        // Every spot is taken: join the smallest group, beside it and a step back,
        // which keeps the group inside the part of the photo the looks screen shows.
        int host = 0;
        for (int s = 1; s < groups.size(); ++s) {
            if (groups[s].members < groups[host].members)
                host = s;
        }
        Group &group = groups[host];
        const FloorSpot &spot = m_scene.spots[host];
        QPointF base(spot.base.x(), spot.base.y() - kCompanionStep * group.members);
        if (!onFloor(base))
            base.setY(spot.base.y());
        const double cap = std::min(metres, spot.maxHeight * kCompanionShrink);
        const double heightPx = cap * m_scene.pixelsPerMetre(base.y());
        const double width = heightPx * aspect;
        // Towards the middle of the picture first, then alternate.
        const bool inward = spot.base.x() < m_canvas.width() / 2.0;
        const bool right = (group.members % 2 == 1) == inward;
        const double step = width * (0.5 - kCompanionOverlap);
        QPointF candidate(right ? group.right + step : group.left - step, base.y());
        if (!onFloor(candidate) || candidate.x() < kMargin || candidate.x() > m_canvas.width() - kMargin)
            candidate.setX(right ? group.left - step : group.right + step);
        if (!onFloor(candidate))
            candidate.setX(spot.base.x());
        const QRectF rect = standAt(candidate, heightPx, aspect);
        group.members += 1;
        group.left = std::min(group.left, rect.left());
        group.right = std::max(group.right, rect.right());
        result.append({index, rect});
    }

    std::stable_sort(result.begin(), result.end(), [](const PlantPlacement &a, const PlantPlacement &b) {
        return a.rect.bottom() < b.rect.bottom();
    });
    return result;
}
