#include "AttackLoad.h"
#include "CatalogueFolder.h"
#include "FakeSmtpServer.h"
#include "FormFixture.h"
#include "LegitimateClient.h"
#include "NginxFront.h"
#include "PostgresCluster.h"
#include "ProcessMemory.h"
#include "Publisher.h"
#include "RawHttp.h"
#include "RecordingNotifier.h"
#include "ServerProcess.h"
#include "controllers/AlertPopup.h"
#include "data/DbVersion.h"
#include "data/LocalStorage.h"
#include "data/models/ImagePaths.h"
#include "sync/DataSynchronization.h"
#include "utils/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <memory>

Q_DECLARE_METATYPE(AttackLoad::Kind)

namespace {
constexpr int INSTANCES = 3;
constexpr qint64 MEMORY_CEILING = 512LL * 1024 * 1024;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray formRequest(const char *path, const QByteArray &body, const QByteArray &key)
{
    return QByteArray("POST ") + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
           "Content-Type: application/x-www-form-urlencoded\r\nIdempotency-Key: " + key +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray lookFormFor(const QString &email)
{
    FormFixture::Fields fields = FormFixture::lookForm();
    FormFixture::set(&fields, QStringLiteral("email"), email);
    return FormFixture::encode(fields);
}
} // namespace

// The topology scripts/serve starts, on its real engines: nginx in front of
// three verdanta-server instances sharing a PostgreSQL store and outbox,
// mailing through a test SMTP server. nginx serves the release files itself.
class TestTopology : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QFile::setPermissions(m_dir.path(), QFile::permissions(m_dir.path()) | QFile::ExeOther | QFile::ReadOther);
        ImagePaths::setShippedVersionSource([] { return DbVersion::versions().local; });
        CatalogueFolder source(m_dir.filePath("source"));
        QVERIFY(source.write());
        QVERIFY(Publisher::publish({source.dir(), {}, m_dir.filePath("shipped")}).published);
        QVERIFY(Publisher::publish({source.dir(), {}, m_dir.filePath("releases")}).published);
        source.setVersion("200");
        source.setUpdated("plant:fern", "200");
        QVERIFY(source.write());
        QVERIFY(Publisher::publish({source.dir(), {}, m_dir.filePath("releases")}).published);
        m_fern = readAll(source.imagePath("plants/fern.png"));

        QString error;
        QVERIFY2(m_postgres.start(m_dir.filePath("postgres"), &error), qPrintable(error));
        m_front.reservePort();
        m_guard.reservePort();
        for (int i = 0; i < INSTANCES; ++i)
            QVERIFY2(startInstance(i, 0, &error), qPrintable(error));
        QList<quint16> ports;
        for (const auto &instance : m_instances)
            ports << instance->port();
        // The front the app tests use lets this one address send many forms;
        // the guard keeps the limits scripts/serve sets.
        NginxFront::Limits generous;
        generous.formsPerMinute = 60000;
        generous.formBurst = 1000;
        generous.infoPerSecond = 1000;
        generous.infoBurst = 1000;
        generous.connectionsPerClient = 1000;
        QVERIFY2(m_front.start(m_dir.filePath("nginx-front"), m_dir.filePath("releases"), ports, generous, &error),
                 qPrintable(error));
        QVERIFY2(m_guard.start(m_dir.filePath("nginx-guard"), m_dir.filePath("releases"), ports, {}, &error),
                 qPrintable(error));
        m_db = QSqlDatabase::addDatabase("QPSQL", "topology");
        m_db.setHostName("127.0.0.1");
        m_db.setPort(m_postgres.port());
        m_db.setUserName("verdanta");
        m_db.setPassword(m_postgres.password());
        m_db.setDatabaseName("verdanta");
        QVERIFY2(m_db.open(), qPrintable(m_db.lastError().text()));
    }

    void cleanupTestCase()
    {
        m_db.close();
        m_db = {};
        QSqlDatabase::removeDatabase("topology");
    }

    void passwordStaysOutOfTheLog()
    {
        for (const auto &instance : m_instances) {
            QVERIFY(instance->output().contains(QStringLiteral("postgresql://verdanta@127.0.0.1")));
            QVERIFY(!instance->output().contains(m_postgres.password()));
        }
    }

    // The app's own synchronisation, from its shipped catalogue to release
    // 200, with the files coming from nginx.
    void syncThroughNginx()
    {
        QTemporaryDir device;
        const QString install = device.filePath("install");
        const QString storage = device.filePath("storage");
        QVERIFY(QDir().mkpath(install + "/assets"));
        QVERIFY(QDir().mkpath(storage));
        QVERIFY(QFile::copy(m_dir.filePath("shipped/100/database.sqlite"), install + "/assets/database.sqlite"));
        AppPaths::setInstallDirForTesting(install);
        qputenv("VERDANTA_DATA_DIR", storage.toUtf8());
        LocalStorage::reload();
        RecordingNotifier *notifier = RecordingNotifier::install();

        DataSynchronization sync(m_front.baseUrl(), nullptr);
        QSignalSpy ended(&sync, &DataSynchronization::syncEnded);
        sync.start();
        QVERIFY(ended.wait(20000));
        AppPaths::setInstallDirForTesting({});
        QCOMPARE(sync.outcome(), DataSynchronization::EVENT_SYNC_SUCCESS);
        QCOMPARE(DbVersion::lookUp(sync.databaseFile()).value, 200.0);
        QCOMPARE(readAll(storage + "/plants/fern.png"), m_fern);
        QVERIFY2(notifier->reports.isEmpty(), qPrintable(notifier->reports.join(" | ")));
    }

    // nginx gives the release files with the headers an instance gives.
    void releaseFilesAsTheServerGivesThem_data()
    {
        QTest::addColumn<QByteArray>("headers");
        QTest::addColumn<int>("status");
        QTest::newRow("whole file") << QByteArray() << 200;
        QTest::newRow("a range") << QByteArray("Range: bytes=10-99\r\n") << 206;
        QTest::newRow("a range past the end") << QByteArray("Range: bytes=99999999-\r\n") << 416;
        QTest::newRow("If-None-Match with its tag") << QByteArray("If-None-Match: \"@TAG@\"\r\n") << 304;
        QTest::newRow("If-None-Match with a list and a weak tag")
                << QByteArray("If-None-Match: \"0123\", W/\"@TAG@\"\r\n") << 304;
        QTest::newRow("If-None-Match with another tag") << QByteArray("If-None-Match: \"0123\"\r\n") << 200;
    }
    void releaseFilesAsTheServerGivesThem()
    {
        QFETCH(QByteArray, headers);
        QFETCH(int, status);
        const QByteArray manifest = readAll(m_dir.filePath("releases/200/manifest.json"));
        const QByteArray md5 = QJsonDocument::fromJson(manifest)["database"]["md5"].toString().toLatin1();
        QVERIFY(!md5.isEmpty());
        headers.replace("@TAG@", md5);
        const QByteArray request =
                "GET /files/200/database.sqlite HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + headers +
                "\r\n";
        const RawHttp::Answer direct = RawHttp::exchange(m_instances[1]->port(), request);
        const RawHttp::Answer front = RawHttp::exchange(m_front.port(), request);
        QCOMPARE(direct.status, status);
        QCOMPARE(front.status, status);
        QCOMPARE(front.headers.value("content-range"), direct.headers.value("content-range"));
        if (status == 416)
            return;
        QCOMPARE(front.headers.value("etag"), '"' + md5 + '"');
        QCOMPARE(front.headers.value("etag"), direct.headers.value("etag"));
        QCOMPARE(front.headers.value("cache-control"), direct.headers.value("cache-control"));
        if (status == 200)
            QCOMPARE(front.headers.value("accept-ranges"), QByteArray("bytes"));
        if (status == 200 || status == 206) {
            QCOMPARE(front.headers.value("content-type"), direct.headers.value("content-type"));
            QCOMPARE(front.body, direct.body);
        }
    }

    void unlistedFilesAreNotServed_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("the manifest") << QByteArray("/files/200/manifest.json");
        QTest::newRow("a release not published") << QByteArray("/files/300/database.sqlite");
        QTest::newRow("out of the folder") << QByteArray("/files/200/../../source/catalogue.sql");
        QTest::newRow("escaped separator") << QByteArray("/files/200%2fdatabase.sqlite");
    }
    void unlistedFilesAreNotServed()
    {
        QFETCH(QByteArray, path);
        const RawHttp::Answer answer = RawHttp::exchange(
                m_front.port(), "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        QVERIFY2(answer.status == 404 || answer.status == 400, qPrintable(QString::number(answer.status)));
    }

    // Both forms through nginx are stored once in PostgreSQL and mailed once;
    // the look form sent twice at once with one key lands on two instances.
    void formsStoredAndMailedOnce()
    {
        const qsizetype before = m_smtp.deliveries.size();
        QByteArray result = FormFixture::encode(FormFixture::resultForm());
        result.replace("ada%40example.org", "result-once%40example.org");
        const QByteArray look = lookFormFor("look-once@example.org");
        const QList<RawHttp::Answer> answers = RawHttp::exchangeTogether(
                m_front.port(),
                {formRequest("/api-v2/look/", look, "look-key-1"), formRequest("/api-v2/look/", look, "look-key-1"),
                 formRequest("/api-v2/result/", result, "result-key-1")},
                20000);
        for (const auto &answer : answers)
            QCOMPARE(answer.status, 200);
        QCOMPARE(answers[0].body, answers[1].body);
        QTRY_COMPARE_WITH_TIMEOUT(m_smtp.deliveries.size(), before + 2, 20000);
        QCOMPARE(recipients().count("<look-once@example.org>"), 1);
        QCOMPARE(recipients().count("<result-once@example.org>"), 1);
        QCOMPARE(storedWithKey("look-key-1"), 1);
        QCOMPARE(storedWithKey("result-key-1"), 1);
        QTRY_COMPARE_WITH_TIMEOUT(waitingMail(), 0, 10000);
        // Resent later, through another instance: the first answer, no mail.
        const RawHttp::Answer again =
                RawHttp::exchange(m_front.port(), formRequest("/api-v2/look/", look, "look-key-1"), 10000);
        QCOMPARE(again.status, 200);
        QCOMPARE(again.body, answers[0].body);
        QCOMPARE(storedWithKey("look-key-1"), 1);
        QCOMPARE(waitingMail(), 0);
    }

    // A message the mail server refuses waits for its retry time in the
    // table, and goes once the time has come and the server takes it.
    void refusedMailIsTriedAgain()
    {
        const qsizetype before = m_smtp.deliveries.size();
        m_smtp.refuseRecipients = true;
        const RawHttp::Answer answer = RawHttp::exchange(
                m_front.port(), formRequest("/api-v2/look/", lookFormFor("retry@example.org"), "retry-key"), 10000);
        QCOMPARE(answer.status, 200);
        const auto waitingLater = [this] {
            QSqlQuery query(m_db);
            return query.exec("SELECT count(*) FROM outbox WHERE sent IS NULL AND attempts = 1"
                              " AND next_attempt > now() + interval '30 seconds'") &&
                   query.next() && query.value(0).toInt() == 1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(waitingLater(), 10000);
        m_smtp.refuseRecipients = false;
        QSqlQuery due(m_db);
        QVERIFY(due.exec("UPDATE outbox SET next_attempt = now() WHERE sent IS NULL"));
        QTRY_COMPARE_WITH_TIMEOUT(m_smtp.deliveries.size(), before + 1, 10000);
        QCOMPARE(m_smtp.deliveries.last().to, QByteArray("<retry@example.org>"));
        QTRY_COMPARE_WITH_TIMEOUT(waitingMail(), 0, 10000);
    }

    // Forms keep coming while one instance dies; the app resends each form
    // that got no answer with its key. Every form is stored once and mailed
    // once, and the instance comes back on its port.
    void killedInstanceLosesNothing()
    {
        constexpr int FORMS = 36;
        const qsizetype before = m_smtp.deliveries.size();
        QList<QByteArray> pending;
        for (int i = 0; i < FORMS; ++i)
            pending << QByteArray::number(i);
        const quint16 killedPort = m_instances[0]->port();
        int rounds = 0;
        int resent = 0;
        bool killed = false;
        while (!pending.isEmpty() && rounds++ < 8) {
            QList<QByteArray> requests;
            for (const QByteArray &i : std::as_const(pending))
                requests << formRequest("/api-v2/look/", lookFormFor(QString("kill-%1@example.org").arg(i)),
                                        "kill-" + i);
            // Mid-load: it goes once a few of the forms are stored and the
            // others are still on their way.
            QTimer watch;
            watch.setInterval(2);
            connect(&watch, &QTimer::timeout, this, [&] {
                if (!killed && storedLike("kill-%") >= FORMS / 4) {
                    m_instances[0]->kill();
                    killed = true;
                }
            });
            watch.start();
            const QList<RawHttp::Answer> answers = RawHttp::exchangeTogether(m_front.port(), requests, 20000);
            watch.stop();
            QList<QByteArray> unanswered;
            for (qsizetype j = 0; j < answers.size(); ++j) {
                if (answers[j].status != 200)
                    unanswered << pending[j];
            }
            resent += int(unanswered.size());
            pending = unanswered;
        }
        QVERIFY(killed);
        QVERIFY2(pending.isEmpty(), qPrintable("never answered: " + pending.join(' ')));
        qInfo("%d forms answered after %d rounds of sending, %d of them sent again", FORMS, rounds, resent);
        QTRY_COMPARE_WITH_TIMEOUT(m_smtp.deliveries.size(), before + FORMS, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(waitingMail(), 0, 10000);
        const QStringList sent = recipients();
        for (int i = 0; i < FORMS; ++i) {
            QCOMPARE(sent.count(QString("<kill-%1@example.org>").arg(i)), 1);
            QCOMPARE(storedWithKey("kill-" + QByteArray::number(i)), 1);
        }
        QString error;
        QVERIFY2(startInstance(0, killedPort, &error), qPrintable(error));
    }

    // The attacks of one host, through nginx with its limits, while an app on
    // another address asks for the content information.
    void attackThroughNginx_data()
    {
        QTest::addColumn<AttackLoad::Kind>("kind");
        QTest::newRow("256 connections announce 20 MiB and send a byte every 2 s") << AttackLoad::Kind::SlowBodies;
        QTest::newRow("255 connections send 20 MiB - 1 byte and stop") << AttackLoad::Kind::BigBodies;
        QTest::newRow("300 connections that send nothing") << AttackLoad::Kind::IdleConnections;
        QTest::newRow("4 clients post forms with an 8192 x 3662 rating") << AttackLoad::Kind::HugePictureForms;
    }
    void attackThroughNginx()
    {
        QFETCH(AttackLoad::Kind, kind);
        AttackLoad load(kind, m_guard.port());
        load.start();
        const LegitimateClient::Outcome outcome = LegitimateClient::run(m_guard.port(), 4000);
        load.stop();
        qInfo("legitimate client: %d of %d answered within 2 s, p99 %lld ms", outcome.answeredInTime, outcome.asked,
              outcome.percentile(0.99));
        QVERIFY2(outcome.share() >= 0.9,
                 qPrintable(
                         QString("only %1 of %2 answered within 2 s").arg(outcome.answeredInTime).arg(outcome.asked)));
        for (const auto &instance : m_instances) {
            const qint64 peak = ProcessMemory::peakResidentBytes(instance->pid());
            QVERIFY2(peak > 0 && peak < MEMORY_CEILING, qPrintable(QString("instance peak %1 MB").arg(peak >> 20)));
        }
    }

private:
    bool startInstance(int index, quint16 port, QString *error)
    {
        QProcessEnvironment settings;
        settings.insert("VERDANTA_SERVER_PORT", QString::number(port));
        settings.insert("VERDANTA_SUBMISSIONS_DB", m_postgres.url());
        settings.insert("VERDANTA_FILES_URL", m_front.baseUrl() + "/files");
        settings.insert("VERDANTA_MAX_CONNECTIONS", "1024");
        settings.insert("VERDANTA_MAX_CONNECTIONS_PER_CLIENT", "1024");
        settings.insert("VERDANTA_SMTP_HOST", "127.0.0.1");
        settings.insert("VERDANTA_SMTP_PORT", QString::number(m_smtp.serverPort()));
        settings.insert("VERDANTA_SMTP_SECURITY", "none");
        settings.insert("VERDANTA_OUTBOX_POLL_MS", "200");
        m_instances[size_t(index)] = std::make_unique<ServerProcess>();
        return m_instances[size_t(index)]->start(m_dir.filePath("releases"),
                                                 m_dir.filePath(QString("instance-%1").arg(index)), settings, error);
    }

    QStringList recipients() const
    {
        QStringList to;
        for (const auto &delivery : m_smtp.deliveries)
            to << QString::fromUtf8(delivery.to);
        return to;
    }

    int storedWithKey(const QByteArray &key)
    {
        QSqlQuery query(m_db);
        query.prepare("SELECT count(*) FROM submissions WHERE idempotency_key = ?");
        query.addBindValue(QString::fromLatin1(key));
        return query.exec() && query.next() ? query.value(0).toInt() : -1;
    }

    int storedLike(const QString &pattern)
    {
        QSqlQuery query(m_db);
        query.prepare("SELECT count(*) FROM submissions WHERE idempotency_key LIKE ?");
        query.addBindValue(pattern);
        return query.exec() && query.next() ? query.value(0).toInt() : -1;
    }

    int waitingMail()
    {
        QSqlQuery query(m_db);
        return query.exec("SELECT count(*) FROM outbox WHERE sent IS NULL") && query.next() ? query.value(0).toInt()
                                                                                            : -1;
    }

    QTemporaryDir m_dir;
    QByteArray m_fern;
    FakeSmtpServer m_smtp;
    PostgresCluster m_postgres;
    std::array<std::unique_ptr<ServerProcess>, INSTANCES> m_instances;
    NginxFront m_front;
    NginxFront m_guard;
    QSqlDatabase m_db;
};

QTEST_GUILESS_MAIN(TestTopology)
#include "tst_topology.moc"
