#pragma once

#include "data/CatalogueVersion.h"

#include <QFutureWatcher>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// Reads the content version stamped in the `info` table of the shipped and the
// downloaded database, and publishes both for the whole app. Each lookup opens
// its file read-only on a connection of its own off the GUI thread, so it never
// touches the catalogue's connection.
class DbVersion : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *EVENT_VERSIONS_LOADED = "versions.loaded";
    static constexpr const char *EVENT_VERSIONS_FAILED = "versions.failed";

    // Empty until a lookup has run; then the version as a number (NaN for text
    // that is not a number), or 0 when the file is missing or unopenable.
    struct Versions
    {
        std::optional<double> local;
        std::optional<double> storage;
    };

    enum class Member { Local, Storage };

    // What one lookup found, worked out off the GUI thread.
    using Lookup = CatalogueVersion::Lookup;

    explicit DbVersion(QObject *parent = nullptr);

    // Looks up "local" on the first file, then "storage" on the second, then
    // emits versionsLoaded (or versionsFailed). Returns at once.
    void getInfo(const QString &localFile, const QString &storageFile);
    // One lookup; `next` runs afterwards unless the query failed.
    void loadVersion(const QString &file, Member member, std::function<void()> next);

    static Versions versions();
    static QString memberName(Member member);
    static double toVersionNumber(const QVariant &value) { return CatalogueVersion::toVersionNumber(value); }
    // Blocking: reads the version of one file. Runs on a worker thread.
    static Lookup lookUp(const QString &file) { return CatalogueVersion::lookUp(file); }
    static QString versionQuery() { return CatalogueVersion::versionQuery(); }

signals:
    void versionsLoaded(const DbVersion::Versions &versions);
    void versionsFailed();

private:
    void onQueryError(const Lookup &lookup);

    static Versions s_versions;
    bool m_listening = false;
};

Q_DECLARE_METATYPE(DbVersion::Versions)
