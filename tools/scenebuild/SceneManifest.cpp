/*
 * Turns the JSON manifest into checked specs, so that later steps can use scenes, crops and names
 * without testing them again. load() reads the scenes first, because pictures, blanks and fixed
 * look choices refer to them by name and are looked up through scene(). The first problem stops
 * the load through fail(), which keeps the message for error(). Lists filled up to that point stay
 * as they are, so the contents count only after load() has returned true.
 */
#include "SceneManifest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// A missing or non-numeric coordinate reads as 0, so a malformed pair becomes a point on an axis
// or at the origin instead of an error.
QPointF pointOf(const QJsonValue &value)
{
    const QJsonArray pair = value.toArray();
    return QPointF(pair.at(0).toDouble(), pair.at(1).toDouble());
}
} // namespace

// Returns false so that load() can store the message and leave in one statement.
bool SceneManifest::fail(const QString &message)
{
    m_error = message;
    return false;
}

bool SceneManifest::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    QJsonParseError parseError;
    const QJsonObject root = QJsonDocument::fromJson(file.readAll(), &parseError).object();
    // A failed parse yields an empty object, so this test must come before any value is read, or
    // the message would blame the canvas instead of the syntax.
    if (parseError.error != QJsonParseError::NoError)
        return fail(QStringLiteral("%1: %2").arg(path, parseError.errorString()));

    // SVG names are resolved against the manifest's own folder, not the working directory.
    const QDir dir = QFileInfo(path).absoluteDir();
    const QJsonArray canvas = root.value(QStringLiteral("canvas")).toArray();
    m_canvas = QSize(canvas.at(0).toInt(), canvas.at(1).toInt());
    // A missing canvas reads as 0 by 0 and is refused here too. Even sides can be halved to whole
    // pixels: 1600 gives 800, while 1601 would leave half a pixel.
    if (m_canvas.isEmpty() || m_canvas.width() % 2 || m_canvas.height() % 2)
        return fail(QStringLiteral("%1: the canvas must be a non-empty even size").arg(path));

    m_scenes.clear();
    for (const QJsonValue &value : root.value(QStringLiteral("scenes")).toArray()) {
        const QJsonObject o = value.toObject();
        SceneSpec spec;
        spec.name = o.value(QStringLiteral("name")).toString();
        spec.svgPath = dir.filePath(o.value(QStringLiteral("svg")).toString());
        spec.space = o.value(QStringLiteral("space")).toString();
        for (const QJsonValue &k : o.value(QStringLiteral("keywords")).toArray())
            spec.keywords << k.toString().toLower();
        spec.horizon = o.value(QStringLiteral("horizon")).toDouble();
        spec.eyeHeight = o.value(QStringLiteral("eyeHeight")).toDouble();
        spec.floorLine = o.value(QStringLiteral("floorLine")).toDouble();
        for (const QJsonValue &p : o.value(QStringLiteral("floor")).toArray())
            spec.floor << pointOf(p);
        for (const QJsonValue &s : o.value(QStringLiteral("spots")).toArray()) {
            const QJsonObject so = s.toObject();
            spec.spots.append(
                    {QPointF(so.value(QStringLiteral("x")).toDouble(), so.value(QStringLiteral("y")).toDouble()),
                     so.value(QStringLiteral("maxHeight")).toDouble()});
        }
        for (const QJsonValue &v : o.value(QStringLiteral("occluders")).toArray()) {
            const QJsonObject oo = v.toObject();
            const QJsonArray b = oo.value(QStringLiteral("bounds")).toArray();
            // Bounds are given as x, y, width and height, not as two corners.
            Occluder occluder {oo.value(QStringLiteral("id")).toString(),
                               QRectF(b.at(0).toDouble(), b.at(1).toDouble(), b.at(2).toDouble(), b.at(3).toDouble()),
                               {}};
            for (const QJsonValue &p : oo.value(QStringLiteral("footprint")).toArray())
                occluder.footprint << pointOf(p);
            // Fewer than three points enclose no area, so they cannot mark out a footprint on the
            // floor.
            if (occluder.id.isEmpty() || occluder.footprint.size() < 3)
                return fail(
                        QStringLiteral("%1: scene %2 has an occluder without id or footprint").arg(path, spec.name));
            spec.occluders.append(occluder);
        }
        if (spec.name.isEmpty() || (spec.space != QLatin1String("indoor") && spec.space != QLatin1String("outdoor")))
            return fail(QStringLiteral("%1: a scene needs a name and the space indoor or outdoor").arg(path));
        // pixelsPerMetre() divides by the eye height, so zero must never get through.
        if (spec.eyeHeight <= 0 || spec.floor.size() < 3 || spec.spots.isEmpty())
            return fail(QStringLiteral("%1: scene %2 lacks its eye height, floor or spots").arg(path, spec.name));
        for (const FloorSpot &spot : std::as_const(spec.spots)) {
            // A spot at or above the horizon would get a scale of zero or less. With the horizon
            // at row 400 and an eye height of 1.6, a spot at row 720 gives (720 - 400) / 1.6 = 200
            // pixels per metre, but one at row 400 gives 0.
            if (!spec.floor.containsPoint(spot.base, Qt::OddEvenFill) || spot.base.y() <= spec.horizon)
                return fail(QStringLiteral("%1: scene %2 has a spot off its floor").arg(path, spec.name));
        }
        m_scenes.append(spec);
    }
    if (m_scenes.isEmpty())
        return fail(QStringLiteral("%1: no scenes").arg(path));

    m_pictures.clear();
    for (const QJsonValue &value : root.value(QStringLiteral("pictures")).toArray()) {
        const QJsonObject o = value.toObject();
        const QJsonArray c = o.value(QStringLiteral("crop")).toArray();
        PictureSpec picture {o.value(QStringLiteral("name")).toString(), o.value(QStringLiteral("scene")).toString(),
                             QRect(c.at(0).toInt(), c.at(1).toInt(), c.at(2).toInt(), c.at(3).toInt())};
        // Works only because m_scenes is already complete at this point.
        if (!scene(picture.scene))
            return fail(QStringLiteral("%1: picture %2 names no known scene").arg(path, picture.name));
        // The crop must lie wholly inside the canvas: on one 1600 wide, a crop at x 1500 with
        // width 200 would end at 1700 and is refused.
        if (!QRect(QPoint(0, 0), m_canvas).contains(picture.crop) || picture.crop.width() % 2 ||
            picture.crop.height() % 2 || picture.crop.isEmpty())
            return fail(QStringLiteral("%1: picture %2 needs an even crop inside the canvas").arg(path, picture.name));
        m_pictures.append(picture);
    }

    m_blanks.clear();
    for (const QJsonValue &value : root.value(QStringLiteral("blanks")).toArray()) {
        const QJsonObject o = value.toObject();
        BlankSpec blank {o.value(QStringLiteral("name")).toString(), o.value(QStringLiteral("scene")).toString()};
        if (!scene(blank.scene))
            return fail(QStringLiteral("%1: blank %2 names no known scene").arg(path, blank.name));
        m_blanks.append(blank);
    }

    m_lookScenes.clear();
    const QJsonObject looks = root.value(QStringLiteral("lookScenes")).toObject();
    for (auto it = looks.begin(); it != looks.end(); ++it) {
        // Checked here so that a fixed choice handed on by SceneChooser always names an existing
        // scene.
        if (!scene(it.value().toString()))
            return fail(QStringLiteral("%1: look %2 is given the unknown scene %3")
                                .arg(path, it.key(), it.value().toString()));
        m_lookScenes.insert(it.key(), it.value().toString());
    }
    m_error.clear();
    return true;
}

// The pointer leads into m_scenes, so it holds only until the next load(). If two scenes share a
// name, the first one is found.
const SceneSpec *SceneManifest::scene(const QString &name) const
{
    for (const SceneSpec &spec : m_scenes) {
        if (spec.name == name)
            return &spec;
    }
    return nullptr;
}
