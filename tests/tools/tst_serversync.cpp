#include "CatalogueFolder.h"
#include "ContentServer.h"
#include "Publisher.h"
#include "RecordingNotifier.h"
#include "ServerProcess.h"
#include "controllers/AlertPopup.h"
#include "data/DB.h"
#include "data/DbVersion.h"
#include "data/LocalStorage.h"
#include "data/models/ImagePaths.h"
#include "data/models/Item.h"
#include "data/models/Look.h"
#include "data/models/Plant.h"
#include "sync/DataSynchronization.h"
#include "utils/AppPaths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A file that can't be opened reads as an empty array, the same as an empty file.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The result keeps the order of allMembers(), so it can be compared directly with that list or an
// ordered part of it.
QStringList storedPictures(const QString &storage)
{
    QStringList found;
    for (const QString &member : CatalogueFolder::allMembers()) {
        if (QFile::exists(storage + '/' + member))
            found << member;
    }
    return found;
}
} // namespace

// The app's synchronisation against a real verdanta-server process serving
// releases made by the publishing tool.
class TestServerSync : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ImagePaths::setShippedVersionSource([] { return DbVersion::versions().local; });
        m_dir = std::make_unique<QTemporaryDir>();
        m_source = std::make_unique<CatalogueFolder>(m_dir->filePath("source"));

        // Shipped catalogues of two app builds, 50 and 100.
        for (const char *version : {"50", "100"}) {
            m_source->setVersion(version);
            QVERIFY(m_source->write());
            const auto shipped =
                    Publisher::publish({m_source->dir(), {}, m_dir->filePath(QString("shipped-") + version)});
            QVERIFY2(shipped.published, qPrintable(shipped.message));
        }
        // The server's releases: 100 as shipped, then 200 with a new fern.
        m_source->setVersion("100");
        QVERIFY(m_source->write());
        QVERIFY(Publisher::publish({m_source->dir(), {}, m_dir->filePath("releases")}).published);
        QVERIFY(Publisher::publish({m_source->dir(), {}, m_dir->filePath("releases-shipped-only")}).published);
        m_source->setVersion("200");
        m_source->setUpdated("plant:fern", "200");
        QVERIFY(m_source->write());
        QVERIFY(Publisher::publish({m_source->dir(), {}, m_dir->filePath("releases")}).published);

        QString error;
        QVERIFY2(m_server.start(m_dir->filePath("releases"), m_dir->filePath("server"), &error), qPrintable(error));
        QVERIFY2(m_shippedOnly.start(m_dir->filePath("releases-shipped-only"), m_dir->filePath("server-2"), &error),
                 qPrintable(error));
    }

    void init()
    {
        // Assigning a new folder deletes the one of the preceding row, so no database, picture or
        // setting file is carried over.
        m_device = std::make_unique<QTemporaryDir>();
        m_install = m_device->filePath("install");
        m_storage = m_device->filePath("storage");
        QVERIFY(QDir().mkpath(m_install + "/assets"));
        QVERIFY(QDir().mkpath(m_storage));
        AppPaths::setInstallDirForTesting(m_install);
        // The data folder is switched before the reload, so that the settings are reloaded with
        // the new, empty storage in place.
        qputenv("VERDANTA_DATA_DIR", m_storage.toUtf8());
        LocalStorage::reload();
        m_notifier = RecordingNotifier::install();
    }
    // Runs after a failed row too. The data folder variable stays set until the next init()
    // replaces it.
    void cleanup() { AppPaths::setInstallDirForTesting({}); }

    void launches_data()
    {
        QTest::addColumn<int>("shipped");
        QTest::addColumn<int>("downloaded"); // version already in storage, 0: none
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("shippedOnly"); // the server has only the shipped release
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<int>("openedVersion");
        QTest::addColumn<QStringList>("pictures"); // in private storage afterwards

        const QString success = DataSynchronization::EVENT_SYNC_SUCCESS;
        const QString upToDate = DataSynchronization::EVENT_SYNC_ALLUPTODATE;
        // The lamp is an object with a stamp: the app looks for it in storage whatever its version.
        QTest::newRow("shipped 100, release 200: every picture comes, the stamped lamp too")
                << 100 << 0 << false << false << success << 200 << CatalogueFolder::allMembers();
        QTest::newRow("on downloaded 100, release 200: only the changed picture comes")
                << 50 << 100 << true << false << success << 200 << QStringList {"plants/fern.png"};
        QTest::newRow("shipped 50, older than release 100: every picture comes")
                << 50 << 0 << false << false << success << 200 << CatalogueFolder::allMembers();
        QTest::newRow("release 200 already downloaded: up to date")
                << 100 << 200 << true << false << upToDate << 200 << QStringList();
        QTest::newRow("download without its flag: fetched again with every picture")
                << 100 << 200 << false << false << success << 200 << CatalogueFolder::allMembers();
        QTest::newRow("server has only the shipped release: up to date")
                << 100 << 0 << false << true << upToDate << 100 << QStringList();
    }
    void launches()
    {
        QFETCH(int, shipped);
        QFETCH(int, downloaded);
        QFETCH(bool, flag);
        QFETCH(bool, shippedOnly);
        QFETCH(QString, outcome);
        QFETCH(int, openedVersion);
        QFETCH(QStringList, pictures);

        QVERIFY(QFile::copy(m_dir->filePath(QString("shipped-%1/%1/database.sqlite").arg(shipped)),
                            m_install + "/assets/database.sqlite"));
        if (downloaded > 0)
            QVERIFY(QFile::copy(m_dir->filePath(QString("releases/%1/database.sqlite").arg(downloaded)),
                                m_storage + "/database.sqlite"));
        if (flag)
            LocalStorage::add(LocalStorage::SYNC_STATUS, true);

        const QString opened = run(shippedOnly ? m_shippedOnly.baseUrl() : m_server.baseUrl(), outcome);
        QCOMPARE(DbVersion::lookUp(opened).value, double(openedVersion));
        QCOMPARE(storedPictures(m_storage), pictures);
        QVERIFY2(m_notifier->reports.isEmpty(), qPrintable(m_notifier->reports.join(" | ")));
        if (outcome == DataSynchronization::EVENT_SYNC_SUCCESS) {
            QCOMPARE(readAll(m_storage + "/plants/fern.png"), readAll(m_source->imagePath("plants/fern.png")));
            // Every picture the catalogue looks up in storage is there.
            if (downloaded == 0 || !flag)
                QCOMPARE(missingStoragePictures(opened), QStringList());
        }
    }

    // A published update is used at once, and kept by the next launch offline.
    void updateIsUsedAndKeptOffline()
    {
        QVERIFY(QFile::copy(m_dir->filePath("shipped-100/100/database.sqlite"), m_install + "/assets/database.sqlite"));
        const QString opened = run(m_server.baseUrl(), DataSynchronization::EVENT_SYNC_SUCCESS);
        checkCatalogueUsesNewFern(opened);

        // Separates the two launches as a restart would: the second has to work from what the
        // first left in storage.
        LocalStorage::reload();
        // The sync fails, yet the stored 200 must be opened rather than the shipped 100.
        const QString offline = run(ContentServer::refusingUrl(), DataSynchronization::EVENT_SYNC_FAILED);
        QCOMPARE(offline, m_storage + "/database.sqlite");
        QCOMPARE(DbVersion::lookUp(offline).value, 200.0);
        checkCatalogueUsesNewFern(offline);
    }

private:
    // Performs one launch and returns the database path it settled on.
    QString run(const QString &baseUrl, const QString &outcome)
    {
        DataSynchronization sync(baseUrl, nullptr);
        QSignalSpy ended(&sync, &DataSynchronization::syncEnded);
        sync.start();
        // wait() only notices signals that arrive while it runs, so the ending has to come from
        // the event loop after start() returns. On a timeout the outcome is not compared and a
        // marker is returned instead of a path.
        if (!ended.wait(20000))
            return QStringLiteral("<no ending>");
        // QCOMPARE contains a plain return, which a function returning QString can't hold, hence
        // the lambda. A mismatch is still recorded as a failure, and the path is returned all the
        // same.
        [&] { QCOMPARE(sync.outcome(), outcome); }();
        return sync.databaseFile();
    }

    // The content paths of the catalogue's rows that point into private storage
    // at a file that is not there.
    QStringList missingStoragePictures(const QString &file)
    {
        QSignalSpy opened(&m_catalogue, &DB::databaseSetupSuccess);
        m_catalogue.init(file);
        if (!opened.wait(5000))
            return {QStringLiteral("<not opened>")};
        QStringList paths;
        int replies = 0;
        m_catalogue.findPlants(
                0,
                [&](const QString &, const PlantList &plants) {
                    for (const auto &plant : plants.all())
                        paths << plant->file();
                    ++replies;
                },
                0, true);
        m_catalogue.getItems(
                [&](const QString &, const ItemList &items) {
                    for (const auto &item : items.all())
                        paths << item->file();
                    ++replies;
                },
                true);
        m_catalogue.getLooks([&](const QString &, const LookList &looks) {
            for (const auto &look : looks.all()) {
                for (const QString &scale : {QStringLiteral("1"), QStringLiteral("2")})
                    paths << QString(look->file()).replace("{0}", scale)
                          << QString(look->thumb()).replace("{0}", scale);
            }
            ++replies;
        });
        QDeadlineTimer deadline(5000);
        while (replies < 3 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QStringList missing;
        for (const QString &path : std::as_const(paths)) {
            if (path.startsWith(QLatin1String("app-storage:/")) && !QFile::exists(AppPaths::resolve(path)))
                missing << path;
        }
        return missing;
    }

    void checkCatalogueUsesNewFern(const QString &file)
    {
        QSignalSpy opened(&m_catalogue, &DB::databaseSetupSuccess);
        m_catalogue.init(file);
        QVERIFY(opened.wait(5000));
        PlantList plants;
        bool done = false;
        m_catalogue.findPlants(
                0,
                [&](const QString &, const PlantList &list) {
                    plants = list;
                    done = true;
                },
                0, true);
        QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
        QCOMPARE(plants.length(), 3);
        for (const auto &plant : plants.all()) {
            const bool fern = plant->name() == QLatin1String("fern");
            QCOMPARE(plant->file().startsWith(QLatin1String("app-storage:/")), fern);
            if (fern)
                QCOMPARE(readAll(AppPaths::resolve(plant->file())), readAll(m_source->imagePath("plants/fern.png")));
        }
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CatalogueFolder> m_source;
    std::unique_ptr<QTemporaryDir> m_device;
    QString m_install;
    QString m_storage;
    ServerProcess m_server;
    ServerProcess m_shippedOnly;
    RecordingNotifier *m_notifier = nullptr;
    AlertPopup m_alerts;
    DB m_catalogue {&m_alerts};
};

// Supplies the event loop that the waits need without requiring a display.
QTEST_GUILESS_MAIN(TestServerSync)
#include "tst_serversync.moc"
