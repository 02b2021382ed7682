#include "sync/DataSynchronization.h"

#include "ContentServer.h"
#include "FixtureDatabase.h"
#include "RecordingNotifier.h"
#include "TestArchive.h"
#include "data/LocalStorage.h"
#include "sync/Api.h"
#include "utils/AppPaths.h"
#include "utils/Settings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {
constexpr int SHIPPED = 700;
constexpr int NEW = 900;
constexpr qint64 TEST_CEILING = 64 * 1024;

QByteArray md5Hex(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QHash<QString, QString> &messageFor()
{
    static const QHash<QString, QString> messages{
        {DataSynchronization::EVENT_SYNC_SUCCESS, "Content updated."},
        {DataSynchronization::EVENT_SYNC_FAILED, "Content updated."},
        {DataSynchronization::EVENT_SYNC_ALLUPTODATE, ""},
        {DataSynchronization::EVENT_SYNC_STARTUP_FAILED, "Sync failed."},
        {DataSynchronization::EVENT_SYNC_FAILED_RESET, "Updating failed. Using default data."},
    };
    return messages;
}
} // namespace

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
        LocalStorage::reload();
        QVERIFY(FixtureDatabase::create(m_install + "/assets/database.sqlite", SHIPPED));
        m_notifier = RecordingNotifier::install();
        m_server = std::make_unique<ContentServer>();
        QVERIFY(m_server->listen());
    }
    void cleanup()
    {
        m_server.reset();
        AppPaths::setInstallDirForTesting({});
    }

    void runs_data()
    {
        QTest::addColumn<int>("storage");     // version of an earlier download, 0: none
        QTest::addColumn<bool>("flag");       // "syncStatus" before the run
        QTest::addColumn<QString>("info");    // what the info request gets
        QTest::addColumn<QString>("database"); // how the new database is served
        QTest::addColumn<QString>("archive"); // what the archive is and how it is served
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("opened");  // "shipped", "storage" or "none"
        QTest::addColumn<int>("openedVersion");
        QTest::addColumn<bool>("flagAfter");
        QTest::addColumn<int>("storageAfter"); // version of the download afterwards, 0: none
        QTest::addColumn<QString>("path");    // expected info path after /api-v2/info/, empty: unchecked

        const QString label = Settings::version();
        const QString success = DataSynchronization::EVENT_SYNC_SUCCESS;
        const QString upToDate = DataSynchronization::EVENT_SYNC_ALLUPTODATE;
        const QString failed = DataSynchronization::EVENT_SYNC_FAILED;
        const QString reset = DataSynchronization::EVENT_SYNC_FAILED_RESET;
        const QString startup = DataSynchronization::EVENT_SYNC_STARTUP_FAILED;

        // Choosing a database and asking the server.
        QTest::newRow("offline first launch") << 0 << false << "refused" << "" << "" << failed << "shipped" << SHIPPED
                                              << false << 0 << "";
        QTest::newRow("nothing new") << 0 << false << "nothing" << "" << "" << upToDate << "shipped" << SHIPPED << false
                                     << 0 << "700/700,0," + label;
        QTest::newRow("assets without database: up to date") << 0 << false << "assets only" << "" << "" << upToDate
                                                             << "shipped" << SHIPPED << false << 0 << "";
        QTest::newRow("equal versions with the flag: download used") << SHIPPED << true << "nothing" << "" << ""
                                                                     << upToDate << "storage" << SHIPPED << true
                                                                     << SHIPPED << "700/700,700," + label;
        QTest::newRow("newer download with the flag: used") << 800 << true << "nothing" << "" << "" << upToDate
                                                            << "storage" << 800 << true << 800 << "800/700,800," + label;
        QTest::newRow("download present, flag absent: shipped") << 800 << false << "nothing" << "" << "" << upToDate
                                                                << "shipped" << SHIPPED << false << 800
                                                                << "700/700,800," + label;
        QTest::newRow("shipped newer than the download: shipped") << 600 << true << "nothing" << "" << "" << upToDate
                                                                  << "shipped" << SHIPPED << true << 600
                                                                  << "700/700,600," + label;
        QTest::newRow("no shipped and no download: start-up failed") << 0 << false << "no shipped" << "" << ""
                                                                     << startup << "none" << -1 << false << 0 << "";

        // New content.
        QTest::newRow("new database without archive") << 800 << true << "database" << "ok" << "" << success
                                                      << "storage" << NEW << true << NEW << "800/700,800," + label;
        QTest::newRow("new database with archive") << 0 << false << "database+assets" << "ok" << "good" << success
                                                   << "storage" << NEW << true << NEW << "";
        QTest::newRow("digest differing only in letter case: refused") << 0 << false << "database" << "upper case digest"
                                                                       << "" << failed << "shipped" << SHIPPED << false
                                                                       << 0 << "";

        // The info request failing keeps the chosen database.
        QTest::newRow("info refused") << 800 << true << "refused" << "" << "" << failed << "storage" << 800 << true << 800
                                      << "";
        QTest::newRow("info stalls past the timeout") << 800 << true << "stall" << "" << "" << failed << "storage" << 800
                                                      << true << 800 << "";
        QTest::newRow("info not JSON") << 800 << true << "not json" << "" << "" << failed << "storage" << 800 << true
                                       << 800 << "";
        QTest::newRow("info status OK in capitals") << 800 << true << "status OK" << "" << "" << failed << "storage" << 800
                                                    << true << 800 << "";

        // The database download failing writes nothing.
        QTest::newRow("database truncated") << 800 << true << "database" << "truncated" << "" << failed << "storage"
                                            << 800 << true << 800 << "";
        QTest::newRow("database stalls") << 800 << true << "database" << "stalled" << "" << failed << "storage" << 800
                                         << true << 800 << "";
        QTest::newRow("database digest mismatch") << 800 << true << "database" << "mismatch" << "" << failed << "storage"
                                                  << 800 << true << 800 << "";
        QTest::newRow("database truncated on first launch") << 0 << false << "database" << "truncated" << ""
                                                                 << failed << "shipped" << SHIPPED << false << 0 << "";

        // The archive step failing discards the new database.
        QTest::newRow("archive digest mismatch") << 800 << true << "database+assets" << "ok" << "mismatch" << reset
                                                 << "shipped" << SHIPPED << false << 0 << "";
        QTest::newRow("archive stalls") << 800 << true << "database+assets" << "ok" << "stalled" << reset << "shipped"
                                        << SHIPPED << false << 0 << "";
        QTest::newRow("archive corrupt (CRC)") << 0 << false << "database+assets" << "ok" << "corrupt" << reset
                                               << "shipped" << SHIPPED << false << 0 << "";
        QTest::newRow("archive not a zip") << 0 << false << "database+assets" << "ok" << "not a zip" << reset
                                           << "shipped" << SHIPPED << false << 0 << "";
        QTest::newRow("archive over the size ceiling") << 0 << false << "database+assets" << "ok" << "oversize" << reset
                                                       << "shipped" << SHIPPED << false << 0 << "";

        // Unsafe members are skipped; the rest of the update goes in.
        QTest::newRow("archive with climbing names") << 0 << false << "database+assets" << "ok" << "climbing" << success
                                                     << "storage" << NEW << true << NEW << "";
        QTest::newRow("archive with absolute names") << 0 << false << "database+assets" << "ok" << "absolute" << success
                                                     << "storage" << NEW << true << NEW << "";
        QTest::newRow("archive with a symbolic link") << 0 << false << "database+assets" << "ok" << "symlink" << success
                                                      << "storage" << NEW << true << NEW << "";
    }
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
        if (info == "no shipped")
            QVERIFY(QFile::remove(m_install + "/assets/database.sqlite"));
        serve(info, database, archive);

        const QString base = info == "refused" ? ContentServer::refusingUrl() : m_server->baseUrl();
        DataSynchronization sync(base, nullptr);
        sync.api().setTransferTimeout(300);
        sync.setUnpackedSizeCeiling(TEST_CEILING);
        QSignalSpy ended(&sync, &DataSynchronization::syncEnded);
        QSignalSpy progressDb(&sync, &DataSynchronization::progressDb);
        QSignalSpy progressAssets(&sync, &DataSynchronization::progressAssets);
        QSignalSpy unzipping(&sync, &DataSynchronization::progressUnzipping);
        QList<QSignalSpy *> endings{new QSignalSpy(&sync, &DataSynchronization::syncSucceeded),
                                    new QSignalSpy(&sync, &DataSynchronization::allUpToDate),
                                    new QSignalSpy(&sync, &DataSynchronization::syncFailed),
                                    new QSignalSpy(&sync, &DataSynchronization::syncFailedReset),
                                    new QSignalSpy(&sync, &DataSynchronization::startupFailed)};
        sync.start();
        QCOMPARE(sync.message(), QStringLiteral("Checking content updates..."));
        QVERIFY(ended.wait(10000));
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
        QCOMPARE(sync.databaseFile(), opened == "storage" ? storageFile : shippedFile);
        QCOMPARE(ended.first().at(1).toString(), sync.databaseFile());
        QCOMPARE(FixtureDatabase::openedVersion(sync.databaseFile()), double(openedVersion));

        // What the next launch finds.
        LocalStorage::reload();
        QCOMPARE(LocalStorage::get(LocalStorage::SYNC_STATUS).isValid(), flagAfter);
        QCOMPARE(FixtureDatabase::openedVersion(storageFile), storageAfter == 0 ? -1.0 : double(storageAfter));
        QVERIFY(!QFile::exists(m_storage + "/" + DataSynchronization::STAGED_DATABASE_FILE));

        if (!path.isEmpty())
            QCOMPARE(m_server->requests().value(0), "GET /api-v2/info/" + path);
        if (info == "assets only")
            QCOMPARE(m_server->hits("/files/assets.zip") + m_server->hits("/files/database.sqlite"), 0);
        QCOMPARE(progressDb.count(), database.isEmpty() || (info != "database" && info != "database+assets") ? 0 : 1);
        QCOMPARE(progressAssets.count(), archive.isEmpty() ? 0 : 1);
        const bool archiveArrived = !archive.isEmpty() && archive != "mismatch" && archive != "stalled";
        QCOMPARE(unzipping.count(), archiveArrived ? 1 : 0);

        // Failures reach the crash-report service; a clean run reports nothing.
        const bool clean = outcome == DataSynchronization::EVENT_SYNC_SUCCESS
            || outcome == DataSynchronization::EVENT_SYNC_ALLUPTODATE;
        QVERIFY2(clean == m_notifier->reports.isEmpty(), qPrintable(m_notifier->reports.join(" | ")));

        if (outcome == DataSynchronization::EVENT_SYNC_SUCCESS && !archive.isEmpty()) {
            QCOMPARE(readAll(m_storage + "/plants/fern.png"), QByteArray("new fern"));
            QCOMPARE(readAll(m_storage + "/looks/2x/lush.jpg"), QByteArray("lush look"));
        }
        QVERIFY(!QFile::exists(m_dir->filePath("escaped.png")));
        QVERIFY(!QFile::exists(m_dir->filePath("absolute.png")));
        QVERIFY(!QFileInfo(m_storage + "/plants/link.png").isSymLink());
        QVERIFY(!QFileInfo::exists(m_storage + "/plants/link.png"));
    }

    // The process dies after the new database replaced the old one and before
    // its images came: the next launch must not take that database.
    void killedBeforeTheArchiveFinished()
    {
        QVERIFY(FixtureDatabase::create(m_storage + "/database.sqlite", 800));
        LocalStorage::add(LocalStorage::SYNC_STATUS, true);
        serve("database+assets", "ok", "stalled");
        {
            auto sync = std::make_unique<DataSynchronization>(m_server->baseUrl(), nullptr);
            sync->api().setTransferTimeout(5000);
            QSignalSpy progressAssets(sync.get(), &DataSynchronization::progressAssets);
            sync->start();
            QVERIFY(progressAssets.wait(5000));
            QCOMPARE(FixtureDatabase::openedVersion(m_storage + "/database.sqlite"), double(NEW));
            // Nothing after this point runs, as if the process were killed.
        }
        LocalStorage::reload();
        QVERIFY(!LocalStorage::get(LocalStorage::SYNC_STATUS).isValid());

        DataSynchronization next(ContentServer::refusingUrl(), nullptr);
        QSignalSpy ended(&next, &DataSynchronization::syncEnded);
        next.start();
        QVERIFY(ended.wait(5000));
        QCOMPARE(next.outcome(), QString(DataSynchronization::EVENT_SYNC_FAILED));
        QCOMPARE(next.databaseFile(), m_install + "/assets/database.sqlite");
        QCOMPARE(FixtureDatabase::openedVersion(next.databaseFile()), double(SHIPPED));
    }

    // The loading screen shows `message`; a full update walks through every text.
    void messagesFollowTheRun()
    {
        serve("database+assets", "ok", "good");
        DataSynchronization sync(m_server->baseUrl(), nullptr);
        QStringList messages;
        connect(&sync, &DataSynchronization::messageChanged, this, [&] { messages << sync.message(); });
        QSignalSpy ended(&sync, &DataSynchronization::syncEnded);
        QVERIFY(sync.message().isEmpty());
        sync.start();
        QVERIFY(ended.wait(5000));
        QCOMPARE(messages, QStringList({"Checking content updates...", "Downloading database...", "Downloading assets...",
                                        "Unpacking assets...", "Content updated."}));
        QVERIFY(sync.isDone());
    }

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
        const QString newDb = m_dir->filePath("served/database.sqlite");
        QVERIFY(FixtureDatabase::create(newDb, NEW));
        const QByteArray dbBytes = readAll(newDb);
        QByteArray dbHash = md5Hex(dbBytes);
        ContentServer::Behaviour dbBehaviour = ContentServer::Behaviour::Normal;
        if (database == "truncated")
            dbBehaviour = ContentServer::Behaviour::Truncate;
        else if (database == "stalled")
            dbBehaviour = ContentServer::Behaviour::StallMidBody;
        else if (database == "mismatch")
            dbHash = md5Hex("another database");
        else if (database == "upper case digest")
            dbHash = dbHash.toUpper();
        m_server->serveBytes("/files/database.sqlite", dbBytes, dbBehaviour);

        const QByteArray zipBytes = archiveBytes(archive);
        QByteArray zipHash = md5Hex(zipBytes);
        if (archive == "mismatch")
            zipHash = md5Hex("another archive");
        m_server->serveBytes("/files/assets.zip", zipBytes,
                             archive == "stalled" ? ContentServer::Behaviour::StallMidBody
                                                  : ContentServer::Behaviour::Normal);

        const QJsonObject dbMember{{"file", m_server->url("/files/database.sqlite")}, {"hash", QString(dbHash)}};
        const QJsonObject assetsMember{{"file", m_server->url("/files/assets.zip")}, {"hash", QString(zipHash)}};
        if (info == "stall")
            m_server->setInfo({}, ContentServer::Behaviour::Stall);
        else if (info == "not json")
            m_server->setInfo({}, ContentServer::Behaviour::NotJson);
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

    QByteArray archiveBytes(const QString &kind) const
    {
        if (kind.isEmpty())
            return {};
        if (kind == "not a zip")
            return QByteArray(3000, 'z');
        const QString path = m_dir->filePath("served/assets-" + kind + ".zip");
        TestArchive zip(path);
        bool ok = zip.addFile("plants/fern.png", "new fern") && zip.addFile("looks/2x/lush.jpg", "lush look");
        if (kind == "climbing")
            ok = ok && zip.addFile("../escaped.png", "x") && zip.addFile("plants/../../escaped.png", "x");
        else if (kind == "absolute")
            ok = ok && zip.addFile(m_dir->filePath("absolute.png"), "x");
        else if (kind == "symlink")
            ok = ok && zip.addSymlink("plants/link.png", "/etc/passwd");
        else if (kind == "oversize")
            ok = ok && zip.addFile("plants/big-a.png", QByteArray(40 * 1024, 'a'), false)
                && zip.addFile("plants/big-b.png", QByteArray(40 * 1024, 'b'), false);
        else if (kind == "corrupt")
            ok = ok && zip.addFile("objects/pot.png", QByteArray(5000, 'p'));
        ok = ok && zip.close();
        if (!ok)
            qWarning("could not build the %s archive", qPrintable(kind));
        QByteArray bytes = readAll(path);
        if (kind == "corrupt") {
            // Alter the stored data of the last member so its CRC fails.
            const qsizetype at = bytes.indexOf(QByteArray(5000, 'p'));
            bytes[at + 2500] = 'q';
        }
        return bytes;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_install;
    QString m_storage;
    RecordingNotifier *m_notifier = nullptr;
    std::unique_ptr<ContentServer> m_server;
};

QTEST_GUILESS_MAIN(TestDataSynchronization)
#include "tst_datasynchronization.moc"
