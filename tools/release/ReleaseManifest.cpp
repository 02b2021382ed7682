/*
 * Converts a release's manifest between memory, JSON and its file in the release folder, and picks
 * the picture archive a device needs. Writing and parsing share one set of key names, so the two
 * sides agree on the format. Parsing checks the version range first and the file entries after it,
 * and gives up at the first invalid one, so a caller gets either a whole manifest or an error
 * text. The choice of archive rests on the since version that a publish records.
 */
#include "ReleaseManifest.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {
const QString VERSION = QStringLiteral("version");
const QString DATABASE = QStringLiteral("database");
const QString CHANGED = QStringLiteral("changedImages");
const QString SINCE = QStringLiteral("since");
const QString MEMBERS = QStringLiteral("changedMembers");
const QString ALL = QStringLiteral("allImages");
} // namespace

QByteArray ReleaseManifest::toJson() const
{
    QJsonObject object {{VERSION, version},
                        {DATABASE, database.toJson()},
                        {SINCE, since},
                        {MEMBERS, QJsonArray::fromStringList(changedMembers)}};
    // An absent archive is written as an explicit null, which fromJson reads the same way as a
    // missing key.
    object.insert(CHANGED, changedImages ? QJsonValue(changedImages->toJson()) : QJsonValue());
    object.insert(ALL, allImages ? QJsonValue(allImages->toJson()) : QJsonValue());
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

std::optional<ReleaseManifest> ReleaseManifest::fromJson(const QByteArray &json, QString *error)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parse);
    if (!document.isObject()) {
        *error = QStringLiteral("not a JSON object: ") + parse.errorString();
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    ReleaseManifest manifest;
    manifest.version = static_cast<qint64>(object.value(VERSION).toDouble());
    manifest.since = static_cast<qint64>(object.value(SINCE).toDouble());
    if (manifest.version <= 0 || manifest.since < 0 || manifest.since >= manifest.version) {
        *error = QStringLiteral("version or since out of range");
        return std::nullopt;
    }
    const auto database = ReleaseFile::fromJson(object.value(DATABASE));
    if (!database) {
        *error = QStringLiteral("no valid database entry");
        return std::nullopt;
    }
    manifest.database = *database;
    // Each key is paired with the member it fills. No entry means the release has no such archive,
    // but an entry that is present and malformed rejects the whole manifest rather than passing as
    // absent.
    for (const auto &[key, slot] :
         {std::pair {CHANGED, &manifest.changedImages}, std::pair {ALL, &manifest.allImages}}) {
        const QJsonValue value = object.value(key);
        if (value.isNull() || value.isUndefined())
            continue;
        *slot = ReleaseFile::fromJson(value);
        if (!*slot) {
            *error = QStringLiteral("no valid entry ") + key;
            return std::nullopt;
        }
    }
    for (const QJsonValue member : object.value(MEMBERS).toArray())
        manifest.changedMembers << member.toString();
    return manifest;
}

std::optional<ReleaseManifest> ReleaseManifest::read(const QString &folder, QString *error)
{
    QFile file(QDir(folder).filePath(QString::fromLatin1(FileName)));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    // A manifest is a few kilobytes; anything far larger is not one.
    if (file.size() > 4 * 1024 * 1024) {
        *error = QStringLiteral("manifest too large");
        return std::nullopt;
    }
    return fromJson(file.readAll(), error);
}

bool ReleaseManifest::write(const QString &folder, QString *error) const
{
    // QSaveFile writes to a temporary file and replaces the real one on commit(), so a failed
    // write does not leave a half-written manifest under the final name.
    QSaveFile file(QDir(folder).filePath(QString::fromLatin1(FileName)));
    if (!file.open(QIODevice::WriteOnly) || file.write(toJson()) < 0 || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

std::optional<ReleaseFile> ReleaseManifest::imagesFor(qint64 current, qint64 shipped, qint64 downloaded) const
{
    // A download no newer than the shipped catalogue cannot be told apart from
    // one whose pictures never arrived; such a device gets them all again.
    const bool onDownload = downloaded > shipped && current == downloaded;
    // The changed archive covers only the step from since to this version, so the device must
    // already be at since or later. With since 5, shipped 3 and both downloaded and current 5, it
    // gets the changed pictures; with both at 4 it has missed a release and gets them all. The
    // result may be empty, when no picture changed.
    if (onDownload && since > 0 && current >= since)
        return changedImages;
    return allImages;
}

// Lists the files the manifest describes, with the database first; the manifest's own file is not
// among them.
QList<ReleaseFile> ReleaseManifest::files() const
{
    QList<ReleaseFile> all {database};
    if (changedImages)
        all << *changedImages;
    if (allImages)
        all << *allImages;
    return all;
}
