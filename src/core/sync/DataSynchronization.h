#pragma once

#include "sync/ArchiveUnpackJob.h"
#include "sync/ArchiveUnpacker.h"
#include "sync/InfoAnswer.h"

#include <QFutureWatcher>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <optional>

class Api;
class DbVersion;

// One content synchronisation run: works out which content database on the
// device is usable, asks the content server for something newer, downloads and
// verifies a new database and its image archive, unpacks the images, and ends
// by naming the database file to open together with the outcome. The loading
// screen shows `message` and opens `databaseFile` when `syncEnded` comes.
class DataSynchronization : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool done READ isDone NOTIFY outcomeChanged)
    Q_PROPERTY(QString outcome READ outcome NOTIFY outcomeChanged)
    Q_PROPERTY(QString databaseFile READ databaseFile NOTIFY outcomeChanged)

public:
    static constexpr const char *EVENT_SYNC_PROGRESS_DB = "event.sync.progress.db";
    static constexpr const char *EVENT_SYNC_PROGRESS_ASSETS = "event.sync.progress.assets";
    static constexpr const char *EVENT_SYNC_PROGRESS_UNZIPPING = "event.sync.progress.unzipping";
    static constexpr const char *EVENT_SYNC_SUCCESS = "event.sync.success";
    static constexpr const char *EVENT_SYNC_ALLUPTODATE = "event.sync.alluptodate";
    static constexpr const char *EVENT_SYNC_FAILED = "event.sync.failed";
    static constexpr const char *EVENT_SYNC_FAILED_RESET = "event.sync.failed.reset";
    static constexpr const char *EVENT_SYNC_STARTUP_FAILED = "event.sync.startup.failed";

    static constexpr const char *MESSAGE_CHECKING = "Checking content updates...";
    static constexpr const char *MESSAGE_DOWNLOADING_DB = "Downloading database...";
    static constexpr const char *MESSAGE_DOWNLOADING_ASSETS = "Downloading assets...";
    static constexpr const char *MESSAGE_UNPACKING = "Unpacking assets...";
    static constexpr const char *MESSAGE_UPDATED = "Content updated.";
    static constexpr const char *MESSAGE_SYNC_FAILED = "Sync failed.";
    static constexpr const char *MESSAGE_RESET = "Updating failed. Using default data.";

    static constexpr const char *DATABASE_FILE = "database.sqlite";
    static constexpr const char *ARCHIVE_FILE = "assets.zip";
    // A new database is verified under this name before it replaces the old one.
    static constexpr const char *STAGED_DATABASE_FILE = "database.sqlite.new";
    static constexpr qint64 DEFAULT_DATABASE_CEILING = 256 * 1024 * 1024;
    static constexpr qint64 DEFAULT_ARCHIVE_CEILING = qint64(1) << 30; // 1 GiB

    // Talks to the content server at `Settings::apiUrl()`.
    explicit DataSynchronization(QObject *parent = nullptr);
    DataSynchronization(const QString &apiUrl, QObject *parent);
    ~DataSynchronization() override;

    // Begins the run and returns at once; a second call is ignored.
    Q_INVOKABLE void start();

    QString message() const { return m_message; }
    bool isDone() const { return !m_outcome.isEmpty(); }
    // The ending event's text; empty while the run goes on.
    QString outcome() const { return m_outcome; }
    // The database file to open once the run has ended.
    QString databaseFile() const { return m_databaseFile; }

    // "assets/database.sqlite" in the install directory.
    static QString localDbFile();
    // "database.sqlite" in private storage.
    static QString storageDbFile();

    // For time-outs, the throughput floor and answer caps.
    Api &api() { return *m_api; }
    // What the archive may unpack to in all.
    void setUnpackedSizeCeiling(qint64 bytes) { m_unpackedCeiling = bytes; }
    // Unpacking that makes no progress for this long fails.
    void setUnpackStallWindow(int milliseconds) { m_unpackStallWindowMs = milliseconds; }
    // What each download may be at most; beyond it the transfer ends as it streams.
    void setDownloadCeilings(qint64 databaseBytes, qint64 archiveBytes);

    // Forgets the downloaded database: its file and the flag that vouches for it.
    static void discardDownload();

    // A content version as a whole number: the fraction dropped, NaN and unknown as 0.
    static qint64 timestamp(std::optional<double> version);

signals:
    void messageChanged();
    // done, outcome and databaseFile are set, once, just before syncEnded.
    void outcomeChanged();
    void progressDb();
    void progressAssets();
    void progressUnzipping();
    void syncSucceeded(const QString &databaseFile);
    void allUpToDate(const QString &databaseFile);
    void syncFailed(const QString &databaseFile);
    // The archive step failed; `discardedFile` is the deleted download, not to be opened.
    void syncFailedReset(const QString &discardedFile);
    void startupFailed();
    // After each of the five ending signals: the outcome event and the file to open.
    void syncEnded(const QString &outcome, const QString &databaseFile);

private:
    void onVersions(qint64 local, qint64 storage);
    void requestInfo(qint64 current, qint64 local, qint64 storage);
    void onInfo(const QJsonObject &answer);
    void onDatabaseDownloaded(const QString &stagedFile);
    void installDatabase(const QString &stagedFile, const QString &problem);
    void failWithoutReset(const QString &error);
    void downloadArchive();
    void unpackArchive(const QString &archive);
    void onUnpacked(const ArchiveUnpacker::Result &result);
    void resetUpdate(const QString &error);
    void succeed();
    void end(const char *outcome, const QString &databaseFile);
    void setMessage(const QString &message);

    Api *m_api;
    DbVersion *m_versions = nullptr;
    ArchiveUnpackJob *m_unpacking = nullptr;
    int m_unpackStallWindowMs = ArchiveUnpackJob::DEFAULT_STALL_WINDOW_MS;
    QFutureWatcher<QString> *m_checking = nullptr;
    qint64 m_unpackedCeiling = ArchiveUnpacker::DEFAULT_SIZE_CEILING;
    qint64 m_databaseCeiling = DEFAULT_DATABASE_CEILING;
    qint64 m_archiveCeiling = DEFAULT_ARCHIVE_CEILING;

    bool m_started = false;
    QString m_dbFile;
    InfoAnswer m_apiResult;
    QString m_message;
    QString m_outcome;
    QString m_databaseFile;
};
