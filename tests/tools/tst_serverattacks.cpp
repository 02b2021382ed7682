#include "AttackLoad.h"
#include "CatalogueFolder.h"
#include "LegitimateClient.h"
#include "ProcessMemory.h"
#include "Publisher.h"
#include "ServerProcess.h"

#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(AttackLoad::Kind)

namespace {
constexpr qint64 MEMORY_CEILING = 512LL * 1024 * 1024;
// Long enough for the slow bodies to be cut: 2 s of grace and a 5 s window.
constexpr int ATTACK_MS = 8000;
} // namespace

// The attacks one hostile host made on the embedded server, each while a
// legitimate app on another address asks for the content information: nine
// of its ten requests, at least, must be answered within 2 s, and the server
// must stay under 512 MB all along.
class TestServerAttacks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CatalogueFolder source(m_dir.filePath("source"));
        QVERIFY(source.write());
        const auto published = Publisher::publish({source.dir(), {}, m_dir.filePath("releases")});
        QVERIFY2(published.published, qPrintable(published.message));
        QString error;
        QVERIFY2(m_server.start(m_dir.filePath("releases"), m_dir.filePath("server"), &error), qPrintable(error));
    }

    void attack_data()
    {
        QTest::addColumn<AttackLoad::Kind>("kind");
        QTest::newRow("256 connections announce 20 MiB and send a byte every 2 s") << AttackLoad::Kind::SlowBodies;
        QTest::newRow("255 connections send 20 MiB - 1 byte and stop") << AttackLoad::Kind::BigBodies;
        QTest::newRow("300 connections that send nothing") << AttackLoad::Kind::IdleConnections;
        QTest::newRow("4 clients post forms with an 8192 x 3662 rating") << AttackLoad::Kind::HugePictureForms;
    }
    void attack()
    {
        QFETCH(AttackLoad::Kind, kind);
        AttackLoad load(kind, m_server.port());
        load.start();
        const LegitimateClient::Outcome outcome = LegitimateClient::run(m_server.port(), ATTACK_MS);
        load.stop();
        const qint64 peak = ProcessMemory::peakResidentBytes(m_server.pid());
        qInfo("legitimate client: %d of %d answered within 2 s, p99 %lld ms; attacker opened %d connections;"
              " server peak %lld MB",
              outcome.answeredInTime, outcome.asked, outcome.percentile(0.99), load.opened(), peak / (1024 * 1024));
        QVERIFY2(outcome.share() >= 0.9,
                 qPrintable(
                         QString("only %1 of %2 answered within 2 s").arg(outcome.answeredInTime).arg(outcome.asked)));
        QVERIFY(peak > 0);
        QVERIFY2(peak < MEMORY_CEILING, qPrintable(QString("server peak %1 MB").arg(peak / (1024 * 1024))));
        QVERIFY2(load.opened() >= 4, "the attack never reached the server");
    }

private:
    QTemporaryDir m_dir;
    ServerProcess m_server;
};

QTEST_GUILESS_MAIN(TestServerAttacks)
#include "tst_serverattacks.moc"
