/*
 * Finds where a vertical line crosses the edges of a footprint polygon and keeps the largest y.
 */
#include "Occluder.h"

#include <algorithm>

double Occluder::nearestRowAt(double x) const
{
    double row = -1;
    for (qsizetype i = 0; i < footprint.size(); ++i) {
        const QPointF a = footprint[i];
        const QPointF b = footprint[(i + 1) % footprint.size()];
        if (x < std::min(a.x(), b.x()) || x > std::max(a.x(), b.x()))
            continue;
        // An upright edge has no slope to interpolate, so its lower end counts.
        const double y =
                a.x() == b.x() ? std::max(a.y(), b.y()) : a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
        row = std::max(row, y);
    }
    return row;
}
