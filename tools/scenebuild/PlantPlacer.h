#pragma once

#include "SceneSpec.h"

#include <QRectF>
#include <QSize>

// Where one plant of a look stands in a scene: the box its solid pixels fill,
// in 2x pixels, its bottom edge on the floor.
struct PlantPlacement
{
    int plant = 0; // index into the plants given to place()
    QRectF rect;
};

// Stands a look's plants on a scene's floor: the tallest take the spots that
// allow the most height, each is sized by the perspective at its spot, and
// plants beyond the scene's spots join the others in groups.
class PlantPlacer
{
public:
    PlantPlacer(const SceneSpec &scene, const QSize &canvas);

    // heights in metres; aspects are width / height of each plant's solid box.
    // The result is in drawing order, farthest first.
    QList<PlantPlacement> place(const QList<double> &heights, const QList<double> &aspects) const;

private:
    QRectF standAt(const QPointF &base, double heightPx, double aspect) const;
    bool onFloor(const QPointF &base) const;

    const SceneSpec &m_scene;
    QSize m_canvas;
};
