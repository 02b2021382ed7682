#pragma once

#include "PlantCutout.h"
#include "PlantPlacer.h"

#include <QImage>

// Makes a look photo: a scene with the look's plants standing on its floor,
// each with one soft shadow cast away from the window on the left.
class LookComposer
{
public:
    explicit LookComposer(const SceneSpec &scene);

    // plants and heights (metres) pair up by index.
    QImage compose(const QImage &sceneImage, const QList<PlantCutout> &plants, const QList<double> &heights);
    const QList<PlantPlacement> &placements() const { return m_placements; }

    // The part of a composed photo that best shows its plants, `size` large.
    static QRect thumbnailRect(const QList<PlantPlacement> &placements, const QSize &canvas, const QSize &size);

private:
    void drawShadow(QPainter &painter, const QRectF &rect, double baseWidth) const;

    const SceneSpec &m_scene;
    QList<PlantPlacement> m_placements;
};
