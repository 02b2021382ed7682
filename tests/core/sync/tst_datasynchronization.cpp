/*
 * Runs whole content updates against a local server and checks which catalogue database each ends
 * on, which signals it sends and what it leaves for the next launch. init() gives each test an
 * install folder with a shipped database, an empty storage folder and a listening server. A test
 * may add an earlier download and its "syncStatus" flag, calls serve() to prepare the new
 * database, archive and info reply, then starts a DataSynchronization and waits for syncEnded.
 * Paths, the environment variable and LocalStorage are process-wide, so they have to be set before
 * start().
 */
#include "sync/DataSynchronization.h"

#include "ContentServer.h"
#include "FixtureDatabase.h"
#include "LogRecorder.h"
#include "RecordingNotifier.h"
#include "TestArchive.h"
#include "controllers/AlertPopup.h"
#include "data/DB.h"
#include "data/LocalStorage.h"
#include "debug/Debugger.h"
#include "sync/Api.h"
#include "sync/CatalogueOpener.h"
#include "utils/AppPaths.h"
#include "utils/Settings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

namespace {
// Versions decide which database wins. The tests use 600 for a download older than the shipped
// one, 800 for a newer one, and 900 for what the server offers.
constexpr int SHIPPED = 700;
constexpr int NEW = 900;
// The limit on unpacked bytes, small enough to be passed by two members of 40 KiB. runs() also
// allows four times this, 256 KiB, for each download.
constexpr qint64 TEST_CEILING = 64 * 1024;
// A bzip2 stream cut short by zeros: reading it made the zip library spin for ever.
constexpr const char *DAMAGED_BZIP2 =
        "425a683931415926535933899869000006ffff889040002140200c140200010a000060021e04d8580800c211801107405a020120005460"
        "d0680d0000d068340cd0c000d001a03d434609a004c4b8171bd1a8a709adbd3452a00e0e40dfc10ded0000000000000000000000000000"
        "00000000000000000000000000000000";

// toHex() writes lower-case letters. The "upper case digest" row depends on that, as it changes
// nothing but the case.
QByteArray md5Hex(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
}

// A file that cannot be opened reads as empty, so a comparison with expected content fails instead
// of stopping the test program.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Looking up an unknown outcome would also give an empty text, the same as for "all up to date".
// runs() therefore compares the outcome itself before it compares the message.
const QHash<QString, QString> &messageFor()
{
    static const QHash<QString, QString> messages {
            {DataSynchronization::EVENT_SYNC_SUCCESS, "Content updated."},
            {DataSynchronization::EVENT_SYNC_FAILED, "Content updated."},
            {DataSynchronization::EVENT_SYNC_ALLUPTODATE, ""},
            {DataSynchronization::EVENT_SYNC_STARTUP_FAILED, "Sync failed."},
            {DataSynchronization::EVENT_SYNC_FAILED_RESET, "Updating failed. Using default data."},
    };
    return messages;
}
} // namespace

// Rows of the data slots are independent: init() and cleanup() surround each, and every row starts
// with the shipped database in place and nothing downloaded.
class TestDataSynchronization : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_install = m_dir->filePath("install");
        m_storage = m_dir->filePath("storage");
        QDir().mkpath(m_storage);
        AppPaths::setInstallDirForTesting(m_install);
        qputenv("VERDANTA_DATA_DIR", m_storage.toUtf8());
        // Reloading after the storage folder has changed keeps the flag of an earlier row out of
        // this one.
        LocalStorage::reload();
        QVERIFY(FixtureDatabase::create(m_install + "/assets/database.sqlite", SHIPPED));
        m_notifier = RecordingNotifier::install();
        m_server = std::make_unique<ContentServer>();
        QVERIFY(m_server->listen());
    }
    // The server goes first, while its folder still exists; m_dir is replaced by the next init().
    // Clearing the install folder ends the override that init() set.
    void cleanup()
    {
        m_server.reset();
        AppPaths::setInstallDirForTesting({});
    }

    // The texts for info, database and archive are keywords that runs(), serve() and
    // archiveBytes() turn into behaviour. A keyword without a branch there, such as "ok" or
    // "good", means normal serving, so a misspelled one would silently do the same.
    void runs_data()
    {
        QTest::addColumn<int>("storage"); // version of an earlier download, 0: none
        QTest::addColumn<bool>("flag"); // "syncStatus" before the run
        QTest::addColumn<QString>("info"); // what the info request gets
        QTest::addColumn<QString>("database"); // how the new database is served
        QTest::addColumn<QString>("archive"); // what the archive is and how it is served
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("opened"); // "shipped", "storage" or "none"
        QTest::addColumn<int>("openedVersion");
        QTest::addColumn<bool>("flagAfter");
        QTest::addColumn<int>("storageAfter"); // version of the download afterwards, 0: none
        QTest::addColumn<QString>("path"); // expected info path after /api-v2/info/, empty: unchecked

        // The app version is the last part of the info path, so the expected paths are built with
        // it instead of a fixed text.
        const QString label = Settings::version();
        const QString success = DataSynchronization::EVENT_SYNC_SUCCESS;
        const QString upToDate = DataSynchronization::EVENT_SYNC_ALLUPTODATE;
        const QString failed = DataSynchronization::EVENT_SYNC_FAILED;
        const QString reset = DataSynchronization::EVENT_SYNC_FAILED_RESET;
        const QString startup = DataSynchronization::EVENT_SYNC_STARTUP_FAILED;

        // Choosing a database and asking the server.
        QTest::newRow("offline first launch") << 0 << false << "refused"
                                              << ""
                                              << "" << failed << "shipped" << SHIPPED << false << 0 << "";
        // The path reads: version in use, then shipped version, stored version and app version.
        // "700/700,0" thus means that the shipped 700 is in use and nothing has been downloaded.
        QTest::newRow("nothing new") << 0 << false << "nothing"
                                     << ""
                                     << "" << upToDate << "shipped" << SHIPPED << false << 0 << "700/700,0," + label;
        // An archive offered without a database counts as nothing new. runs() checks that neither
        // file was requested.
        QTest::newRow("assets without database: up to date")
                << 0 << false << "assets only"
                << ""
                << "" << upToDate << "shipped" << SHIPPED << false << 0 << "";
        // On a tie the download wins, provided that the flag marks it as complete.
        QTest::newRow("equal versions with the flag: download used")
                << SHIPPED << true << "nothing"
                << ""
                << "" << upToDate << "storage" << SHIPPED << true << SHIPPED << "700/700,700," + label;
        QTest::newRow("newer download with the flag: used")
                << 800 << true << "nothing"
                << ""
                << "" << upToDate << "storage" << 800 << true << 800 << "800/700,800," + label;
        // Without the flag even a newer download is passed over. It stays on disk, and its version
        // is still sent to the server: "700/700,800".
        QTest::newRow("download present, flag absent: shipped")
                << 800 << false << "nothing"
                << ""
                << "" << upToDate << "shipped" << SHIPPED << false << 800 << "700/700,800," + label;
        // 600 is below the shipped 700, so the download loses although its flag is set. Neither
        // the file nor the flag is removed.
        QTest::newRow("shipped newer than the download: shipped")
                << 600 << true << "nothing"
                << ""
                << "" << upToDate << "shipped" << SHIPPED << true << 600 << "700/700,600," + label;
        // With no database at all, the opened version is expected to be -1, the value that also
        // stands for a missing file elsewhere in this test.
        QTest::newRow("no shipped and no download: start-up failed")
                << 0 << false << "no shipped"
                << ""
                << "" << startup << "none" << -1 << false << 0 << "";

        // New content.
        QTest::newRow("new database without archive")
                << 800 << true << "database"
                << "ok"
                << "" << success << "storage" << NEW << true << NEW << "800/700,800," + label;
        // The flag is absent before the run and present after it, so the run itself sets it once
        // database and archive are both in place.
        QTest::newRow("new database with archive") << 0 << false << "database+assets"
                                                   << "ok"
                                                   << "good" << success << "storage" << NEW << true << NEW << "";
        // The digest has the right value in capitals. The comparison is exact, so the download is
        // refused.
        QTest::newRow("digest differing only in letter case: refused")
                << 0 << false << "database"
                << "upper case digest"
                << "" << failed << "shipped" << SHIPPED << false << 0 << "";

        // The info request failing keeps the chosen database.
        QTest::newRow("info refused") << 800 << true << "refused"
                                      << ""
                                      << "" << failed << "storage" << 800 << true << 800 << "";
        // The server accepts the request and then stays silent; the transfer timeout of 300 ms set
        // in runs() ends the wait.
        QTest::newRow("info stalls past the timeout") << 800 << true << "stall"
                                                      << ""
                                                      << "" << failed << "storage" << 800 << true << 800 << "";
        QTest::newRow("info not JSON") << 800 << true << "not json"
                                       << ""
                                       << "" << failed << "storage" << 800 << true << 800 << "";
        // The status has to be exactly "ok". The reply also offers a usable database, which must
        // not be fetched.
        QTest::newRow("info status OK in capitals") << 800 << true << "status OK"
                                                    << ""
                                                    << "" << failed << "storage" << 800 << true << 800 << "";

        // The database download failing writes nothing.
        QTest::newRow("database truncated") << 800 << true << "database"
                                            << "truncated"
                                            << "" << failed << "storage" << 800 << true << 800 << "";
        QTest::newRow("database stalls") << 800 << true << "database"
                                         << "stalled"
                                         << "" << failed << "storage" << 800 << true << 800 << "";
        // The file arrives whole and the announced digest belongs to other data, so this row tests
        // the digest check alone.
        QTest::newRow("database digest mismatch") << 800 << true << "database"
                                                  << "mismatch"
                                                  << "" << failed << "storage" << 800 << true << 800 << "";
        // With no earlier download to keep, the shipped catalogue is used and nothing may remain
        // in storage.
        QTest::newRow("database truncated on first launch") << 0 << false << "database"
                                                            << "truncated"
                                                            << "" << failed << "shipped" << SHIPPED << false << 0 << "";

        // The archive step failing discards the new database.
        QTest::newRow("archive digest mismatch") << 800 << true << "database+assets"
                                                 << "ok"
                                                 << "mismatch" << reset << "shipped" << SHIPPED << false << 0 << "";
        // Version 800 is not restored here. The new database had already replaced it when the
        // archive step began, so after a failure the shipped one is all that is left.
        QTest::newRow("archive stalls") << 800 << true << "database+assets"
                                        << "ok"
                                        << "stalled" << reset << "shipped" << SHIPPED << false << 0 << "";
        // The digest is computed after the damage, so it matches and the archive reaches the
        // unpacker, where the CRC fails.
        QTest::newRow("archive corrupt (CRC)") << 0 << false << "database+assets"
                                               << "ok"
                                               << "corrupt" << reset << "shipped" << SHIPPED << false << 0 << "";
        QTest::newRow("archive not a zip") << 0 << false << "database+assets"
                                           << "ok"
                                           << "not a zip" << reset << "shipped" << SHIPPED << false << 0 << "";
        // Each of the two big members has 40 KiB and would fit under the 64 KiB ceiling; their sum
        // of 80 KiB does not.
        QTest::newRow("archive over the size ceiling")
                << 0 << false << "database+assets"
                << "ok"
                << "oversize" << reset << "shipped" << SHIPPED << false << 0 << "";

        // Unsafe members are skipped; the rest of the update goes in.
        QTest::newRow("archive with climbing names") << 0 << false << "database+assets"
                                                     << "ok"
                                                     << "climbing" << success << "storage" << NEW << true << NEW << "";
        QTest::newRow("archive with absolute names") << 0 << false << "database+assets"
                                                     << "ok"
                                                     << "absolute" << success << "storage" << NEW << true << NEW << "";
        // The archive names a link to a system file. Skipping that entry must not stop the other
        // members or fail the update.
        QTest::newRow("archive with a symbolic link") << 0 << false << "database+assets"
                                                      << "ok"
                                                      << "symlink" << success << "storage" << NEW << true << NEW << "";

        // Hostile or broken servers: every run still ends on a usable catalogue.
        QTest::newRow("info trickled byte by byte") << 800 << true << "trickle"
                                                    << ""
                                                    << "" << failed << "storage" << 800 << true << 800 << "";
        // Data keeps coming, so a timeout for silence would not end this. The download ceiling of
        // 256 KiB does.
        QTest::newRow("database that never ends") << 800 << true << "database"
                                                  << "endless"
                                                  << "" << failed << "storage" << 800 << true << 800 << "";
        // Each byte that arrives counts as activity and restarts the transfer timeout. The
        // throughput floor set in runs() is what ends such a download.
        QTest::newRow("database trickled byte by byte") << 800 << true << "database"
                                                        << "trickle"
                                                        << "" << failed << "storage" << 800 << true << 800 << "";
        // serve() removes a table before it computes the digest, so the file is exactly what the
        // server announced. It can be refused only by checking its content as a catalogue.
        QTest::newRow("digest-matching non-catalogue, first launch")
                << 0 << false << "database"
                << "not a catalogue"
                << "" << failed << "shipped" << SHIPPED << false << 0 << "";
        // Version 800 survives, which shows that the new file is checked before it replaces the
        // old one.
        QTest::newRow("digest-matching non-catalogue over a download")
                << 800 << true << "database"
                << "not a catalogue"
                << "" << failed << "storage" << 800 << true << 800 << "";
        QTest::newRow("digest-matching garbage, first launch")
                << 0 << false << "database"
                << "garbage"
                << "" << failed << "shipped" << SHIPPED << false << 0 << "";
        QTest::newRow("digest-matching garbage over a download")
                << 800 << true << "database"
                << "garbage"
                << "" << failed << "storage" << 800 << true << 800 << "";
        // The database has its tables but no version in it, so it could not be compared with
        // another one at the next launch.
        QTest::newRow("catalogue without a version") << 0 << false << "database"
                                                     << "no version"
                                                     << "" << failed << "shipped" << SHIPPED << false << 0 << "";
        // The items table exists with the columns id, name and file only. A check for table names
        // alone would accept it.
        QTest::newRow("catalogue missing a column the models read")
                << 0 << false << "database"
                << "missing column"
                << "" << failed << "shipped" << SHIPPED << false << 0 << "";
        // The address leads to the right database with the right digest, so the scheme is the one
        // thing wrong with it. The same holds for the data address below, which carries the whole
        // file in itself.
        QTest::newRow("database at a file address") << 800 << true << "database"
                                                    << "file scheme"
                                                    << "" << failed << "storage" << 800 << true << 800 << "";
        QTest::newRow("database at a data address") << 800 << true << "database"
                                                    << "data scheme"
                                                    << "" << failed << "storage" << 800 << true << 800 << "";
        QTest::newRow("database at an ftp address") << 800 << true << "database"
                                                    << "ftp scheme"
                                                    << "" << failed << "storage" << 800 << true << 800 << "";
        // runs() limits every log line to fewer than 2000 characters, so an address of this length
        // must be cut before it is logged.
        QTest::newRow("database at a 60,000-character address")
                << 800 << true << "database"
                << "long address"
                << "" << failed << "storage" << 800 << true << 800 << "";
        // A redirect is followed as long as it stays on the host that was asked.
        QTest::newRow("database redirected within its host") << 0 << false << "database"
                                                             << "redirect same host"
                                                             << "" << success << "storage" << NEW << true << NEW << "";
        // The target is the same server under the name localhost, so the file there would be the
        // right one. It is the change of host that has to be refused.
        QTest::newRow("database redirected to another host over http")
                << 800 << true << "database"
                << "redirect other host"
                << "" << failed << "storage" << 800 << true << 800 << "";
        QTest::newRow("database redirected to a file") << 800 << true << "database"
                                                       << "redirect to file"
                                                       << "" << failed << "storage" << 800 << true << 800 << "";
        // The digest matches and the entry uses method 12. The run has to end with a reset instead
        // of handing the entry to the decoder.
        QTest::newRow("archive with a bzip2 entry") << 800 << true << "database+assets"
                                                    << "ok"
                                                    << "bzip2" << reset << "shipped" << SHIPPED << false << 0 << "";
        QTest::newRow("archive that never ends") << 800 << true << "database+assets"
                                                 << "ok"
                                                 << "endless" << reset << "shipped" << SHIPPED << false << 0 << "";
        // The local file is a good archive with a matching digest. By the time its address is
        // refused the new database is in place, hence the reset.
        QTest::newRow("archive at a file address")
                << 0 << false << "database+assets"
                << "ok"
                << "file scheme" << reset << "shipped" << SHIPPED << false << 0 << "";
        // The odd name is skipped but still logged, and runs() looks for its escaped form in the
        // log.
        QTest::newRow("archive with control characters in names")
                << 0 << false << "database+assets"
                << "ok"
                << "control names" << success << "storage" << NEW << true << NEW << "";
        // 248 letters and ".png" make 252 bytes, a valid name that must survive the temporary name
        // used while it is written.
        QTest::newRow("archive with a 252-byte name")
                << 0 << false << "database+assets"
                << "ok"
                << "long name" << success << "storage" << NEW << true << NEW << "";
        QTest::newRow("stale part file of a killed run")
                << 0 << false << "database+assets"
                << "ok"
                << "stale part" << success << "storage" << NEW << true << NEW << "";
    }
    // First the state of an earlier launch is laid out, then the server is prepared, then one
    // update runs to its end. The checks that follow go from signals to files, to the flag and to
    // the log. They apply to every row unless a condition names the keyword it depends on.
    void runs()
    {
        QFETCH(int, storage);
        QFETCH(bool, flag);
        QFETCH(QString, info);
        QFETCH(QString, database);
        QFETCH(QString, archive);
        QFETCH(QString, outcome);
        QFETCH(QString, opened);
        QFETCH(int, openedVersion);
        QFETCH(bool, flagAfter);
        QFETCH(int, storageAfter);
        QFETCH(QString, path);

        if (storage > 0)
            QVERIFY(FixtureDatabase::create(m_storage + "/database.sqlite", storage));
        if (flag)
            LocalStorage::add(LocalStorage::SYNC_STATUS, true);
        // init() has already created the shipped database, so this row takes it away again before
        // the run.
        if (info == "no shipped")
            QVERIFY(QFile::remove(m_install + "/assets/database.sqlite"));
        const QString stalePart = m_storage + "/plants/fern.png.part";
        // The leftover belongs to plants/fern.png, which the archive also contains. Both the new
        // file and the absence of this one are checked after the run.
        if (archive == "stale part") {
            QDir().mkpath(m_storage + "/plants");
            QFile part(stalePart);
            QVERIFY(part.open(QIODevice::WriteOnly));
            part.write(QByteArray(64 * 1024, 's'));
        }
        serve(info, database, archive);

        // For "refused" the run is given an address that does not answer, while the fixture server
        // stays up unused.
        const QString base = info == "refused" ? ContentServer::refusingUrl() : m_server->baseUrl();
        DataSynchronization sync(base, nullptr);
        // These limits are short so that the stalled and trickled rows end well inside the 10
        // seconds allowed below.
        sync.api().setTransferTimeout(300);
        sync.api().setThroughputFloor(1024, 500);
        sync.setUnpackedSizeCeiling(TEST_CEILING);
        // Both downloads get 256 KiB. The limit has to stay above the size of the fixture
        // database, or the rows that expect success would fail.
        sync.setDownloadCeilings(TEST_CEILING * 4, TEST_CEILING * 4);
        QStringList log;
        connect(Debugger::notifier(), &Debugger::lineAdded, &sync, [&log](const QString &line) { log << line; });
        // The spies are created before start(), because a signal sent earlier than its spy would
        // be lost.
        QSignalSpy ended(&sync, &DataSynchronization::syncEnded);
        QSignalSpy progressDb(&sync, &DataSynchronization::progressDb);
        QSignalSpy progressAssets(&sync, &DataSynchronization::progressAssets);
        QSignalSpy unzipping(&sync, &DataSynchronization::progressUnzipping);
        // QSignalSpy cannot be copied, so the list holds pointers, which are freed after the
        // counts have been added up.
        QList<QSignalSpy *> endings {new QSignalSpy(&sync, &DataSynchronization::syncSucceeded),
                                     new QSignalSpy(&sync, &DataSynchronization::allUpToDate),
                                     new QSignalSpy(&sync, &DataSynchronization::syncFailed),
                                     new QSignalSpy(&sync, &DataSynchronization::syncFailedReset),
                                     new QSignalSpy(&sync, &DataSynchronization::startupFailed)};
        sync.start();
        // Checked with no event loop in between: start() sets the first message before it returns.
        QCOMPARE(sync.message(), QStringLiteral("Checking content updates..."));
        QVERIFY(ended.wait(10000));
        // Gives a second ending still in the queue the chance to arrive before the signals are
        // counted.
        QCoreApplication::processEvents();

        // Exactly one ending, and it is the expected one.
        int endingCount = 0;
        for (QSignalSpy *spy : endings)
            endingCount += spy->count();
        qDeleteAll(endings);
        QCOMPARE(endingCount, 1);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(sync.outcome(), outcome);
        QCOMPARE(ended.first().at(0).toString(), outcome);
        QCOMPARE(sync.message(), messageFor().value(outcome));

        // The file to open is the expected one and opens as a catalogue.
        const QString shippedFile = m_install + "/assets/database.sqlite";
        const QString storageFile = m_storage + "/database.sqlite";
        // For "none" the shipped path is expected as well, although no file is there. The version
        // check below then gives -1.
        QCOMPARE(sync.databaseFile(), opened == "storage" ? storageFile : shippedFile);
        QCOMPARE(ended.first().at(1).toString(), sync.databaseFile());
        QCOMPARE(FixtureDatabase::openedVersion(sync.databaseFile()), double(openedVersion));

        // What the next launch finds.
        LocalStorage::reload();
        // A flag that is not set has to be absent, not stored as false. Reloading first makes the
        // check see what the next launch would read.
        QCOMPARE(LocalStorage::get(LocalStorage::SYNC_STATUS).isValid(), flagAfter);
        // 0 in the table means that no download is left, which openedVersion() reports as -1.
        QCOMPARE(FixtureDatabase::openedVersion(storageFile), storageAfter == 0 ? -1.0 : double(storageAfter));
        // The new database is staged under this name before it replaces the old one. No ending,
        // good or bad, may leave the staged file behind.
        QVERIFY(!QFile::exists(m_storage + "/" + DataSynchronization::STAGED_DATABASE_FILE));

        // The first request of a run must be the info request; value(0) gives an empty text if the
        // server received none.
        if (!path.isEmpty())
            QCOMPARE(m_server->requests().value(0), "GET /api-v2/info/" + path);
        if (info == "assets only")
            QCOMPARE(m_server->hits("/files/assets.zip") + m_server->hits("/files/database.sqlite"), 0);
        // The signal marks the start of the step, not its success: the rows with a refused address
        // also expect it once. Without an offered database it must not come at all.
        QCOMPARE(progressDb.count(), database.isEmpty() || (info != "database" && info != "database+assets") ? 0 : 1);
        QCOMPARE(progressAssets.count(), archive.isEmpty() ? 0 : 1);
        // With these keywords the archive fails while it is fetched or when its digest is checked,
        // so unpacking never starts. The "corrupt", "not a zip", "bzip2" and "oversize" archives
        // have a matching digest, do reach unpacking and fail there.
        static const QStringList neverArrive {"mismatch", "stalled", "endless", "file scheme"};
        const bool archiveArrived = !archive.isEmpty() && !neverArrive.contains(archive);
        QCOMPARE(unzipping.count(), archiveArrived ? 1 : 0);

        // Both failure endings say why; no line carries raw control characters.
        const bool failure = outcome == DataSynchronization::EVENT_SYNC_FAILED ||
                             outcome == DataSynchronization::EVENT_SYNC_FAILED_RESET;
        // The start-up failure is not counted as a failure here, so its row expects no such error
        // line.
        QCOMPARE(log.filter("[Sync] Error: ").isEmpty(), !failure);
        for (const QString &line : std::as_const(log)) {
            QVERIFY2(!line.contains(QChar(0x1b)) && !line.contains('\n'), qPrintable(line));
            QVERIFY2(line.size() < 2000, qPrintable(line.left(300)));
        }
        if (archive == "control names")
            QVERIFY2(!log.filter("plants/fern\\x1b[2K\\x0a[Sync] Content ready.png").isEmpty(),
                     qPrintable(log.join('\n')));
        // Reading the content back, not just the name, shows that the part file was completed and
        // renamed.
        if (archive == "long name")
            QCOMPARE(readAll(m_storage + "/plants/" + QString(248, 'n') + ".png"), QByteArray("long"));
        QVERIFY(!QFile::exists(stalePart));

        // Failures reach the crash-report service; a clean run reports nothing.
        const bool clean = outcome == DataSynchronization::EVENT_SYNC_SUCCESS ||
                           outcome == DataSynchronization::EVENT_SYNC_ALLUPTODATE;
        // Unlike the log check above, this one includes the start-up failure: it too has to be
        // reported.
        QVERIFY2(clean == m_notifier->reports.isEmpty(), qPrintable(m_notifier->reports.join(" | ")));

        if (outcome == DataSynchronization::EVENT_SYNC_SUCCESS && !archive.isEmpty()) {
            // A success is expected to leave both regular members on disk, also when other entries
            // of the same archive were skipped.
            QCOMPARE(readAll(m_storage + "/plants/fern.png"), QByteArray("new fern"));
            QCOMPARE(readAll(m_storage + "/looks/2x/lush.jpg"), QByteArray("lush look"));
        }
        // Both climbing names of the archive, resolved from the storage folder, lead to this file
        // in m_dir.
        QVERIFY(!QFile::exists(m_dir->filePath("escaped.png")));
        QVERIFY(!QFile::exists(m_dir->filePath("absolute.png")));
        // Both checks are needed: exists() follows a link and is false for one without a target,
        // while isSymLink() sees the link itself.
        QVERIFY(!QFileInfo(m_storage + "/plants/link.png").isSymLink());
        QVERIFY(!QFileInfo::exists(m_storage + "/plants/link.png"));
    }

    // The process dies after the new database replaced the old one and before
    // its images came: the next launch must not take that database.
    void killedBeforeTheArchiveFinished()
    {
        QVERIFY(FixtureDatabase::create(m_storage + "/database.sqlite", 800));
        LocalStorage::add(LocalStorage::SYNC_STATUS, true);
        // The archive stops in the middle, which holds the run between the replaced database and
        // the finished images.
        serve("database+assets", "ok", "stalled");
        {
            // The longer timeout keeps the run waiting for the archive until the block ends and
            // destroys it. With the 300 ms used in runs() it might fail first and clean up after
            // itself.
            auto sync = std::make_unique<DataSynchronization>(m_server->baseUrl(), nullptr);
            sync->api().setTransferTimeout(5000);
            QSignalSpy progressAssets(sync.get(), &DataSynchronization::progressAssets);
            sync->start();
            QVERIFY(progressAssets.wait(5000));
            // The new database is already in its final place although the archive has not arrived,
            // which is the state the next launch must cope with.
            QCOMPARE(FixtureDatabase::openedVersion(m_storage + "/database.sqlite"), double(NEW));
            // Nothing after this point runs, as if the process were killed.
        }
        LocalStorage::reload();
        // The flag of the old download is gone from disk before the archive is complete. A kill at
        // this point therefore leaves the new database unmarked.
        QVERIFY(!LocalStorage::get(LocalStorage::SYNC_STATUS).isValid());

        // The server cannot be reached, so the second launch decides from local files alone. It
        // takes the shipped 700 although 900 lies in storage, because the flag is missing.
        DataSynchronization next(ContentServer::refusingUrl(), nullptr);
        QSignalSpy ended(&next, &DataSynchronization::syncEnded);
        next.start();
        QVERIFY(ended.wait(5000));
        QCOMPARE(next.outcome(), QString(DataSynchronization::EVENT_SYNC_FAILED));
        QCOMPARE(next.databaseFile(), m_install + "/assets/database.sqlite");
        QCOMPARE(FixtureDatabase::openedVersion(next.databaseFile()), double(SHIPPED));
    }

    // With the API on https, nothing of the update travels over plain http.
    void httpsApiNeverFallsBackToPlainHttp_data()
    {
        // Both rows end at the same plain address. One announces it directly, the other reaches it
        // through a redirect from an https address.
        QTest::addColumn<bool>("redirected");
        QTest::newRow("plain-http database address") << false;
        QTest::newRow("https database address redirected to plain http") << true;
    }
    void httpsApiNeverFallsBackToPlainHttp()
    {
        QFETCH(bool, redirected);
        // A second server plays the API over TLS, while m_server offers the database over plain
        // http.
        ContentServer secure;
        if (!secure.listenWithTls())
            QSKIP("no openssl tool or TLS support to serve https");
        // This also creates the served database file, which is read below for its digest. Its info
        // reply goes unused, since the run asks the secure server.
        serve("database", "ok", "");
        const QString plain = m_server->url("/files/database.sqlite");
        QString address = plain;
        if (redirected) {
            secure.serveRedirect("/files/moved.sqlite", plain);
            address = secure.url("/files/moved.sqlite");
        }
        // The digest is the right one, so a refusal can come only from the plain address.
        const QByteArray hash = md5Hex(readAll(m_dir->filePath("served/database.sqlite")));
        secure.setInfo({{"status", "ok"}, {"database", QJsonObject {{"file", address}, {"hash", QString(hash)}}}});
        QVERIFY(FixtureDatabase::create(m_storage + "/database.sqlite", 800));
        LocalStorage::add(LocalStorage::SYNC_STATUS, true);

        DataSynchronization sync(secure.baseUrl(), nullptr);
        QSignalSpy ended(&sync, &DataSynchronization::syncEnded);
        sync.start();
        QVERIFY(ended.wait(10000));
        // The redirect itself is requested once; the count below shows that its plain target is
        // never contacted.
        QCOMPARE(secure.hits("/files/moved.sqlite"), redirected ? 1 : 0);
        QCOMPARE(m_server->hits("/files/database.sqlite"), 0);
        QCOMPARE(sync.outcome(), QString(DataSynchronization::EVENT_SYNC_FAILED));
        // The download of version 800 was there before the run and has to stay in use.
        QCOMPARE(FixtureDatabase::openedVersion(sync.databaseFile()), 800.0);
    }

    // A database refused on the first launch leaves nothing behind: the next
    // launch, with the server gone, opens the shipped catalogue too.
    void refusedDatabaseLeavesTheNextLaunchUsable_data()
    {
        // These two keywords make serve() announce a matching digest, so the files pass the digest
        // check and are refused for their content.
        QTest::addColumn<QString>("database");
        QTest::newRow("not a catalogue") << "not a catalogue";
        QTest::newRow("garbage") << "garbage";
    }
    void refusedDatabaseLeavesTheNextLaunchUsable()
    {
        QFETCH(QString, database);
        serve("database", database, "");
        // The first pass refuses the offered database; the second stands for the next launch
        // without a server. The storage folder is not reset in between, so anything left by the
        // first pass would affect the second.
        for (const QString &base : {m_server->baseUrl(), ContentServer::refusingUrl()}) {
            LocalStorage::reload();
            DataSynchronization sync(base, nullptr);
            QSignalSpy ended(&sync, &DataSynchronization::syncEnded);
            sync.start();
            QVERIFY(ended.wait(5000));
            QCOMPARE(sync.outcome(), QString(DataSynchronization::EVENT_SYNC_FAILED));
            QCOMPARE(FixtureDatabase::openedVersion(sync.databaseFile()), double(SHIPPED));
            // A refused file must not reach this path even on the first pass. Otherwise the second
            // launch would find a download that cannot be opened.
            QVERIFY(!QFile::exists(m_storage + "/database.sqlite"));
        }
    }

    // A stored download that passed its checks once but no longer opens is
    // dropped, and the shipped catalogue opens in the same launch.
    void storedDownloadThatDoesNotOpenGivesWayToTheShipped_data()
    {
        // The second row breaks both databases, so that opening has nothing left to fall back on.
        QTest::addColumn<bool>("shippedOpens");
        QTest::newRow("shipped catalogue opens") << true;
        QTest::newRow("shipped catalogue broken too") << false;
    }
    void storedDownloadThatDoesNotOpenGivesWayToTheShipped()
    {
        QFETCH(bool, shippedOpens);
        const QString stored = m_storage + "/database.sqlite";
        QVERIFY(FixtureDatabase::create(stored, 800));
        // The table is dropped after the file was created with a valid version, so the file still
        // looks like a good download of version 800.
        QVERIFY(dropTable(stored, "plants"));
        LocalStorage::add(LocalStorage::SYNC_STATUS, true);
        if (!shippedOpens)
            QVERIFY(dropTable(m_install + "/assets/database.sqlite", "looks"));
        serve("nothing", "", "");
        DataSynchronization sync(m_server->baseUrl(), nullptr);
        QSignalSpy ended(&sync, &DataSynchronization::syncEnded);
        sync.start();
        QVERIFY(ended.wait(5000));
        // The update still chooses the stored file, since its version and flag are in order. The
        // missing table shows up only when the catalogue is opened.
        QCOMPARE(sync.databaseFile(), stored);

        AlertPopup alerts;
        DB db(&alerts);
        CatalogueOpener opener(&db);
        QSignalSpy opened(&opener, &CatalogueOpener::opened);
        QSignalSpy failed(&opener, &CatalogueOpener::failed);
        opener.open(sync.databaseFile());
        // Either signal ends the wait, so the row that expects a failure does not have to run into
        // the timeout.
        QTRY_VERIFY_WITH_TIMEOUT(opened.size() + failed.size() > 0, 5000);
        QCOMPARE(opened.size(), shippedOpens ? 1 : 0);
        QCOMPARE(failed.size(), shippedOpens ? 0 : 1);
        // The same file is expected in both rows: when the shipped catalogue fails as well, it is
        // still the last one tried.
        QCOMPARE(opener.openedFile(), m_install + "/assets/database.sqlite");
        // The broken download is removed in both rows, and its flag with it, so the next launch
        // does not try it again.
        QVERIFY(!QFile::exists(stored));
        LocalStorage::reload();
        QVERIFY(!LocalStorage::get(LocalStorage::SYNC_STATUS).isValid());
    }

    // The loading screen shows `message`; a full update walks through every text.
    void messagesFollowTheRun()
    {
        serve("database+assets", "ok", "good");
        DataSynchronization sync(m_server->baseUrl(), nullptr);
        QStringList messages;
        // Every change is recorded in order, so a text that was skipped, repeated or replaced too
        // early would make the list differ.
        connect(&sync, &DataSynchronization::messageChanged, this, [&] { messages << sync.message(); });
        QSignalSpy ended(&sync, &DataSynchronization::syncEnded);
        // There is no text before start(), so the first entry in the list comes from the run.
        QVERIFY(sync.message().isEmpty());
        sync.start();
        QVERIFY(ended.wait(5000));
        QCOMPARE(messages, QStringList({"Checking content updates...", "Downloading database...",
                                        "Downloading assets...", "Unpacking assets...", "Content updated."}));
        QVERIFY(sync.isDone());
    }

    // The diagnostics after "Using embedded DB." name the one reason that
    // holds: a download that is not there is neither damaged nor out of date.
    void diagnosticsNameWhyTheDownloadIsNotUsed_data()
    {
        QTest::addColumn<int>("storage");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("no download yet: missing only")
                << 0 << false
                << QStringList {"[Sync] -> missing:  true", "[Sync] -> corrupted:  false", "[Sync] -> old:  false"};
        // The file of version 800 is sound. It is called corrupted because the flag that marks a
        // complete download is absent.
        QTest::newRow("download not marked good: corrupted")
                << 800 << false
                << QStringList {"[Sync] -> missing:  false", "[Sync] -> corrupted:  true", "[Sync] -> old:  false"};
        // The flag is set, so the age is the one reason left: 600 against the shipped 700.
        QTest::newRow("download older than the shipped one: old")
                << 600 << true
                << QStringList {"[Sync] -> missing:  false", "[Sync] -> corrupted:  false", "[Sync] -> old:  true"};
    }
    void diagnosticsNameWhyTheDownloadIsNotUsed()
    {
        QFETCH(int, storage);
        QFETCH(bool, flag);
        QFETCH(QStringList, lines);
        if (storage > 0)
            QVERIFY(FixtureDatabase::create(m_storage + "/database.sqlite", storage));
        if (flag)
            LocalStorage::add(LocalStorage::SYNC_STATUS, true);
        serve("nothing", "", "");
        // The recorder has to exist before the run begins, or the lines written at its start would
        // be missed.
        LogRecorder log;
        DataSynchronization sync(m_server->baseUrl(), nullptr);
        QSignalSpy ended(&sync, &DataSynchronization::syncEnded);
        sync.start();
        QVERIFY(ended.wait(5000));
        QStringList reasons;
        for (const QString &line : log.matching("[Sync] -> "))
            reasons << line.section('|', 1);
        // Later lines can start with the same mark, so just the first three are compared with the
        // reasons.
        QCOMPARE(reasons.mid(0, 3), lines);
    }

    // The second call comes while the first run is under way. It must neither send another info
    // request nor cause another ending.
    void secondStartIsIgnored()
    {
        serve("nothing", "", "");
        DataSynchronization sync(m_server->baseUrl(), nullptr);
        QSignalSpy ended(&sync, &DataSynchronization::syncEnded);
        sync.start();
        sync.start();
        QVERIFY(ended.wait(5000));
        QCoreApplication::processEvents();
        QCOMPARE(ended.count(), 1);
        QCOMPARE(m_server->requests().size(), 1);
    }

private:
    // Sets the fixture server up for one run.
    void serve(const QString &info, const QString &database, const QString &archive)
    {
        // The files for the server are prepared in a folder apart from install and storage, so a
        // run can get them only through the addresses in the info reply.
        const QString newDb = m_dir->filePath("served/database.sqlite");
        QVERIFY(FixtureDatabase::create(newDb, NEW, database != "no version"));
        // The database is altered before it is read and hashed, so the announced digest matches
        // the altered file.
        if (database == "not a catalogue")
            QVERIFY(dropTable(newDb, "plants"));
        else if (database == "missing column")
            QVERIFY(dropTable(newDb, "items") &&
                    createTable(newDb, "CREATE TABLE items (id REAL, name TEXT, file TEXT)"));
        QByteArray dbBytes = readAll(newDb);
        if (database == "garbage")
            dbBytes = QByteArray(20000, 'g');
        // The digest covers the complete bytes. A truncated or stalled transfer therefore cannot
        // match it, and the two digest keywords below change the text of the digest alone.
        QByteArray dbHash = md5Hex(dbBytes);
        ContentServer::Behaviour dbBehaviour = ContentServer::Behaviour::Normal;
        if (database == "truncated")
            dbBehaviour = ContentServer::Behaviour::Truncate;
        else if (database == "stalled")
            dbBehaviour = ContentServer::Behaviour::StallMidBody;
        else if (database == "endless")
            dbBehaviour = ContentServer::Behaviour::Endless;
        else if (database == "trickle")
            dbBehaviour = ContentServer::Behaviour::Trickle;
        else if (database == "mismatch")
            dbHash = md5Hex("another database");
        else if (database == "upper case digest")
            dbHash = dbHash.toUpper();
        m_server->serveBytes("/files/database.sqlite", dbBytes, dbBehaviour);
        QString dbUrl = m_server->url("/files/database.sqlite");
        // Takes what follows the last colon of the base address, which works as long as that
        // address ends with the port.
        const QString port = m_server->baseUrl().section(':', -1);
        if (database == "file scheme")
            dbUrl = QUrl::fromLocalFile(newDb).toString();
        else if (database == "data scheme")
            dbUrl = "data:application/octet-stream;base64," + QString::fromLatin1(dbBytes.toBase64());
        else if (database == "long address")
            dbUrl = "ftp://127.0.0.1:" + port + "/files/" + QString(60000, 'a');
        else if (database == "ftp scheme")
            dbUrl = "ftp://127.0.0.1:" + port + "/files/database.sqlite";
        else if (database.startsWith("redirect")) {
            dbUrl = m_server->url("/files/moved.sqlite");
            const QString target = database == "redirect same host" ? m_server->url("/files/database.sqlite")
                                   : database == "redirect other host"
                                           ? "http://localhost:" + port + "/files/database.sqlite"
                                           : QUrl::fromLocalFile(newDb).toString();
            m_server->serveRedirect("/files/moved.sqlite", target);
        }

        const QByteArray zipBytes = archiveBytes(archive);
        // archiveBytes() has already applied its damage at this point, so the digest matches a
        // corrupt archive too. The "mismatch" keyword alone breaks the match.
        QByteArray zipHash = md5Hex(zipBytes);
        if (archive == "mismatch")
            zipHash = md5Hex("another archive");
        ContentServer::Behaviour zipBehaviour = ContentServer::Behaviour::Normal;
        if (archive == "stalled")
            zipBehaviour = ContentServer::Behaviour::StallMidBody;
        else if (archive == "endless")
            zipBehaviour = ContentServer::Behaviour::Endless;
        m_server->serveBytes("/files/assets.zip", zipBytes, zipBehaviour);
        QString zipUrl = m_server->url("/files/assets.zip");
        // The block closes the file on leaving, so its content is complete on disk before a run
        // could try to read it.
        if (archive == "file scheme") {
            QFile local(m_dir->filePath("served/local.zip"));
            QVERIFY(local.open(QIODevice::WriteOnly));
            local.write(zipBytes);
            zipUrl = QUrl::fromLocalFile(local.fileName()).toString();
        }

        const QJsonObject dbMember {{"file", dbUrl}, {"hash", QString(dbHash)}};
        const QJsonObject assetsMember {{"file", zipUrl}, {"hash", QString(zipHash)}};
        // For "trickle" the 4096 characters of padding make the reply too long to finish byte by
        // byte within the limits. Keywords without a branch, such as "nothing", "refused" and "no
        // shipped", end in the last case, which offers no database.
        if (info == "stall")
            m_server->setInfo({}, ContentServer::Behaviour::Stall);
        else if (info == "not json")
            m_server->setInfo({}, ContentServer::Behaviour::NotJson);
        else if (info == "trickle")
            m_server->setInfo({{"status", "ok"}, {"database", dbMember}, {"padding", QString(4096, 'p')}},
                              ContentServer::Behaviour::Trickle);
        else if (info == "status OK")
            m_server->setInfo({{"status", "OK"}, {"database", dbMember}});
        else if (info == "database")
            m_server->setInfo({{"status", "ok"}, {"database", dbMember}});
        else if (info == "database+assets")
            m_server->setInfo({{"status", "ok"}, {"database", dbMember}, {"assets", assetsMember}});
        else if (info == "assets only")
            m_server->setInfo({{"status", "ok"}, {"database", false}, {"assets", assetsMember}});
        else
            m_server->setInfo({{"status", "ok"}, {"database", QJsonValue::Null}});
    }

    // Each zip starts with two regular members, which runs() looks for after a success, and the
    // keyword adds the special ones. An empty keyword gives empty bytes, and a keyword without a
    // branch, such as "good", gives just the two.
    QByteArray archiveBytes(const QString &kind) const
    {
        if (kind.isEmpty())
            return {};
        if (kind == "not a zip")
            return QByteArray(3000, 'z');
        const QString path = m_dir->filePath("served/assets-" + kind + ".zip");
        TestArchive zip(path);
        // The chain of && stops adding members at the first failure, and that failure is reported
        // once at the end.
        bool ok = zip.addFile("plants/fern.png", "new fern") && zip.addFile("looks/2x/lush.jpg", "lush look");
        if (kind == "climbing")
            ok = ok && zip.addFile("../escaped.png", "x") && zip.addFile("plants/../../escaped.png", "x");
        else if (kind == "absolute")
            ok = ok && zip.addFile(m_dir->filePath("absolute.png"), "x");
        else if (kind == "symlink")
            ok = ok && zip.addSymlink("plants/link.png", "/etc/passwd");
        else if (kind == "oversize")
            ok = ok && zip.addFile("plants/big-a.png", QByteArray(40 * 1024, 'a'), false) &&
                 zip.addFile("plants/big-b.png", QByteArray(40 * 1024, 'b'), false);
        else if (kind == "corrupt")
            ok = ok && zip.addFile("objects/pot.png", QByteArray(5000, 'p'));
        else if (kind == "bzip2")
            ok = ok && zip.addRaw("objects/pot.png", 12, QByteArray::fromHex(DAMAGED_BZIP2), 0x1b044bea, 60);
        else if (kind == "control names")
            ok = ok && zip.addFile("plants/fern\x1b[2K\n[Sync] Content ready.png", "x");
        else if (kind == "long name")
            ok = ok && zip.addFile("plants/" + QString(248, 'n') + ".png", "long");
        // Closing finishes the zip on disk, so it has to happen before the bytes are read back
        // below.
        ok = ok && zip.close();
        if (!ok)
            qWarning("could not build the %s archive", qPrintable(kind));
        QByteArray bytes = readAll(path);
        // The member's data is found by searching for its 5000 equal letters, which works because
        // they are stored uncompressed. Changing one letter in the middle leaves the zip structure
        // intact and breaks the CRC.
        if (kind == "corrupt") {
            // Alter the stored data of the last member so its CRC fails.
            const qsizetype at = bytes.indexOf(QByteArray(5000, 'p'));
            bytes[at + 2500] = 'q';
        }
        return bytes;
    }

    // Runs any single statement on the file, not just one that creates a table; dropTable() relies
    // on this. It returns false if the file does not open or the statement fails.
    static bool createTable(const QString &file, const QString &statement)
    {
        // A fresh connection name for each call keeps this connection apart from others that are
        // open in the process.
        const QString name = "edit." + QUuid::createUuid().toString();
        bool ok = false;
        {
            // The inner block ends the life of this object before removeDatabase() is called. Qt
            // warns about a connection that is still in use if a copy of it exists at that moment.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
            db.setDatabaseName(file);
            ok = db.open() && QSqlQuery(db).exec(statement);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return ok;
    }
    static bool dropTable(const QString &file, const QString &table)
    {
        return createTable(file, "DROP TABLE " + table);
    }

    // Declared before m_server, so the server is destroyed first should cleanup() not have done
    // it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_install;
    QString m_storage;
    // init() sets this again for each row, and runs() reads the collected reports through it. This
    // class does not delete it.
    RecordingNotifier *m_notifier = nullptr;
    std::unique_ptr<ContentServer> m_server;
};

// The waits for network replies and signals need the event loop of the QCoreApplication that this
// macro creates; no window system is required.
QTEST_GUILESS_MAIN(TestDataSynchronization)
#include "tst_datasynchronization.moc"
