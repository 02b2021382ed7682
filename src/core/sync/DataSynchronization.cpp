/*
 * Drives one content run as a chain of callbacks, from reading the two version stamps through the
 * server's answer, the staged database and its check to the archive and its unpacking. From
 * onVersions on, m_dbFile names the file to open if the run ended at that point, and it moves as
 * steps succeed or fail. The sync status flag in LocalStorage vouches for the downloaded database:
 * it goes before that file is replaced and returns once the whole update is in. Finished runs pass
 * through end(), which accepts only the first outcome.
 */
#include "DataSynchronization.h"

#include "controllers/BugsnagController.h"
#include "data/CatalogueCheck.h"
#include "data/DbVersion.h"
#include "data/LocalStorage.h"
#include "debug/Debugger.h"
#include "sync/Api.h"
#include "sync/NetworkText.h"
#include "utils/AppPaths.h"
#include "utils/Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QJsonValue>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

namespace {
QString fileUrl(const QString &file)
{
    return QUrl::fromLocalFile(file).toString();
}

// Renames over an existing target in one step, which QFile::rename refuses to do. Both paths must
// lie on the same file system, or the rename fails. The error text is written only on failure.
bool replaceFile(const QString &from, const QString &to, QString *error)
{
    std::error_code code;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), code);
    if (code)
        *error = QString::fromStdString(code.message());
    return !code;
}
} // namespace

DataSynchronization::DataSynchronization(QObject *parent) : DataSynchronization(Settings::apiUrl(), parent) { }

DataSynchronization::DataSynchronization(const QString &apiUrl, QObject *parent)
    : QObject(parent), m_api(new Api(apiUrl, this))
{ }

// An unpacking still running on its worker is told to stop by its job.
DataSynchronization::~DataSynchronization() = default;

// Each ceiling is read when its own download begins, so a change made after that has no effect on
// the transfer.
void DataSynchronization::setDownloadCeilings(qint64 databaseBytes, qint64 archiveBytes)
{
    m_databaseCeiling = databaseBytes;
    m_archiveCeiling = archiveBytes;
}

void DataSynchronization::discardDownload()
{
    // The flag goes first: a database left behind without it counts as corrupted in onVersions and
    // is not used.
    LocalStorage::remove(QString::fromLatin1(LocalStorage::SYNC_STATUS));
    QFile::remove(storageDbFile());
}

QString DataSynchronization::localDbFile()
{
    return AppPaths::installDir() + QStringLiteral("/assets/") + QLatin1String(DATABASE_FILE);
}

QString DataSynchronization::storageDbFile()
{
    return AppPaths::privateStorage() + QLatin1Char('/') + QLatin1String(DATABASE_FILE);
}

// Drops the fraction towards zero, so 1700000000.9 gives 1700000000 and -0.5 gives 0. Values
// outside the qint64 range are clamped, because converting them directly is undefined behaviour.
qint64 DataSynchronization::timestamp(std::optional<double> version)
{
    if (!version || std::isnan(*version))
        return 0;
    const double whole = std::trunc(*version);
    // As a double the largest qint64 rounds up to 2^63, which no longer fits, so equality has to
    // be clamped too.
    if (whole >= double(std::numeric_limits<qint64>::max()))
        return std::numeric_limits<qint64>::max();
    if (whole <= double(std::numeric_limits<qint64>::min()))
        return std::numeric_limits<qint64>::min();
    return qint64(whole);
}

void DataSynchronization::setMessage(const QString &message)
{
    if (m_message == message)
        return;
    m_message = message;
    emit messageChanged();
}

void DataSynchronization::start()
{
    // The mark is never taken back, even after the run has ended, so another run needs a new
    // object.
    if (m_started) {
        Debugger::warn(lcSync(), "[Sync] A run is already under way.");
        return;
    }
    m_started = true;
    setMessage(QString::fromLatin1(MESSAGE_CHECKING));
    m_dbFile = storageDbFile();

    m_versions = new DbVersion(this);
    connect(m_versions, &DbVersion::versionsLoaded, this, [this](const DbVersion::Versions &versions) {
        onVersions(timestamp(versions.local), timestamp(versions.storage));
    });
    // A failed version read does not end the run. It goes on with whatever versions DbVersion
    // holds, an unknown one counting as 0 and a negative one raised to 0.
    connect(m_versions, &DbVersion::versionsFailed, this, [this] {
        const DbVersion::Versions versions = DbVersion::versions();
        onVersions(std::max<qint64>(timestamp(versions.local), 0), std::max<qint64>(timestamp(versions.storage), 0));
    });
    // Called after both handlers are connected, so an answer given at once would still be heard.
    m_versions->getInfo(localDbFile(), storageDbFile());
}

// Chooses the file to fall back on. The downloaded database is used only when it exists, carries
// its flag and is not older than the shipped one; otherwise the shipped one takes over, and its
// version becomes the current one sent to the server.
void DataSynchronization::onVersions(qint64 local, qint64 storage)
{
    Debugger::info(lcSync(), "[Sync] Getting API information...");
    const bool missing = !QFileInfo(storageDbFile()).isFile();
    // Only a stored boolean true vouches for the file. No flag, a text or a number all count as
    // corrupted.
    const QVariant flag = LocalStorage::get(QString::fromLatin1(LocalStorage::SYNC_STATUS));
    // A download that is not there is neither damaged nor out of date.
    const bool corrupted = !missing && !(flag.typeId() == QMetaType::Bool && flag.toBool());
    // Equal versions keep the download. With 5 in storage, a shipped 5 leaves it in use, while an
    // app update that ships 7 makes it old.
    const bool old = !missing && storage < local;

    qint64 current = storage;
    if (!missing && !corrupted && !old) {
        Debugger::info(lcSync(), "[Sync] Using downloaded DB.");
    } else {
        current = local;
        m_dbFile = localDbFile();
        Debugger::info(lcSync(), "[Sync] Downloaded DB is missing, corrupted or old. Using embedded DB.");
        Debugger::info(lcSync(), "[Sync] -> missing: ", missing);
        Debugger::info(lcSync(), "[Sync] -> corrupted: ", corrupted);
        Debugger::info(lcSync(), "[Sync] -> old: ", old);
        Debugger::info(lcSync(), "[Sync] -> storageTimestamp: ", storage);
        Debugger::info(lcSync(), "[Sync] -> localTimestamp: ", local);
    }

    // Without a file to fall back on there is nothing to open if the network fails, so the run
    // ends before asking the server.
    if (!QFileInfo(m_dbFile).isFile()) {
        const QString error = QStringLiteral("DB file is missing or is corrupted.");
        Debugger::error(lcSync(), "[Sync] Start-up failed:", error);
        BugsnagController::notifyError(QStringLiteral("SyncError"), error);
        end(EVENT_SYNC_STARTUP_FAILED, localDbFile());
        return;
    }
    requestInfo(current, local, storage);
}

void DataSynchronization::requestInfo(qint64 current, qint64 local, qint64 storage)
{
    Debugger::info(lcSync(), "[Sync] Loading API information for file: ", fileUrl(m_dbFile));
    // The label comes from the build; encoding it keeps a stray "/" or "?" from
    // changing the path while a dotted version stays as it is.
    const QString label = QString::fromLatin1(QUrl::toPercentEncoding(Settings::version()));
    // With a shipped version 7 in use, a stored 5 and the label 1.2.3, the path is
    // /api-v2/info/7/7,5,1.2.3. The label must be filled in last: an escape in it such as %2F
    // would be taken for a place marker by a later arg().
    const QString endpoint = QStringLiteral("/api-v2/info/%1/%2,%3,%4").arg(current).arg(local).arg(storage).arg(label);
    m_api->get(
            endpoint, [this](const QJsonObject &answer) { onInfo(answer); },
            [this](const QString &error) { failWithoutReset(error); });
}

void DataSynchronization::onInfo(const QJsonObject &answer)
{
    m_apiResult = InfoAnswer::read(answer);
    // An answer without a database means nothing newer, so the file chosen in onVersions is opened
    // as it is.
    if (!m_apiResult.database()) {
        Debugger::info(lcSync(), "[Sync] No change here, using ", fileUrl(m_dbFile));
        end(EVENT_SYNC_ALLUPTODATE, m_dbFile);
        return;
    }
    const QString source = m_apiResult.database()->file;
    Debugger::info(lcSync(), "[Sync] Downloading file: ", NetworkText::forLog(source));
    setMessage(QString::fromLatin1(MESSAGE_DOWNLOADING_DB));
    emit progressDb();
    // The download goes to the staged name, so the database in use stays untouched and can still
    // be opened if the transfer fails.
    m_api->download(
            source, QString::fromLatin1(STAGED_DATABASE_FILE), m_apiResult.database()->hash,
            [this](const QString &file) { onDatabaseDownloaded(file); },
            [this](const QString &error) { failWithoutReset(error); }, m_databaseCeiling);
}

void DataSynchronization::onDatabaseDownloaded(const QString &stagedFile)
{
    // A file can match its digest and still not be a catalogue: it is read,
    // off the GUI thread, before it may replace anything.
    m_checking = new QFutureWatcher<QString>(this);
    // Connected before setFuture, because a check that finished earlier could otherwise go
    // unnoticed and leave the run without an end.
    connect(m_checking, &QFutureWatcher<QString>::finished, this, [this, stagedFile] {
        const QString problem = m_checking->result();
        m_checking->deleteLater();
        m_checking = nullptr;
        installDatabase(stagedFile, problem);
    });
    m_checking->setFuture(QtConcurrent::run(&CatalogueCheck::fileProblem, stagedFile));
}

void DataSynchronization::installDatabase(const QString &stagedFile, const QString &problem)
{
    // An empty problem means the file can be used. Otherwise only the staged file is deleted; the
    // previous database and its flag stay as they were.
    if (!problem.isEmpty()) {
        QFile::remove(stagedFile);
        const QString error = QStringLiteral("The new database cannot be used: ") + problem;
        BugsnagController::notifyError(QStringLiteral("SyncError"), error);
        failWithoutReset(error);
        return;
    }
    // The flag goes before the new file takes the old one's place and comes
    // back only when the whole update is in: a run cut short in between leaves
    // no flag, so the next launch falls back to the shipped database.
    const QString target = storageDbFile();
    const bool hadFlag = LocalStorage::get(QString::fromLatin1(LocalStorage::SYNC_STATUS)).isValid();
    LocalStorage::remove(QString::fromLatin1(LocalStorage::SYNC_STATUS));
    QString error;
    if (!replaceFile(stagedFile, target, &error)) {
        error = QStringLiteral("Could not store the new database: ") + error;
        BugsnagController::notifyError(QStringLiteral("SyncError"), error);
        QFile::remove(stagedFile);
        // The failed rename left the previous database in place, so its flag is put back. Without
        // it the next launch would count that file as corrupted.
        if (hadFlag)
            LocalStorage::add(QString::fromLatin1(LocalStorage::SYNC_STATUS), true);
        failWithoutReset(error);
        return;
    }
    Debugger::info(lcSync(), "[Sync] DB downloaded.");
    // The previous download is gone from here on, so later failures go through resetUpdate instead
    // of failWithoutReset.
    m_dbFile = target;
    downloadArchive();
}

// Ends the run for failures that come before the stored database is replaced. The file and its
// flag are kept, and m_dbFile is still the one chosen in onVersions.
void DataSynchronization::failWithoutReset(const QString &error)
{
    Debugger::error(lcSync(), "[Sync] Error: ", NetworkText::forLog(error));
    end(EVENT_SYNC_FAILED, m_dbFile);
}

void DataSynchronization::downloadArchive()
{
    // A new database without an archive is a complete update, so the flag can be set straight
    // away.
    if (!m_apiResult.assets()) {
        Debugger::info(lcSync(), "[Sync] No new assets");
        succeed();
        return;
    }
    const QString source = m_apiResult.assets()->file;
    Debugger::info(lcSync(), "[Sync] Downloading assets from: ", NetworkText::forLog(source));
    setMessage(QString::fromLatin1(MESSAGE_DOWNLOADING_ASSETS));
    emit progressAssets();
    // A failure here resets the update, since the new database is already in place but its images
    // are not.
    m_api->download(
            source, QString::fromLatin1(ARCHIVE_FILE), m_apiResult.assets()->hash,
            [this](const QString &file) { unpackArchive(file); },
            [this](const QString &message) { resetUpdate(message); }, m_archiveCeiling);
}

void DataSynchronization::unpackArchive(const QString &archive)
{
    Debugger::info(lcSync(), "[Sync] Assets downloaded, unzipping...");
    setMessage(QString::fromLatin1(MESSAGE_UNPACKING));
    emit progressUnzipping();

    ArchiveUnpacker unpacker(archive, AppPaths::privateStorage());
    unpacker.setSizeCeiling(m_unpackedCeiling);
    // Entries are unpacked into private storage, where the database itself lives, so the run's own
    // file names are handed over as ones an entry must not take.
    unpacker.setProtectedNames({QString::fromLatin1(DATABASE_FILE), QString::fromLatin1(STAGED_DATABASE_FILE),
                                QString::fromLatin1(ARCHIVE_FILE), QFileInfo(LocalStorage::filePath()).fileName()});

    m_unpacking = new ArchiveUnpackJob(unpacker, this);
    m_unpacking->setStallWindow(m_unpackStallWindowMs);
    connect(m_unpacking, &ArchiveUnpackJob::finished, this, [this](const ArchiveUnpacker::Result &result) {
        m_unpacking->deleteLater();
        m_unpacking = nullptr;
        onUnpacked(result);
    });
    m_unpacking->start();
}

void DataSynchronization::onUnpacked(const ArchiveUnpacker::Result &result)
{
    // The messages gathered while unpacking are written before the result is judged, so they reach
    // the log for a failed archive as well.
    for (const auto &[level, values] : result.log)
        Debugger::write(lcSync(), level, values);
    if (!result.ok) {
        resetUpdate(result.error);
        return;
    }
    Debugger::info(lcSync(), "[Sync] Unpacked files: ", result.written.size(), "skipped: ", result.skipped.size());
    succeed();
}

void DataSynchronization::succeed()
{
    // The flag is set before the outcome is announced, so a listener already finds the new
    // database vouched for.
    LocalStorage::add(QString::fromLatin1(LocalStorage::SYNC_STATUS), true);
    end(EVENT_SYNC_SUCCESS, m_dbFile);
}

// Undoes an update whose archive step failed. The earlier download was overwritten, so there is no
// older copy to return to: the new file and its flag are dropped and the shipped database is
// opened.
void DataSynchronization::resetUpdate(const QString &error)
{
    Debugger::error(lcSync(), "[Sync] Error: ", NetworkText::forLog(error));
    BugsnagController::notifyError(QStringLiteral("SyncError"), error);
    const QString discarded = storageDbFile();
    discardDownload();
    m_dbFile = localDbFile();
    end(EVENT_SYNC_FAILED_RESET, discarded);
}

// Records the outcome and then tells the listeners. The outcome and the file to open are stored
// before any signal goes out, so a slot that reads the properties sees the final values. The
// outcome's own signal comes first, then outcomeChanged, and syncEnded last.
void DataSynchronization::end(const char *outcome, const QString &databaseFile)
{
    // A stored outcome marks the run as over, so a late second ending changes nothing and emits
    // nothing.
    if (isDone())
        return;
    const QString event = QString::fromLatin1(outcome);
    m_outcome = event;
    // The two failures that discard or lack a usable file open the shipped database.
    const bool shipped =
            event == QLatin1String(EVENT_SYNC_FAILED_RESET) || event == QLatin1String(EVENT_SYNC_STARTUP_FAILED);
    // After a reset the two file names differ: syncFailedReset carries the deleted download, while
    // syncEnded carries the shipped database.
    m_databaseFile = shipped ? localDbFile() : databaseFile;

    if (event == QLatin1String(EVENT_SYNC_SUCCESS)) {
        setMessage(QString::fromLatin1(MESSAGE_UPDATED));
        emit syncSucceeded(databaseFile);
    } else if (event == QLatin1String(EVENT_SYNC_FAILED)) {
        setMessage(QString::fromLatin1(MESSAGE_UPDATED));
        emit syncFailed(databaseFile);
    } else if (event == QLatin1String(EVENT_SYNC_ALLUPTODATE)) {
        setMessage(QString());
        emit allUpToDate(databaseFile);
    } else if (event == QLatin1String(EVENT_SYNC_FAILED_RESET)) {
        setMessage(QString::fromLatin1(MESSAGE_RESET));
        emit syncFailedReset(databaseFile);
    } else {
        setMessage(QString::fromLatin1(MESSAGE_SYNC_FAILED));
        emit startupFailed();
    }
    Debugger::info(lcSync(), "[Sync] Finished with", event);
    emit outcomeChanged();
    emit syncEnded(m_outcome, m_databaseFile);
}
