/*
 * Finds releases by folder name and confirms them through their manifests. Candidates are tried
 * from the highest version down, so a folder with an unreadable manifest is passed over and the
 * next lower one is used.
 */
#include "ReleaseLibrary.h"

#include <QDir>

#include <algorithm>
#include <functional>

QString ReleaseLibrary::folderOf(qint64 version) const
{
    return QDir(m_root).filePath(QString::number(version));
}

std::optional<ReleaseManifest> ReleaseLibrary::newest() const
{
    QList<qint64> versions;
    const QStringList names = QDir(m_root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        bool number = false;
        const qint64 version = name.toLongLong(&number);
        // Converting back must give the same name: "007" parses as 7, but folderOf(7) would look
        // for "7".
        if (number && version > 0 && QString::number(version) == name)
            versions << version;
    }
    std::sort(versions.begin(), versions.end(), std::greater<>());
    for (const qint64 version : std::as_const(versions)) {
        if (auto manifest = release(version))
            return manifest;
    }
    return std::nullopt;
}

std::optional<ReleaseManifest> ReleaseLibrary::release(qint64 version) const
{
    QString error;
    auto manifest = ReleaseManifest::read(folderOf(version), &error);
    // A manifest for version 7 in folder "8" does not count as a release.
    if (!manifest || manifest->version != version)
        return std::nullopt;
    return manifest;
}
