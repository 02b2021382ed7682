/*
 * Builds the polygon that masks a ring up to a value, with its corners far enough out for the
 * straight edges to clear the ring.
 */
#include "GaugeGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double GaugeGeometry::circumscribedRadius(double radius, int sides)
{
    // The middle of a side lies at cos(pi / sides) times the corner radius; with two sides that
    // factor would be about zero, hence the minimum.
    return radius / std::cos(std::numbers::pi / std::max(sides, MIN_SIDES));
}

QPolygonF GaugeGeometry::sector(double value, double ringWidth, int sides)
{
    sides = std::max(sides, MIN_SIDES);
    // Outside 0..1 a ring is empty or full; it never winds round twice.
    const double p = std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
    const double r = ringWidth / 2;
    const double radius = circumscribedRadius(r, sides);
    const QPointF centre(r, r);
    // Screen angles grow clockwise; -pi/2 points straight up.
    const auto vertex = [&](double angle) {
        return QPointF(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    };

    const double steps = p * sides;
    const int whole = static_cast<int>(std::floor(steps));
    QPolygonF points;
    points.reserve(whole + 3);
    points << centre;
    for (int k = 0; k <= whole; ++k)
        points << vertex(k * 2 * std::numbers::pi / sides - std::numbers::pi / 2);
    // A value of 0.3 on 8 sides is 2.4 steps: vertices 0 to 2 come from the loop, then one at 108
    // degrees.
    if (steps != whole)
        points << vertex(p * 2 * std::numbers::pi - std::numbers::pi / 2);
    return points;
}
