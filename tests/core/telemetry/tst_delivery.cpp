/*
 * Drives a delivery queue against a local service that answers with scripted statuses, stays
 * silent, or is replaced by an address that refuses connections. Items are numbered, so the
 * request bodies show what arrived, in which order and how often. Queues built with the same
 * storage name share one file on disk, which is how a second queue plays the next run of the app.
 * Sending needs the event loop, so whatever a test does before its first wait happens before any
 * request goes out.
 */
#include "ContentServer.h"
#include "ServiceFixture.h"
#include "debug/Debugger.h"
#include "platform/DeliveryFormat.h"
#include "platform/DeliveryGroup.h"
#include "platform/DeliveryQueue.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QtTest>

namespace {
// Items {"n": number} posted as a JSON list to wherever `url` points.
class ListFormat : public DeliveryFormat
{
public:
    QString url;
    int batch = 25;
    int batchSize() const override { return batch; }
    QNetworkRequest request() const override
    {
        // Built anew from url for each request, so a test can move a queue to another address
        // between two attempts.
        QNetworkRequest request {QUrl(url)};
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        return request;
    }
    QByteArray body(const QList<QJsonObject> &items) const override
    {
        QJsonArray list;
        for (const QJsonObject &item : items)
            list.append(item);
        return QJsonDocument(list).toJson(QJsonDocument::Compact);
    }
    // This text ends up in the log when items are dropped, where the limit test looks for it.
    QString describe(const QJsonObject &item) const override
    {
        return QStringLiteral("item %1").arg(item.value("n").toInt());
    }
};

QJsonObject item(int n)
{
    return QJsonObject {{"n", n}};
}

// The numbers of every item the fixture was sent, in arrival order.
QList<int> numbersSent(const ServiceFixture &service)
{
    QList<int> numbers;
    // Repeats are kept: a batch that was retried shows up once for each attempt.
    for (const ServiceFixture::Request &request : service.requests()) {
        for (const QJsonValue &value : QJsonDocument::fromJson(request.body).array())
            numbers.append(value.toObject().value("n").toInt());
    }
    return numbers;
}

// The transfer timeout of 2 seconds stays below the 5 second waits, so a stuck request can fail
// before the test gives up.
DeliveryPolicy quickPolicy()
{
    DeliveryPolicy policy;
    policy.firstRetryDelayMs = 10;
    policy.maxRetryDelayMs = 40;
    policy.transferTimeoutMs = 2000;
    return policy;
}
} // namespace

class TestDelivery : public QObject
{
    Q_OBJECT
    QNetworkAccessManager m_network;

private slots:
    void init()
    {
        // A queue is built only to learn the path of its file. The tests use the same name,
        // "test", so items left by one of them would otherwise be loaded and sent by the next.
        QFile::remove(DeliveryQueue(QString(), "test", &m_unused, &m_network).storagePath());
        Debugger::enableTrace = false;
        Debugger::clear();
    }

    void answers_data()
    {
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("batch");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("dropped");
        QTest::addColumn<QString>("logged");
        QTest::newRow("200 delivers in one request") << QList<int> {200} << 3 << 25 << 1 << 0 << "";
        // A server error keeps the batch: the same three items go out twice and none is dropped.
        QTest::newRow("500 then 200 is retried") << QList<int> {500, 200} << 3 << 25 << 2 << 0 << "HTTP 500";
        QTest::newRow("503 twice then 204") << QList<int> {503, 503, 204} << 1 << 25 << 3 << 0 << "HTTP 503";
        // The service refuses the content itself, so a repeat would fail the same way; all three
        // items are counted as dropped after one request.
        QTest::newRow("400 is dropped, not retried") << QList<int> {400} << 3 << 25 << 1 << 3 << "HTTP 400, dropped";
        QTest::newRow("413 is dropped, not retried") << QList<int> {413} << 2 << 25 << 1 << 2 << "HTTP 413, dropped";
        // 30 items with a batch of 25 make two requests, of 25 and 5. The empty script leaves the
        // fixture on its default answer.
        QTest::newRow("at most a batch a request") << QList<int> {} << 30 << 25 << 2 << 0 << "";
    }
    void answers()
    {
        QFETCH(QList<int>, statuses);
        QFETCH(int, items);
        QFETCH(int, batch);
        QFETCH(int, requests);
        QFETCH(int, dropped);
        QFETCH(QString, logged);
        ServiceFixture service;
        QVERIFY(service.listen());
        service.script(statuses);
        ListFormat format;
        format.url = service.baseUrl() + "/collect";
        format.batch = batch;
        DeliveryQueue queue("[Test]", "test", &format, &m_network, quickPolicy());
        // All items are queued before the event loop runs, which is why three of them share one
        // request instead of the first leaving alone.
        for (int n = 1; n <= items; ++n)
            queue.enqueue(item(n));
        QTRY_COMPARE_WITH_TIMEOUT(queue.pendingCount(), 0, 5000);
        QCOMPARE(service.count(), requests);
        QCOMPARE(queue.droppedCount(), dropped);
        QList<int> expected;
        for (int n = 1; n <= items; ++n)
            expected.append(n);
        // A retried batch is sent again whole, so the last copy counts.
        const QList<int> sent = numbersSent(service);
        // With 500 then 200 and three items, the service saw 1, 2, 3, 1, 2, 3. Skipping 6 - 3 = 3
        // numbers leaves the last copy.
        QCOMPARE(sent.mid(sent.size() - items), expected);
        if (!logged.isEmpty())
            QVERIFY2(Debugger::html().contains(logged), qPrintable(Debugger::html()));
    }

    void offlineThenOnlineDrainsInOrder()
    {
        ServiceFixture service;
        QVERIFY(service.listen());
        ListFormat format;
        format.url = ContentServer::refusingUrl() + "/collect";
        DeliveryQueue queue("[Test]", "test", &format, &m_network, quickPolicy());
        QSignalSpy finished(&queue, &DeliveryQueue::requestFinished);
        for (int n = 1; n <= 3; ++n)
            queue.enqueue(item(n));
        // Waits for the first attempt to fail, so the next line proves that a failure takes
        // nothing out of the queue.
        QVERIFY(finished.wait(5000));
        QCOMPARE(queue.pendingCount(), 3);
        queue.enqueue(item(4));
        // Item 4 is queued under the old address and item 5 under the new one, with no event loop
        // in between. The next attempt asks the format again, so all five reach the service in
        // order.
        format.url = service.baseUrl() + "/collect";
        queue.enqueue(item(5));
        QTRY_COMPARE_WITH_TIMEOUT(queue.pendingCount(), 0, 5000);
        QCOMPARE(numbersSent(service), QList<int>({1, 2, 3, 4, 5}));
    }

    void aServiceThatNeverAnswersIsRetried()
    {
        ServiceFixture service;
        QVERIFY(service.listen());
        service.setSilent(true);
        ListFormat format;
        format.url = service.baseUrl() + "/collect";
        DeliveryPolicy policy = quickPolicy();
        policy.transferTimeoutMs = 100;
        DeliveryQueue queue("[Test]", "test", &format, &m_network, policy);
        queue.enqueue(item(1));
        // A second request can come only after the first timed out, here after 100 ms. The item
        // stays pending, since silence is no answer.
        QTRY_VERIFY_WITH_TIMEOUT(service.count() >= 2, 5000);
        QCOMPARE(queue.pendingCount(), 1);
        // Qt reports a request ended by its transfer timeout under this error name.
        QVERIFY(Debugger::html().contains("OperationCanceledError"));
    }

    void theLimitDropsTheOldestAndSaysSo()
    {
        ListFormat format;
        format.url = ContentServer::refusingUrl() + "/collect";
        DeliveryPolicy policy = quickPolicy();
        policy.maxPending = 5;
        DeliveryQueue queue("[Test]", "test", &format, &m_network, policy);
        for (int n = 1; n <= 8; ++n)
            queue.enqueue(item(n));
        // Nothing is sent in between, so items 6, 7 and 8 each push out the oldest: 1, 2 and 3 go,
        // 4 to 8 stay.
        QCOMPARE(queue.pendingCount(), 5);
        QCOMPARE(queue.droppedCount(), 3);
        const QString log = Debugger::html();
        QVERIFY(log.contains("Pending limit of 5 reached, dropped the oldest:"));
        QVERIFY(log.contains("item 1") && log.contains("item 3") && !log.contains("item 4"));
        // Still bounded while retries fail.
        QSignalSpy finished(&queue, &DeliveryQueue::requestFinished);
        // Pushes out item 4. The failed attempt that follows must not put anything back on top of
        // the five.
        queue.enqueue(item(9));
        QVERIFY(finished.wait(5000));
        QCOMPARE(queue.pendingCount(), 5);
    }

    void quittingStoresWhatIsPendingAndTheNextRunSendsIt()
    {
        ListFormat offline;
        offline.url = ContentServer::refusingUrl() + "/collect";
        QString stored;
        {
            DeliveryQueue queue("[Test]", "test", &offline, &m_network, quickPolicy());
            DeliveryGroup group;
            group.add(&queue);
            queue.enqueue(item(1));
            queue.enqueue(item(2));
            // Allows up to a second for sending, then stores what is left. The items also stay
            // pending in memory, as the next checks show.
            group.finish(1000);
            stored = queue.storagePath();
            QCOMPARE(queue.pendingCount(), 2);
        }
        QVERIFY(QFile::exists(stored));

        ServiceFixture service;
        QVERIFY(service.listen());
        ListFormat online;
        online.url = service.baseUrl() + "/collect";
        DeliveryQueue nextRun("[Test]", "test", &online, &m_network, quickPolicy());
        // Stored items are loaded in the constructor, so they count before anything is sent.
        QCOMPARE(nextRun.pendingCount(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(nextRun.pendingCount(), 0, 5000);
        QCOMPARE(numbersSent(service), QList<int>({1, 2}));
        QVERIFY(!QFile::exists(stored));

        // Delivered once: a third run has nothing to send.
        DeliveryQueue thirdRun("[Test]", "test", &online, &m_network, quickPolicy());
        QCOMPARE(thirdRun.pendingCount(), 0);
    }

    void quittingWaitsForASilentServiceOnlyBriefly()
    {
        ServiceFixture service;
        QVERIFY(service.listen());
        service.setSilent(true);
        ListFormat format;
        format.url = service.baseUrl() + "/collect";
        DeliveryQueue queue("[Test]", "test", &format, &m_network, quickPolicy());
        DeliveryGroup group;
        group.add(&queue);
        queue.enqueue(item(1));
        QSignalSpy arrived(&service, &ServiceFixture::requestArrived);
        // The request has to be out before finish() is called, or the test would not cover a
        // transfer in progress.
        QVERIFY(arrived.wait(5000));
        // 200 ms is far below the transfer timeout of 2 seconds, so this limit ends the request
        // and not the timeout.
        group.finish(200);
        QVERIFY(!queue.isSending());
        QCOMPARE(queue.pendingCount(), 1);
        QVERIFY(QFile::exists(queue.storagePath()));
    }

    void anItemInFlightIsStoredAndItsLaterAnswerTakesItOut()
    {
        ServiceFixture service;
        QVERIFY(service.listen());
        service.setSilent(true);
        ListFormat format;
        format.url = service.baseUrl() + "/collect";
        DeliveryQueue queue("[Test]", "test", &format, &m_network, quickPolicy());
        queue.enqueue(item(1));
        queue.enqueue(item(2));
        QSignalSpy arrived(&service, &ServiceFixture::requestArrived);
        QVERIFY(arrived.wait(5000));
        // Going to the background while the request is out.
        queue.store();
        QVERIFY(QFile::exists(queue.storagePath()));
        {
            QFile stored(queue.storagePath());
            QVERIFY(stored.open(QIODevice::ReadOnly));
            // Both items are in the file although their request is still open: if the app were
            // ended now, they would not be lost.
            QCOMPARE(QJsonDocument::fromJson(stored.readAll()).array().size(), 2);
        }
        // Answers the request that the silent service has been holding back.
        service.answerHeld(200);
        QTRY_COMPARE_WITH_TIMEOUT(queue.pendingCount(), 0, 5000);
        // Delivered: the next run must not send them again.
        QVERIFY(!QFile::exists(queue.storagePath()));
        DeliveryQueue nextRun("[Test]", "test", &format, &m_network, quickPolicy());
        QCOMPARE(nextRun.pendingCount(), 0);
    }

    void anItemWithAFileOfItsOwnIsNeverStoredAndItsFileGoesWhenDelivered()
    {
        QTemporaryFile report;
        // The queue is expected to delete this file, so the temporary file object must not do it.
        report.setAutoRemove(false);
        QVERIFY(report.open());
        report.write("report");
        report.close();
        ListFormat offline;
        offline.url = ContentServer::refusingUrl() + "/collect";
        {
            DeliveryQueue queue("[Test]", "test", &offline, &m_network, quickPolicy());
            queue.enqueue(item(1), report.fileName());
            queue.store();
            // The item's own file already outlasts the run. A stored copy as well would have it
            // sent twice.
            QVERIFY(!QFile::exists(queue.storagePath()));
        }
        // Destroying a queue with the item undelivered must leave the file for a later run.
        QVERIFY(QFile::exists(report.fileName()));
        ServiceFixture service;
        QVERIFY(service.listen());
        ListFormat online;
        online.url = service.baseUrl() + "/collect";
        DeliveryQueue queue("[Test]", "test", &online, &m_network, quickPolicy());
        queue.enqueue(item(1), report.fileName());
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(report.fileName()), 5000);
        QCOMPARE(service.count(), 1);
    }

private:
    // Exists because a queue needs a format to be constructed; init() lends it to one that sends
    // nothing.
    ListFormat m_unused;
};

QTEST_GUILESS_MAIN(TestDelivery)
#include "tst_delivery.moc"
