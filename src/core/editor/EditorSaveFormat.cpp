/*
 * Turns an editor state into compact JSON and back. read works from the outside in: the JSON
 * itself, the format name, the version, the photo name, the fields and then the items, stopping at
 * the first failure with a reason. Nothing half-read gets out, as the caller receives a complete
 * state or none. Both directions have to use the same keys, and a new required field would make
 * read refuse files written before it.
 */
#include "EditorSaveFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

namespace {
bool fail(QString *reason, const QString &why)
{
    // The reason is optional; read passes null on when its caller gave none.
    if (reason)
        *reason = why;
    return false;
}

bool readNumber(const QJsonObject &object, const char *key, double &out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // A missing key and a number written as text, such as "3", both fail here, and out keeps its
    // earlier value.
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return false;
    out = value.toDouble();
    return true;
}

bool readItem(const QJsonValue &value, SavedItem &item)
{
    if (!value.isObject())
        return false;
    const QJsonObject object = value.toObject();
    // A kind that is missing or no string reads as empty and is refused by the comparison below.
    const QString kind = object.value(QLatin1String("kind")).toString();
    if (kind != QLatin1String("plant") && kind != QLatin1String("object"))
        return false;
    item.plant = kind == QLatin1String("plant");
    double x = 0, y = 0, scale = 0, z = 0;
    // A scale of zero or less is refused, while x, y and z may be negative. A failing item can be
    // left partly filled, which does no harm because read drops it.
    if (!readNumber(object, "id", item.id) || !readNumber(object, "x", x) || !readNumber(object, "y", y) ||
        !readNumber(object, "scale", scale) || !readNumber(object, "z", z) || scale <= 0 ||
        !object.value(QLatin1String("mirrored")).isBool())
        return false;
    item.x = x;
    item.y = y;
    item.scale = scale;
    item.z = static_cast<int>(z);
    item.mirrored = object.value(QLatin1String("mirrored")).toBool();
    return true;
}
} // namespace

bool EditorSaveFormat::isPhotoName(const QString &name)
{
    // Matches what keepPhoto makes: the Id128 form of a QUuid is 32 lower-case hex digits without
    // dashes. The pattern has no room for a slash, so the name cannot lead into another folder.
    static const QRegularExpression pattern(QStringLiteral("^photo-[0-9a-f]{32}\\.jpg$"));
    return pattern.match(name).hasMatch();
}

QByteArray EditorSaveFormat::write(const EditorSaveState &state)
{
    QJsonArray items;
    for (const SavedItem &item : state.items) {
        items.append(QJsonObject {{"id", item.id},
                                  {"kind", item.plant ? "plant" : "object"},
                                  {"x", item.x},
                                  {"y", item.y},
                                  {"scale", item.scale},
                                  {"z", item.z},
                                  {"mirrored", item.mirrored}});
    }
    const QJsonObject root {{"format", FORMAT},
                            {"version", VERSION},
                            {"photo", state.photoFile},
                            {"template", state.roomTemplate},
                            {"look", state.lookId},
                            {"space", state.space},
                            {"angle", state.angle},
                            {"roomSize", state.roomSize},
                            {"journey", state.journey},
                            {"totalPlantsCount", state.totalPlantsCount},
                            {"diffPlantsCounter", state.diffPlantsCounter},
                            {"brightness", state.brightness},
                            {"items", items}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::optional<EditorSaveState> EditorSaveFormat::read(const QByteArray &text, QString *reason)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        fail(reason, QStringLiteral("not readable (%1)").arg(error.errorString()));
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    if (root.value(QLatin1String("format")).toString() != FORMAT) {
        fail(reason, QStringLiteral("not an editor save"));
        return std::nullopt;
    }
    const QJsonValue version = root.value(QLatin1String("version"));
    // Compared as doubles: 0.5 counts as no version, 1 is read and 2 is newer. This comes before
    // the fields so that a later layout is not reported as damage.
    if (!version.isDouble() || version.toDouble() < 1) {
        fail(reason, QStringLiteral("no version"));
        return std::nullopt;
    }
    if (version.toDouble() > VERSION) {
        fail(reason, QStringLiteral("written by a newer version (%1)").arg(version.toDouble()));
        return std::nullopt;
    }
    EditorSaveState state;
    state.photoFile = root.value(QLatin1String("photo")).toString();
    // Empty stands for no photo and skips the name check; a missing key reads as empty too.
    if (!state.photoFile.isEmpty() && !isPhotoName(state.photoFile)) {
        fail(reason, QStringLiteral("a photo outside the save folder"));
        return std::nullopt;
    }
    state.roomTemplate = root.value(QLatin1String("template")).toString();
    state.journey = root.value(QLatin1String("journey")).toString();
    double space = 0;
    // Every number must be present, while a missing template or journey is simply empty. space is
    // compared before its cast, so 1.5 is refused and not cut to 1.
    if (!readNumber(root, "look", state.lookId) || !readNumber(root, "space", space) ||
        !readNumber(root, "roomSize", state.roomSize) ||
        !readNumber(root, "totalPlantsCount", state.totalPlantsCount) ||
        !readNumber(root, "diffPlantsCounter", state.diffPlantsCounter) ||
        !readNumber(root, "brightness", state.brightness) || !root.value(QLatin1String("angle")).isBool() ||
        !root.value(QLatin1String("items")).isArray() || (space != 0 && space != 1 && space != 2)) {
        fail(reason, QStringLiteral("fields missing or of the wrong kind"));
        return std::nullopt;
    }
    state.space = static_cast<int>(space);
    state.angle = root.value(QLatin1String("angle")).toBool();
    for (const QJsonValue &value : root.value(QLatin1String("items")).toArray()) {
        SavedItem item;
        // One bad item refuses the whole save, so the editor never opens with part of the work
        // silently gone.
        if (!readItem(value, item)) {
            fail(reason, QStringLiteral("an item is damaged"));
            return std::nullopt;
        }
        state.items << item;
    }
    return state;
}
