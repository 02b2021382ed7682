#pragma once

#include "SceneManifest.h"

#include <QHash>
#include <QImage>
#include <QStringList>

#include "PlantCutout.h"

struct CatalogueLook;
class PlantSizeScale;

// One run of the scene build: renders the scenes, writes the blank rooms,
// composes a photo and a thumbnail for every look of the catalogue, and cuts
// the interface pictures, all into the assets folder.
class SceneBuild
{
public:
    struct Options
    {
        QString scenesDir; // holds scenes.json and the scene SVGs
        QString assetsDir; // the build's assets/ folder
        QString database; // built catalogue; empty to make no look photos
        QString plantsDir; // the catalogue's plant pictures
    };

    bool run(const Options &options);
    QString error() const { return m_error; }
    const QStringList &written() const { return m_written; }

private:
    bool renderScenes();
    bool writeBlanks();
    bool composeLooks();
    bool writePictures();
    bool loadPlants(const CatalogueLook &look, const PlantSizeScale &scale, QList<PlantCutout> &cutouts,
                    QList<double> &heights);
    bool write(const QImage &picture, const QString &dir, const QString &name);
    QImage occluder(const SceneSpec &scene, const QString &id);
    bool fail(const QString &message);

    Options m_options;
    SceneManifest m_manifest;
    QHash<QString, QImage> m_furnished;
    QHash<QString, QImage> m_dressed; // scene -> the first look photographed in it
    QHash<QString, PlantCutout> m_cutouts; // by file name, each loaded once
    QHash<QString, QImage> m_occluderLayers; // "scene/id", rendered when first needed
    QStringList m_written;
    QString m_error;
};
