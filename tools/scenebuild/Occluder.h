#pragma once

#include <QPolygonF>
#include <QRectF>
#include <QString>

// A piece of furniture standing on the floor. Where a plant stands behind
// it, the piece is drawn over the plant again.
struct Occluder
{
    QString id; // the piece's group in the scene SVG
    QRectF bounds; // what the piece covers, 2x pixels
    QPolygonF footprint; // the floor it stands on, 2x pixels

    // Lowest image row of the footprint in column x: the nearest floor the piece
    // takes there. Below the horizon, lower rows are nearer. -1 outside it.
    double nearestRowAt(double x) const;
    double nearestRow() const { return footprint.boundingRect().bottom(); }
};
