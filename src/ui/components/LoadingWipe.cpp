/*
 * Adds up frame times, turns them into a step number and maps the step to the polygon to show,
 * repeating every five steps.
 */
#include "LoadingWipe.h"

#include <QPointF>

#include <cmath>

void LoadingWipe::advance(double seconds)
{
    m_elapsed += seconds;
    // Rounded up, at least 1: 0.3 s and 1.0 s are step 1, 1.2 s is step 2.
    const int step = std::max(1, static_cast<int>(std::ceil(m_elapsed)));
    if (step != m_step) {
        m_step = step;
        emit stepChanged();
        emit pointsChanged();
    }
}

QPolygonF LoadingWipe::polygonFor(int step, double w, double h, double x)
{
    switch (step % 5) {
    case 1:
        return QPolygonF({{0, 0}, {x, 0}, {x, h}, {0, h}});
    case 2:
        return QPolygonF({{0, 0}, {w, 0}, {x, h}, {0, h}});
    case 3:
        return QPolygonF({{0, 0}, {w, 0}, {w, h}, {0, h}});
    case 4:
        return QPolygonF({{x, 0}, {w, 0}, {w, h}, {x, h}});
    default:
        return QPolygonF({{w, 0}, {w, h}, {x, h}});
    }
}

QPolygonF LoadingWipe::polygon() const
{
    // Scales the turn column from picture pixels to the shown width: a 264 pixel picture shown 100
    // wide turns at 50.
    const double x = m_pictureWidth > 0 ? TURN_COLUMN * m_width / m_pictureWidth : 0;
    return polygonFor(m_step, m_width, m_height, x);
}

QVariantList LoadingWipe::points() const
{
    QVariantList list;
    for (const QPointF &p : polygon())
        list.append(p);
    return list;
}
