#pragma once

#include <QPolygonF>

// The shapes of the rating gauge: the sector that masks a ring's fill for a
// value, and when a ring is full enough for its tick. A sector is a handful
// of points, meant for a Shape used as a mask on the GPU.
class GaugeGeometry
{
public:
    static constexpr int DEFAULT_SIDES = 8;
    static constexpr int MIN_SIDES = 3;
    // A ring above this value gets its tick.
    static constexpr double TICK_THRESHOLD = 0.95;

    // The sector for a value 0..1 over a ring picture ringWidth wide, in the
    // picture's coordinates: the centre, then the vertices of a regular
    // polygon of the given sides around the ring from straight up clockwise
    // to the value, the last one at the value's angle itself. The polygon's
    // inner circle is the ring's outer edge, so a full sector covers the ring.
    static QPolygonF sector(double value, double ringWidth, int sides = DEFAULT_SIDES);
    // Radius of the polygon whose sides touch the circle of the given radius.
    static double circumscribedRadius(double radius, int sides);
    static bool showsTick(double value) { return value > TICK_THRESHOLD; }
};
