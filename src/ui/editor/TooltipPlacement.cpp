/*
 * Tries the tooltip's usual place and four places around the item, each first moved onto the
 * stage, and returns the first that leaves the item uncovered.
 */
#include "TooltipPlacement.h"

#include <QList>

#include <algorithm>

TooltipPlacement::TooltipPlacement(const QRectF &stage, const QRectF &home, qreal gap)
    : m_stage(stage), m_home(home), m_gap(gap)
{ }

QRectF TooltipPlacement::onStage(const QPointF &topLeft) const
{
    QRectF placed(topLeft, m_home.size());
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. A tooltip 120 wide on a stage from 0 to 100 gets both bounds 0 and sits at the
    // left edge.
    placed.moveLeft(
            std::clamp(placed.left(), m_stage.left(), std::max(m_stage.left(), m_stage.right() - placed.width())));
    placed.moveTop(
            std::clamp(placed.top(), m_stage.top(), std::max(m_stage.top(), m_stage.bottom() - placed.height())));
    return placed;
}

QPointF TooltipPlacement::clearOf(const QRectF &item) const
{
    const qreal besideY = item.center().y() - m_home.height() / 2;
    // Above and below keep the column beside the gauge, so that the bubble
    // only moves as far as it must.
    const QList<QRectF> candidates {
            onStage(m_home.topLeft()),
            onStage({m_home.left(), item.top() - m_gap - m_home.height()}),
            onStage({m_home.left(), item.bottom() + m_gap}),
            onStage({item.right() + m_gap, besideY}),
            onStage({item.left() - m_gap - m_home.width(), besideY}),
    };
    QRectF best = candidates.first();
    qreal leastCovered = -1;
    for (const QRectF &candidate : candidates) {
        const QRectF covered = candidate.intersected(item);
        const qreal area = covered.isEmpty() ? 0 : covered.width() * covered.height();
        // Tested after the move onto the stage, since that move can push a candidate back over the
        // item.
        if (area == 0)
            return candidate.topLeft();
        if (leastCovered < 0 || area < leastCovered) {
            leastCovered = area;
            best = candidate;
        }
    }
    return best.topLeft();
}
