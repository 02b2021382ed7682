/*
 * Builds the app's room pictures from a scene manifest and a plant catalogue. run() renders each
 * scene furnished, writes the empty rooms with their perspective data, composes a photo and
 * thumbnail for each look, and finally cuts the tile pictures. The steps share their results
 * through members: m_furnished holds the rendered rooms by scene name, m_dressed a room
 * photographed with plants, and m_cutouts and m_occluderLayers save repeated loading and
 * rendering. JPEG output goes through write(), which also records it in m_written.
 */
#include "SceneBuild.h"

#include "CatalogueReader.h"
#include "LookComposer.h"
#include "PerspectiveWriter.h"
#include "PictureWriter.h"
#include "PlantCutout.h"
#include "PlantSizeScale.h"
#include "SceneChooser.h"
#include "SceneRenderer.h"

#include <QDir>
#include <QSet>

namespace {
// The thumbnail fills half-screen tiles, so it is a tile-sized crop of the photo.
const QSize kThumbnail2x(960, 1080);
} // namespace

bool SceneBuild::fail(const QString &message)
{
    m_error = message;
    return false;
}

bool SceneBuild::run(const Options &options)
{
    m_options = options;
    m_written.clear();
    m_furnished.clear();
    m_dressed.clear();
    if (!m_manifest.load(QDir(options.scenesDir).filePath(QStringLiteral("scenes.json"))))
        return fail(m_manifest.error());
    // The order matters: composeLooks() takes its backgrounds from m_furnished, and
    // writePictures() prefers the photos that composeLooks() left in m_dressed. The first step to
    // fail skips the rest, but files already written stay.
    const bool ok = renderScenes() && writeBlanks() && composeLooks() && writePictures();
    // Cutouts are keyed by file name alone, so they hold for one plantsDir only; dropping them
    // keeps a later run with other folders from reusing them.
    m_cutouts.clear();
    m_occluderLayers.clear();
    return ok;
}

bool SceneBuild::write(const QImage &picture, const QString &dir, const QString &name)
{
    PictureWriter writer;
    if (!writer.write(picture, dir, name))
        return fail(writer.error());
    // One entry stands for both scales, relative to assetsDir: a photo named fern in images/looks
    // is listed as images/looks/{1,2}x/fern.jpg.
    m_written << QStringLiteral("%1/{1,2}x/%2.jpg").arg(QDir(m_options.assetsDir).relativeFilePath(dir), name);
    return true;
}

bool SceneBuild::renderScenes()
{
    SceneRenderer renderer;
    for (const SceneSpec &scene : m_manifest.scenes()) {
        const QImage image = renderer.render(scene.svgPath, m_manifest.canvas(), SceneRenderer::Layers::Furnished);
        if (image.isNull())
            return fail(renderer.error());
        m_furnished.insert(scene.name, image);
    }
    return true;
}

QImage SceneBuild::occluder(const SceneSpec &scene, const QString &id)
{
    // Two scenes may use the same id for different furniture, so the scene name is part of the
    // key.
    const QString key = scene.name + QLatin1Char('/') + id;
    // A null picture is cached as well, so a piece that failed to render is not tried again;
    // LookComposer reports it because its size differs from the scene's.
    if (!m_occluderLayers.contains(key)) {
        SceneRenderer renderer;
        m_occluderLayers.insert(key, renderer.renderElement(scene.svgPath, m_manifest.canvas(), id));
    }
    return m_occluderLayers.value(key);
}

bool SceneBuild::writeBlanks()
{
    SceneRenderer renderer;
    const QString dir = QDir(m_options.assetsDir).filePath(QStringLiteral("images/blanks"));
    for (const BlankSpec &blank : m_manifest.blanks()) {
        const SceneSpec *scene = m_manifest.scene(blank.scene);
        const QImage image = renderer.render(scene->svgPath, m_manifest.canvas(), SceneRenderer::Layers::Empty);
        if (image.isNull())
            return fail(renderer.error());
        if (!write(image, dir, blank.name))
            return false;
        PerspectiveWriter perspective;
        if (!perspective.write(*scene, m_manifest.canvas(), dir, blank.name))
            return fail(perspective.error());
        m_written << QStringLiteral("%1/%2.json").arg(QDir(m_options.assetsDir).relativeFilePath(dir), blank.name);
    }
    return true;
}

bool SceneBuild::loadPlants(const CatalogueLook &look, const PlantSizeScale &scale, QList<PlantCutout> &cutouts,
                            QList<double> &heights)
{
    // Cutouts and heights grow in step because compose() pairs them by index. A picture used by
    // several plants or looks is loaded once.
    for (const CataloguePlant &plant : look.plants) {
        if (!m_cutouts.contains(plant.file)) {
            PlantCutout loaded;
            if (!loaded.load(QDir(m_options.plantsDir).filePath(plant.file)))
                return fail(QStringLiteral("look \"%1\": %2").arg(look.name, loaded.error()));
            m_cutouts.insert(plant.file, loaded);
        }
        cutouts << m_cutouts.value(plant.file);
        heights << scale.metres(plant.size);
    }
    return true;
}

bool SceneBuild::composeLooks()
{
    // Without a database the run goes on, and the tiles are cut from the furnished rooms.
    if (m_options.database.isEmpty())
        return true;
    CatalogueReader catalogue;
    if (!catalogue.read(m_options.database))
        return fail(catalogue.error());
    const PlantSizeScale scale(catalogue.sizes());
    SceneChooser chooser(m_manifest);

    // Photos of looks no longer in the catalogue must not linger.
    const QString dir = QDir(m_options.assetsDir).filePath(QStringLiteral("images/looks"));
    // Done only after the catalogue was read, so an unreadable database leaves the earlier photos
    // in place.
    for (const char *sub : {"1x", "2x"})
        QDir(QDir(dir).filePath(QLatin1String(sub))).removeRecursively();

    QSet<QString> names;
    for (const CatalogueLook &look : catalogue.looks()) {
        // Two looks naming the same picture would silently overwrite each other's photo.
        for (const QString &name : {look.file, look.thumb}) {
            if (name == look.thumb && look.thumb == look.file)
                continue;
            if (names.contains(name))
                return fail(QStringLiteral("look \"%1\": another look already writes %2.jpg").arg(look.name, name));
            names.insert(name);
        }
        const SceneSpec *scene = m_manifest.scene(chooser.choose(look));
        QList<PlantCutout> cutouts;
        QList<double> heights;
        if (!loadPlants(look, scale, cutouts, heights))
            return false;
        // The composer keeps a reference to the scene, which belongs to m_manifest and so outlives
        // it. The callback is called only for furniture that covers part of a plant.
        LookComposer composer(*scene, [this, scene](const QString &id) { return occluder(*scene, id); });
        const QImage photo = composer.compose(m_furnished.value(scene->name), cutouts, heights);
        if (photo.isNull())
            return fail(QStringLiteral("look \"%1\": %2").arg(look.name, composer.error()));
        if (!write(photo, dir, look.file))
            return false;
        if (look.thumb != look.file) {
            const QRect crop = LookComposer::thumbnailRect(composer.placements(), photo.size(), kThumbnail2x);
            if (!write(photo.copy(crop), dir, look.thumb))
                return false;
        }
        // The first look with plants in a room supplies its tiles; later looks there do not
        // replace it, so the order of the catalogue decides.
        if (!m_dressed.contains(scene->name) && !look.plants.isEmpty())
            m_dressed.insert(scene->name, photo);
    }
    return true;
}

bool SceneBuild::writePictures()
{
    const QString dir = QDir(m_options.assetsDir).filePath(QStringLiteral("images"));
    for (const PictureSpec &picture : m_manifest.pictures()) {
        // A tile shows its room with plants when a look was photographed there.
        const QImage source = m_dressed.value(picture.scene, m_furnished.value(picture.scene));
        // The crop needs an even width and height, or PictureWriter refuses the picture and the
        // run fails.
        if (!write(source.copy(picture.crop), dir, picture.name))
            return false;
    }
    return true;
}
