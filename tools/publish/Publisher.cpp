/*
 * Runs a publish as a chain of steps in which the first failure returns a refusal and destructors
 * clean up. The order matters: the lock is taken before old staging folders are deleted, and the
 * database is written into staging before its schema, picture list and version are read from that
 * copy. Archives and database are finished before they are measured for the manifest, and the
 * manifest is written before the folder is renamed. The version found decides whether the release
 * is accepted and which folder it becomes, while the newest earlier release decides which pictures
 * count as changed.
 */
#include "Publisher.h"

#include "CatalogueImages.h"
#include "CataloguePicture.h"
#include "CatalogueSchema.h"
#include "CatalogueSource.h"
#include "ImageArchive.h"
#include "ReadOnlyCatalogue.h"
#include "ReleaseLibrary.h"
#include "data/CatalogueVersion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

namespace {
// Devices read content versions as 32-bit signed whole numbers.
constexpr double MAX_VERSION = std::numeric_limits<qint32>::max();
constexpr int LISTED_MISSING = 5;

// Leaves published at its default of false, so a refusal differs from a success by that flag and
// not by its message.
Publisher::Outcome refuse(const QString &message)
{
    Publisher::Outcome outcome;
    outcome.message = message;
    return outcome;
}

// Several rows may name the same picture; duplicates are dropped so that it is archived once, and
// sorting makes the order independent of the rows.
QStringList membersOf(const QList<CatalogueImages::Image> &images)
{
    QStringList members;
    for (const auto &image : images)
        members << image.member;
    members.removeDuplicates();
    members.sort();
    return members;
}

// Removes the releases folder again when this run created it and refused.
class CreatedFolder
{
public:
    // Whether the folder existed is recorded here, so the object must be constructed before the
    // folder is made; afterwards it would look as if it had been there already.
    explicit CreatedFolder(const QString &path) : m_path(path), m_created(!QFileInfo::exists(path)) { }
    ~CreatedFolder()
    {
        // rmdir removes only an empty folder, so one that has gained other content stays.
        if (m_created && !m_kept)
            QDir().rmdir(m_path);
    }
    void keep() { m_kept = true; }

private:
    QString m_path;
    bool m_created;
    bool m_kept = false;
};

// Call this only while holding the publish lock, since a running publish has a folder matching the
// same pattern. Hidden must be asked for because the names start with a dot, and links are left
// out.
void removeAbandonedStaging(const QString &root)
{
    const QDir dir(root);
    for (const QString &name : dir.entryList({QStringLiteral(".publish-*")},
                                             QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        QDir(dir.filePath(name)).removeRecursively();
}

std::optional<qint64> readVersion(const QString &file, QString *error)
{
    const CatalogueVersion::Lookup lookup = CatalogueVersion::lookUp(file);
    if (lookup.outcome != CatalogueVersion::Lookup::Outcome::Read) {
        *error = QStringLiteral("the version row cannot be read: ") + lookup.error;
        return std::nullopt;
    }
    const double version = lookup.value;
    // The range is tested on the double before the cast, as converting an out-of-range value would
    // be undefined. 7 passes; 7.5, 0, 2147483648 and infinity are refused.
    if (!std::isfinite(version) || version != std::floor(version) || version < 1 || version > MAX_VERSION) {
        *error = QStringLiteral("the version must be a whole number from 1 to %1, not %2")
                         .arg(qint64(MAX_VERSION))
                         .arg(version);
        return std::nullopt;
    }
    return static_cast<qint64>(version);
}
} // namespace

Publisher::Outcome Publisher::publish(const Request &request)
{
    QString error;
    const auto source = CatalogueSource::locate(request.source, request.imagesDir, &error);
    if (!source)
        return refuse(error);

    // Declared before the lock and the staging folder, so it is destroyed after them: by then
    // their files are gone and a newly made releases folder is empty enough for rmdir.
    CreatedFolder releasesFolder(request.releasesDir);
    if (!QDir().mkpath(request.releasesDir))
        return refuse(QStringLiteral("cannot create the releases folder %1").arg(request.releasesDir));
    const ReleaseLibrary library(QFileInfo(request.releasesDir).absoluteFilePath());
    // One publish at a time per releases folder; whoever holds the lock knows
    // that every staging folder there was left by a run that was killed.
    QLockFile lock(QDir(library.root()).filePath(QStringLiteral(".publish.lock")));
    // Zero means a lock never expires by age, so a long publish keeps it. QLockFile can still
    // detect that the process which held it has died.
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0))
        return refuse(QStringLiteral("another publish into %1 is running").arg(library.root()));
    removeAbandonedStaging(library.root());
    // Staging lies inside the releases folder so that the final rename stays within one directory
    // and moves no data.
    QTemporaryDir staging(QDir(library.root()).filePath(QStringLiteral(".publish-XXXXXX")));
    if (!staging.isValid())
        return refuse(QStringLiteral("cannot write into %1: %2").arg(library.root(), staging.errorString()));

    const QDir stage(staging.path());
    const QString database = stage.filePath(QString::fromLatin1(ReleaseManifest::DatabaseName));
    if (!source->writeDatabase(database, &error))
        return refuse(error);

    ReleaseManifest manifest;
    QList<CatalogueImages::Image> images;
    {
        // The inner scope closes this connection before the database file is measured and its
        // folder renamed.
        const ReadOnlyCatalogue catalogue(database);
        const QString mismatch = CatalogueSchema::check(catalogue);
        if (!mismatch.isEmpty())
            return refuse(QStringLiteral("the catalogue does not match the app's schema: ") + mismatch);
        const auto read = CatalogueImages::read(catalogue, &error);
        if (!read)
            return refuse(error);
        images = *read;
    }
    const auto version = readVersion(database, &error);
    if (!version)
        return refuse(error);
    manifest.version = *version;

    // Looked up under the lock, so another publish cannot add a release between this comparison
    // and the rename. With 7 as the newest, 7 is refused and 8 goes on.
    const auto previous = library.newest();
    if (previous && manifest.version <= previous->version) {
        return refuse(QStringLiteral("version %1 is not above %2, the newest release published")
                              .arg(manifest.version)
                              .arg(previous->version));
    }

    // Every row's picture, also of rows a device takes from what it shipped with.
    QStringList unfit;
    for (const QString &member : membersOf(images)) {
        const QString problem = CataloguePicture::problem(source->imagesDir(), member);
        if (!problem.isEmpty())
            unfit << member + QStringLiteral(" (") + problem + QLatin1Char(')');
    }
    if (!unfit.isEmpty()) {
        const QString listed = QStringList(unfit.mid(0, LISTED_MISSING)).join(QStringLiteral(", "));
        // Twelve unfit pictures give the count 12, the first five with their reasons, then ",
        // ...". The last three values are filled in by one call, so a percent sign in a path is
        // not taken for a placeholder.
        return refuse(QStringLiteral("%1 picture(s) in %2 cannot be published: %3%4")
                              .arg(unfit.size())
                              .arg(source->imagesDir(), listed,
                                   unfit.size() > LISTED_MISSING ? QStringLiteral(", ...") : QString()));
    }
    // Narrower than the check above: only pictures a device looks up in private storage go into
    // the full archive. With none, no archive is written and the manifest entry stays empty.
    const QStringList allMembers = membersOf(CatalogueImages::stored(images));

    const auto describe = [&](const char *name) { return ReleaseFile::describe(stage.path(), QLatin1String(name)); };
    if (!allMembers.isEmpty()) {
        const QString archive = stage.filePath(QLatin1String(ReleaseManifest::AllImagesName));
        if (!ImageArchive::write(archive, source->imagesDir(), allMembers, &error))
            return refuse(error);
        manifest.allImages = describe(ReleaseManifest::AllImagesName);
    }
    // For a first release since stays at its default and no changed archive is made. Later
    // releases record the previous version even when no picture changed.
    if (previous) {
        manifest.since = previous->version;
        manifest.changedMembers = membersOf(CatalogueImages::changedSince(images, previous->version));
        if (!manifest.changedMembers.isEmpty()) {
            const QString archive = stage.filePath(QLatin1String(ReleaseManifest::ChangedImagesName));
            if (!ImageArchive::write(archive, source->imagesDir(), manifest.changedMembers, &error))
                return refuse(error);
            manifest.changedImages = describe(ReleaseManifest::ChangedImagesName);
        }
    }
    const auto databaseFile = describe(ReleaseManifest::DatabaseName);
    // An empty entry is acceptable only where there were no members to archive; otherwise the file
    // was written but could not be measured, and the manifest would leave it out.
    if (!databaseFile || (!allMembers.isEmpty() && !manifest.allImages) ||
        (!manifest.changedMembers.isEmpty() && !manifest.changedImages))
        return refuse(QStringLiteral("cannot read back the files written into %1").arg(stage.path()));
    manifest.database = *databaseFile;
    if (!manifest.write(stage.path(), &error))
        return refuse(QStringLiteral("cannot write the manifest: ") + error);

    const QString folder = library.folderOf(manifest.version);
    // The version comparison does not cover this case: a folder without a valid manifest is not
    // counted as a release, yet it can occupy the name.
    if (QFileInfo::exists(folder))
        return refuse(QStringLiteral("%1 already exists").arg(folder));
    if (!QDir().rename(stage.path(), folder))
        return refuse(QStringLiteral("cannot move the release into %1").arg(folder));
    // The staging path has just become the release folder, so nothing is left for the destructor
    // to remove, and the releases folder must now survive as well.
    staging.setAutoRemove(false);
    releasesFolder.keep();
    // The staging folder was private; a static file host must be able to read the release.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                          QFileDevice::ExeOther);

    Outcome outcome;
    outcome.published = true;
    outcome.folder = folder;
    outcome.manifest = manifest;
    outcome.message = QStringLiteral("published version %1 into %2: %3 changed picture(s) since %4, %5 in all")
                              .arg(manifest.version)
                              .arg(folder)
                              .arg(manifest.changedMembers.size())
                              .arg(previous ? QString::number(previous->version) : QStringLiteral("the start"))
                              .arg(allMembers.size());
    return outcome;
}
