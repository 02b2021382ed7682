#include "FakeSmtpServer.h"
#include "FormFixture.h"
#include "MailMessage.h"
#include "OutboxSender.h"
#include "SmtpSettings.h"
#include "VerdantaServer.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The body lines that begin with dots exercise SMTP's dot rule: a sender doubles a leading dot and
// the receiver takes one away, so ".a line" travels as "..a line" and "..and two" as "...and two".
// sending() compares the delivered bytes with this constant, so a missed or extra dot on either
// side shows up.
const QByteArray MESSAGE = "From: Verdanta <lists@verdanta.example>\r\n"
                           "To: =?utf-8?B?QWRh?= <ada@example.org>\r\n"
                           "Subject: list\r\n\r\n"
                           "line one\r\n.a line that starts with a dot\r\n..and two\r\nlast\r\n";
} // namespace

class TestSmtp : public QObject
{
    Q_OBJECT
private slots:
    void settings_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("security");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");

        const int none = int(SmtpSettings::Security::None);
        const int startTls = int(SmtpSettings::Security::StartTls);
        QTest::newRow("no host: nothing is sent") << "" << none << ""
                                                  << "" << true;
        QTest::newRow("plain to this machine") << "127.0.0.1" << none << "u"
                                               << "p" << true;
        QTest::newRow("plain to localhost") << "localhost" << none << ""
                                            << "" << true;
        QTest::newRow("plain to another machine: refused") << "mail.example.org" << none << ""
                                                           << "" << false;
        QTest::newRow("STARTTLS to another machine") << "mail.example.org" << startTls << "u"
                                                     << "p" << true;
        QTest::newRow("password without a user: refused") << "mail.example.org" << startTls << ""
                                                          << "p" << false;
    }
    void settings()
    {
        QFETCH(QString, host);
        QFETCH(int, security);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        SmtpSettings smtp;
        smtp.host = host;
        smtp.security = SmtpSettings::Security(security);
        smtp.user = user;
        smtp.password = password;
        QCOMPARE(smtp.check().isEmpty(), accepted);
    }

    // Qt Test calls this before every data row too. Assigning a new QTemporaryDir destroys the
    // previous one, which removes its directory and files.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_outbox = m_dir->filePath("outbox");
        // The tests write their message with a plain QFile, which creates no missing directories,
        // so the outbox must exist first.
        QVERIFY(QDir().mkpath(m_outbox));
        m_smtp = std::make_unique<FakeSmtpServer>();
        QVERIFY(m_smtp->isListening());
    }

    void sending_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("sent");

        QTest::newRow("accepted") << "plain" << true;
        QTest::newRow("accepted with a login") << "login" << true;
        QTest::newRow("recipient refused: kept") << "refuse" << false;
        QTest::newRow("server not there: kept") << "down" << false;
        QTest::newRow("STARTTLS required, not offered: kept, nothing sent in clear") << "starttls" << false;
        QTest::newRow("STARTTLS offered but failing: kept") << "broken tls" << false;
    }
    void sending()
    {
        QFETCH(QString, mode);
        QFETCH(bool, sent);

        QFile file(m_outbox + "/20260101-000000-result-x.eml");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(MESSAGE);
        // Closing flushes the buffered bytes to disk before the sender reads the file. The QFile
        // keeps its name, which the checks below use again.
        file.close();

        SmtpSettings smtp;
        smtp.host = "127.0.0.1";
        smtp.port = m_smtp->serverPort();
        // Both TLS rows ask for STARTTLS in the same way; they differ in offerStartTls below,
        // which decides whether the server announces it.
        smtp.security = mode == "starttls" || mode == "broken tls" ? SmtpSettings::Security::StartTls
                                                                   : SmtpSettings::Security::None;
        // The times fit the 5000 ms wait further down: a 2000 ms timeout ends within it, while a
        // retry after 60000 ms falls outside it and cannot add a second result.
        smtp.timeoutMs = 2000;
        smtp.retryMs = 60000;
        if (mode == "login") {
            smtp.user = "verdanta";
            smtp.password = "s3cret";
        }
        // Port 0 lets the system pick a free port. The listener is destroyed at the end of this
        // block, so the number read from it belongs to a port on which nothing listens any more
        // and the connection fails.
        if (mode == "down") {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
            smtp.port = closed.serverPort();
        }
        m_smtp->refuseRecipients = mode == "refuse";
        m_smtp->offerStartTls = mode == "broken tls";

        OutboxSender sender(m_outbox, "Verdanta <lists@verdanta.example>", smtp);
        // Both spies exist before sendPending(), so a result reported during the call itself is
        // counted as well.
        QSignalSpy done(&sender, &OutboxSender::messageSent);
        QSignalSpy failed(&sender, &OutboxSender::messageFailed);
        sender.sendPending();
        // The sum makes success and failure end the wait alike, so a failing row does not have to
        // run into the timeout.
        QTRY_VERIFY_WITH_TIMEOUT(done.count() + failed.count() == 1, 5000);
        QCOMPARE(done.count(), sent ? 1 : 0);
        // A sent message moves to the sent directory under the same name; a failed one stays where
        // it was. Checking both places catches a copy that leaves the original behind as well as a
        // lost file.
        QCOMPARE(QFile::exists(file.fileName()), !sent);
        QCOMPARE(QFile::exists(m_outbox + "/sent/20260101-000000-result-x.eml"), sent);
        if (!sent) {
            QVERIFY(m_smtp->deliveries.isEmpty());
            // Without the STARTTLS offer the sender must stop before it names a sender or
            // recipient. The commands are also the failure text, so a broken run shows the whole
            // exchange.
            if (mode == "starttls")
                QVERIFY2(!m_smtp->commands.join(' ').contains("MAIL"), m_smtp->commands.join(' ').constData());
            return;
        }
        QCOMPARE(m_smtp->deliveries.size(), 1);
        const FakeSmtpServer::Delivery delivery = m_smtp->deliveries.first();
        QCOMPARE(delivery.from, QByteArray("<lists@verdanta.example>"));
        QCOMPARE(delivery.to, QByteArray("<ada@example.org>"));
        QCOMPARE(delivery.message, MESSAGE);
        // The length is given because the text holds null bytes, at which a plain C string would
        // end: 1 + 8 for "verdanta" + 1 + 6 for "s3cret" makes 16. Without a login the server must
        // have seen no credentials at all.
        QCOMPARE(delivery.auth, mode == "login" ? QByteArray("\0verdanta\0s3cret", 16) : QByteArray());
    }

    void recipientOf_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QString>("recipient");

        QTest::newRow("one line") << QByteArray("From: a@example.org\r\nTo: =?utf-8?B?QWRh?= <ada@example.org>\r\n")
                                  << "ada@example.org";
        QTest::newRow("name folded over lines")
                << QByteArray("To: =?utf-8?B?QWRh?=\r\n =?utf-8?B?QWRh?=\r\n\t=?utf-8?B?QWRh?= <ada@example.org>\r\n"
                              "Subject: x\r\n")
                << "ada@example.org";
        QTest::newRow("name folded, an address on the next field is not taken")
                << QByteArray("To: =?utf-8?B?QWRh?=\r\nCc: <eve@example.org>\r\n") << QString();
        QTest::newRow("no recipient") << QByteArray("From: a@example.org\r\n") << QString();
        QTest::newRow("address that is not valid") << QByteArray("To: <ada example.org>\r\n") << QString();
    }
    void recipientOf()
    {
        QFETCH(QByteArray, head);
        QFETCH(QString, recipient);
        QCOMPARE(OutboxSender::recipientOf(head + "\r\nTo: <body@example.org>\r\n"), recipient);
    }

    // A message whose recipient's name is folded over several lines still
    // goes to the address.
    void longNameIsSentToItsAddress()
    {
        Submission submission;
        submission.id = "x";
        submission.received = QDateTime::currentDateTimeUtc();
        submission.name = QString(255, QChar(0x6728));
        submission.email = "ada@example.org";
        submission.look = QJsonObject {{"name", "Jungle"}};
        QFile file(m_outbox + "/20260101-000000-look-x.eml");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(MailMessage::compose(submission, "Verdanta <lists@verdanta.example>"));
        file.close();

        SmtpSettings smtp;
        smtp.host = "127.0.0.1";
        smtp.port = m_smtp->serverPort();
        smtp.security = SmtpSettings::Security::None;
        smtp.timeoutMs = 2000;
        OutboxSender sender(m_outbox, "Verdanta <lists@verdanta.example>", smtp);
        QSignalSpy done(&sender, &OutboxSender::messageSent);
        sender.sendPending();
        QVERIFY(done.wait(5000));
        QCOMPARE(m_smtp->deliveries.first().to, QByteArray("<ada@example.org>"));
    }

    // A form posted to the server reaches the mail server, and leaves the outbox.
    void submissionIsSentWhenConfigured()
    {
        ServerConfig config;
        // With port 0 the system chooses a free port, so baseUrl() is read only after start() has
        // succeeded.
        config.port = 0;
        config.releasesDir = m_dir->filePath("releases");
        config.storeFile = m_dir->filePath("submissions.sqlite");
        config.outboxDir = m_outbox;
        config.mailFrom = "Verdanta <lists@verdanta.example>";
        config.smtp.host = "127.0.0.1";
        config.smtp.port = m_smtp->serverPort();
        config.smtp.security = SmtpSettings::Security::None;
        VerdantaServer server(config);
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));

        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(server.baseUrl() + "/api-v2/result/"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        QNetworkReply *reply = network.post(request, FormFixture::encode(FormFixture::resultForm()));
        // post() merely starts the request; the exchange goes on while wait() runs the event loop,
        // so the spy can still be set up here.
        QSignalSpy delivered(m_smtp.get(), &FakeSmtpServer::delivered);
        QVERIFY(delivered.wait(10000));
        reply->deleteLater();
        QCOMPARE(m_smtp->deliveries.first().to, QByteArray("<ada@example.org>"));
        QVERIFY(m_smtp->deliveries.first().message.contains("Content-Type: image/jpeg"));
        // The mail server reports the delivery before the sender has necessarily handled the final
        // reply and moved the file, so the outbox is polled instead of checked once.
        QTRY_VERIFY_WITH_TIMEOUT(QDir(m_outbox).entryList({"*.eml"}, QDir::Files).isEmpty(), 3000);
        QCOMPARE(QDir(m_outbox + "/sent").entryList({"*.eml"}, QDir::Files).size(), 1);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_outbox;
    std::unique_ptr<FakeSmtpServer> m_smtp;
};

// No window is opened here, so the tests need an event loop but no display.
QTEST_GUILESS_MAIN(TestSmtp)
#include "tst_smtp.moc"
