#pragma once

#include "PlantCutout.h"
#include "PlantPlacer.h"

#include <QImage>
#include <QPainterPath>

#include <functional>

// Makes a look photo: a scene with the look's plants standing on its floor,
// each with one soft shadow cast away from the window on the left, and the
// furniture in front of a plant drawn over it again.
class LookComposer
{
public:
    // The transparent picture of one of the scene's occluders, the size of the scene.
    using OccluderLayer = std::function<QImage(const QString &id)>;

    explicit LookComposer(const SceneSpec &scene, OccluderLayer occluders = {});

    // plants and heights (metres) pair up by index.
    QImage compose(const QImage &sceneImage, const QList<PlantCutout> &plants, const QList<double> &heights);
    const QList<PlantPlacement> &placements() const { return m_placements; }
    QString error() const { return m_error; }

    // The part of a plant's box that a piece of furniture stands in front of.
    static QPainterPath coveredPart(const Occluder &occluder, const QRectF &plant);

    // The part of a composed photo that best shows its plants, `size` large.
    static QRect thumbnailRect(const QList<PlantPlacement> &placements, const QSize &canvas, const QSize &size);

private:
    void drawShadow(QPainter &painter, const QRectF &rect, double baseWidth) const;
    void drawPlant(QPainter &painter, const PlantPlacement &placement, const PlantCutout &plant) const;

    const SceneSpec &m_scene;
    OccluderLayer m_occluders;
    QList<PlantPlacement> m_placements;
    QString m_error;
};
