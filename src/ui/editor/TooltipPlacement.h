#pragma once

#include <QPointF>
#include <QRectF>

// Where the rating tooltip goes after a drop: beside the gauge as usual,
// unless it would hide the item just dropped; then above the item, below it,
// right or left of it, the first of these that fits on the stage clear of
// the item. Everything in one coordinate system (the editor's points).
class TooltipPlacement
{
public:
    // home: the tooltip's usual place beside the gauge; gap: the room left
    // between the tooltip and the item.
    TooltipPlacement(const QRectF &stage, const QRectF &home, qreal gap);

    // The tooltip's top-left corner. Where no place is clear of the item
    // (an item as large as the stage), the one that covers the least of it.
    QPointF clearOf(const QRectF &item) const;

private:
    // The tooltip at that corner, moved onto the stage where it sticks out.
    QRectF onStage(const QPointF &topLeft) const;

    QRectF m_stage;
    QRectF m_home;
    qreal m_gap;
};
