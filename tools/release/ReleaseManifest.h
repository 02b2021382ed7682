#pragma once

#include "ReleaseFile.h"

#include <QString>
#include <QStringList>

#include <optional>

// What one release folder holds: the content version of its database, the
// database itself, the archive of the images changed since the release before
// it ("since"), and the archive of every image a device may look up in its
// private storage, for devices older than that earlier release.
struct ReleaseManifest
{
    static constexpr const char *FileName = "manifest.json";
    static constexpr const char *DatabaseName = "database.sqlite";
    static constexpr const char *ChangedImagesName = "assets.zip";
    static constexpr const char *AllImagesName = "assets-full.zip";

    qint64 version = 0;
    ReleaseFile database;
    // Absent when no image changed since `since`.
    std::optional<ReleaseFile> changedImages;
    // The version of the release the changed images are counted from; 0 for the
    // first release, which has no archive of changed images.
    qint64 since = 0;
    QStringList changedMembers;
    // Absent when the catalogue has no image that devices look up in storage.
    std::optional<ReleaseFile> allImages;

    QByteArray toJson() const;
    // Empty with `error` set when the text is not a manifest.
    static std::optional<ReleaseManifest> fromJson(const QByteArray &json, QString *error);
    static std::optional<ReleaseManifest> read(const QString &folder, QString *error);
    // Written beside its final name and renamed, so a reader never sees half of it.
    bool write(const QString &folder, QString *error) const;

    // The archive a device needs with this release, from the versions it
    // reports (the one it uses, its shipped one, its downloaded one): the
    // changed images when it uses downloaded content at or after the release
    // they are counted from, otherwise all of them. A device on its shipped
    // catalogue may hold no pictures in storage, yet looks there for every
    // object with a stamp. Empty when it needs none.
    std::optional<ReleaseFile> imagesFor(qint64 current, qint64 shipped, qint64 downloaded) const;
    // Every file of the release that may be served.
    QList<ReleaseFile> files() const;
};
