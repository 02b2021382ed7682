#pragma once

#include "Occluder.h"

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <QStringList>

// A place on a scene's floor where a plant can stand: its base point in 2x
// pixels and the tallest plant, in metres, that looks right there.
struct FloorSpot
{
    QPointF base;
    double maxHeight = 0;
};

// One illustrated scene as the manifest describes it: its SVG, its space and
// the perspective the composer needs to stand plants on its floor.
struct SceneSpec
{
    QString name;
    QString svgPath;
    QString space; // "indoor" or "outdoor"
    QStringList keywords;
    double horizon = 0; // image row of eye level, 2x pixels
    double eyeHeight = 0; // camera height above the floor, metres
    double floorLine = 0; // image row where the floor meets the back wall
    QPolygonF floor; // the floor plants may stand on, 2x pixels
    QList<FloorSpot> spots; // in order of preference
    QList<Occluder> occluders;

    // Pixels per metre for something standing on the floor at image row y.
    double pixelsPerMetre(double y) const { return (y - horizon) / eyeHeight; }
    bool isOutdoor() const { return space == QLatin1String("outdoor"); }
};

// A picture of the interface cut from a scene.
struct PictureSpec
{
    QString name;
    QString scene;
    QRect crop;
};

// A blank-room template: a scene with nothing on its floor.
struct BlankSpec
{
    QString name;
    QString scene;
};
