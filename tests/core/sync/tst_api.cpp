/*
 * Runs Api's GET, form POST and download calls against a local ContentServer that misbehaves on
 * request, and checks what reaches the callbacks, the disk, the server and the notifier. A fixture
 * gives each data row its own data directory, notifier, server and client. The helpers get(),
 * post() and download() start one asynchronous call, record its callbacks in an Outcome and spin
 * the event loop until the first one arrives, so the tests read like synchronous code. Limits and
 * server behaviour must be set before the helper is called. Two tables skip the network and ask
 * AddressPolicy directly which addresses and redirects it refuses.
 */
#include "sync/Api.h"

#include "sync/AddressPolicy.h"

#include "ContentServer.h"
#include "RecordingNotifier.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <stdexcept>

namespace {
// What one call delivered to its callbacks.
struct Outcome
{
    // Filled by the success callback of get() and post(); it stays empty after a failure, so its
    // presence is the success check.
    std::optional<QJsonObject> answer;
    // Filled by the success callback of download() with the path it was handed.
    std::optional<QString> file;
    QStringList errors;
    // Counts both kinds of callback together, so a value of 1 proves that success and error did
    // not both fire.
    int calls = 0;
};

// toHex() writes lower-case digits, and the "digest in capitals" row of downloads() depends on
// that.
QByteArray md5Hex(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
}

// A file that cannot be opened gives the same empty array as an empty file. The callers compare
// with non-empty content, so both cases fail there.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// Qt Test runs the private slots as tests. A slot with the suffix _data supplies the rows for its
// namesake, and init() and cleanup() run around each row, so limits set in one row do not leak
// into the next.
class TestApi : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // cleanup() leaves the directory alone; assigning a new one here destroys the previous
        // QTemporaryDir, which deletes its files from disk.
        m_dir = std::make_unique<QTemporaryDir>();
        // Set before the Api is built. Relative download destinations are expected to land under
        // this directory, and the tests look for them there.
        qputenv("VERDANTA_DATA_DIR", m_dir->path().toUtf8());
        // The tests compare absolute report counts such as 0 or 1, so a row needs a notifier whose
        // list starts empty.
        m_notifier = RecordingNotifier::install();
        m_server = std::make_unique<ContentServer>();
        // If this fails, Qt Test does not run the test function for the row, so m_api is not used
        // while it is unset.
        QVERIFY(m_server->listen());
        m_api = std::make_unique<Api>(m_server->baseUrl());
        // Short enough that the stalling rows end well inside the 5000 ms that wait() allows.
        // Tests that examine another limit raise it, so that inactivity does not end the transfer
        // first.
        m_api->setTransferTimeout(400);
    }
    void cleanup()
    {
        // The client goes before the server, so the server still exists while the client is torn
        // down.
        m_api.reset();
        m_server.reset();
    }

    void formFieldsReachTheServerUnchanged_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        // In form encoding a bare plus sign decodes to a space, so an unescaped "1+1" would arrive
        // as "1 1".
        QTest::newRow("plus signs") << "rating"
                                    << "1+1 = 2";
        QTest::newRow("ampersand and equals") << "title"
                                              << "Calm & green = happy";
        // Holds a lone percent sign, text that already looks like an escape and an invalid escape.
        // All three must come back as typed, so the percent sign itself has to be escaped, and
        // just once.
        QTest::newRow("percent") << "score"
                                 << "100% natural %20 %zz";
        // Mixes CRLF and LF to show that line endings are not normalised on the way.
        QTest::newRow("line breaks") << "message"
                                     << "first line\r\nsecond line\nthird";
        QTest::newRow("non-ASCII letters") << "name" << QString::fromUtf8("Zoë Müller-Łukasik 植物");
        QTest::newRow("Base64 text") << "image"
                                     << "iVBORw0KGgo+/AAAANSUhEUg+/==";
        // Field names need the same escaping as values: a raw "&" or "=" here would split the
        // name.
        QTest::newRow("reserved characters in the name") << "a&b=c+d%"
                                                         << "x";
        QTest::newRow("empty value") << "email"
                                     << "";
    }
    void formFieldsReachTheServerUnchanged()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        // The second field shows where the first one ends. Unescaped, "title=Calm & green =
        // happy&after=last" would split at its ampersands into three fields, and the size check
        // below would see 3 instead of 2.
        const Api::FormFields fields {{name, value}, {"after", "last"}};
        Outcome outcome = post(fields);
        // Guards the dereferences below and prints the collected errors if the call failed.
        QVERIFY2(outcome.answer, qPrintable(outcome.errors.join(';')));
        QCOMPARE(outcome.answer->value("contentType").toString(), QStringLiteral("application/x-www-form-urlencoded"));
        // The echo holds name and value pairs in an array rather than an object, which keeps their
        // order visible.
        const QJsonArray received = outcome.answer->value("fields").toArray();
        QCOMPARE(received.size(), 2);
        QCOMPARE(received.at(0).toArray().at(0).toString(), name);
        QCOMPARE(received.at(0).toArray().at(1).toString(), value);
        QCOMPARE(received.at(1).toArray().at(1).toString(), QStringLiteral("last"));
        // Nothing but unreserved characters travels unencoded.
        static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._~%=&-]*$"));
        // The plus sign is missing from the pattern, so a space has to travel as %20 and a literal
        // plus as %2B. The pattern accepts a stray percent sign, "=" or "&"; the round trip above
        // covers their correct use.
        QVERIFY(plain.match(outcome.answer->value("raw").toString()).hasMatch());
    }

    void envelopes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error"); // empty: success
        QTest::newRow("only status ok is a success") << QByteArray(R"({"status":"ok"})") << "";
        QTest::newRow("payload beside the envelope") << QByteArray(R"({"status":"ok","database":false})") << "";
        // The status is compared with case, so "OK" counts as a refusal and the message beside it
        // becomes the error.
        QTest::newRow("status OK is a failure") << QByteArray(R"({"status":"OK","message":"Shouting"})") << "Shouting";
        QTest::newRow("server refusal message")
                << QByteArray(R"({"status":"error","message":"Invalid e-mail address"})") << "Invalid e-mail address";
        QTest::newRow("no status") << QByteArray(R"({"message":"Who knows"})") << "Who knows";
        QTest::newRow("not JSON") << QByteArray("<html>Bad gateway</html>") << "The server answer is not JSON";
        // Valid JSON is not enough: the top level must be an object, even when the array holds a
        // successful envelope.
        QTest::newRow("JSON array") << QByteArray(R"([{"status":"ok"}])") << "The server answer is not a JSON object.";
    }
    void envelopes()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        m_server->serveBytes("/api-v2/thing/", body);
        const Outcome outcome = get("/api-v2/thing/");
        QCOMPARE(outcome.calls, 1);
        if (error.isEmpty()) {
            QVERIFY(outcome.answer);
            // The callback gets the whole object, including "status"; the envelope is not stripped
            // from the payload.
            QCOMPARE(*outcome.answer, QJsonDocument::fromJson(body).object());
            QVERIFY(m_notifier->reports.isEmpty());
        } else {
            QVERIFY(!outcome.answer);
            // value(0) gives an empty string when no error was recorded, which fails the check
            // instead of asserting on an empty list. Comparing the start leaves room for detail
            // after the expected text.
            QVERIFY2(outcome.errors.value(0).startsWith(error), qPrintable(outcome.errors.value(0)));
            // A failure is reported to the notifier once, in addition to the error callback; the
            // success branch expects no report.
            QCOMPARE(m_notifier->reports.size(), 1);
        }
    }

    void httpErrorWithAMessageShowsTheServersText()
    {
        // Status 503 alone would lead to a generic transport message. The JSON body carries a
        // readable one, and that text must win.
        m_server->serveJson("/api-v2/result/", {{"status", "error"}, {"message", "Try again later"}}, 503);
        const Outcome outcome = get("/api-v2/result/");
        QCOMPARE(outcome.errors, QStringList({"Try again later"}));
    }

    void transportFailures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("refused connection") << "refused";
        QTest::newRow("server never answers") << "stall";
        QTest::newRow("answer cut short") << "truncate";
    }
    // The served body is a valid "ok" envelope, so a stall or a cut must be noticed by the
    // transport. The expected text ends in a number that depends on the kind of failure, so only
    // its start is compared.
    void transportFailures()
    {
        QFETCH(QString, kind);
        if (kind == "refused")
            m_api = std::make_unique<Api>(ContentServer::refusingUrl());
        else
            m_server->serveBytes("/api-v2/thing/", R"({"status":"ok","padding":"0123456789"})",
                                 kind == "stall" ? ContentServer::Behaviour::Stall
                                                 : ContentServer::Behaviour::Truncate);
        // The refused row has just replaced the client from init(), and with it the time-out set
        // there.
        m_api->setTransferTimeout(400);
        const Outcome outcome = get("/api-v2/thing/");
        QCOMPARE(outcome.calls, 1);
        QCOMPARE(outcome.errors.size(), 1);
        QVERIFY2(outcome.errors.first().startsWith("Oops, something went wrong. #"),
                 qPrintable(outcome.errors.first()));
        // Zero is QNetworkReply::NoError, so "#0" would mean that the failure was reported without
        // its cause.
        QVERIFY(outcome.errors.first() != QStringLiteral("Oops, something went wrong. #0"));
        QCOMPARE(m_notifier->reports.size(), 1);
    }

    void oversizeAnswerFailsWithoutBeingRead()
    {
        // The body below is a well-formed success of 64 KiB plus its envelope, sixteen times this
        // cap, so size is the one reason to refuse it.
        m_api->setMaxAnswerSize(4096);
        m_server->serveBytes("/api-v2/thing/", "{\"status\":\"ok\",\"x\":\"" + QByteArray(64 * 1024, 'a') + "\"}");
        const Outcome outcome = get("/api-v2/thing/");
        QCOMPARE(outcome.errors, QStringList({"The server answer is too large."}));
    }

    // The network stack may not read a huge answer into memory ahead of the
    // cap: what the server could hand over stays near the cap, not the 100 MB.
    void hugeAnswerIsNotReadAheadOfTheCap()
    {
        // With the 400 ms from init(), a pause in a large transfer could end it as a time-out
        // before the size cap is reached. No cap is set here, so the client's default applies.
        m_api->setTransferTimeout(5000);
        m_server->serveBytes("/api-v2/thing/", "{\"status\":\"ok\",\"x\":\"" + QByteArray(4 * 1024 * 1024, 'a'),
                             ContentServer::Behaviour::Endless);
        const Outcome outcome = get("/api-v2/thing/");
        QCOMPARE(outcome.errors, QStringList({"The server answer is too large."}));
        // The cap, the read buffer, and what the kernel's socket buffers hold.
        QVERIFY2(m_server->bytesSent("/api-v2/thing/") < 24 * 1024 * 1024,
                 qPrintable(QString::number(m_server->bytesSent("/api-v2/thing/"))));
    }

    // A trickle fast enough for the pace floor still ends at the deadline.
    void postEndsAtItsDeadline()
    {
        m_api->setTransferTimeout(5000);
        // One byte in 5000 ms is a pace the trickle easily keeps. With the inactivity time-out
        // just as long, the 300 ms deadline is the first limit to be reached.
        m_api->setThroughputFloor(1, 5000);
        m_api->setDeadline(300);
        m_server->serveBytes("/api-v2/slow/", "{\"status\":\"ok\",\"x\":\"" + QByteArray(4096, 'a') + "\"}",
                             ContentServer::Behaviour::Trickle);
        Outcome outcome;
        // Written out because the post() helper is tied to the echo endpoint.
        m_api->post(
                "/api-v2/slow/", {{"name", "Ada"}},
                [&outcome](const QJsonObject &a) {
                    outcome.answer = a;
                    ++outcome.calls;
                },
                [&outcome](const QString &e) {
                    outcome.errors << e;
                    ++outcome.calls;
                });
        wait(outcome);
        // The deadline is reported with the same error as an inactivity time-out, so the text
        // cannot tell them apart; the long limits above do.
        QCOMPARE(outcome.errors, QStringList({Api::transportError(QNetworkReply::TimeoutError)}));
        QCOMPARE(outcome.calls, 1);
    }

    void idempotencyKeyIsSentAsAHeader_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("with a key") << QByteArray("5b8a7c1e-6a52-4f0e-9d6c-1f2e3d4c5b6a");
        QTest::newRow("without") << QByteArray();
    }
    void idempotencyKeyIsSentAsAHeader()
    {
        QFETCH(QByteArray, key);
        Outcome outcome;
        // postEncoded() takes a body that is already form-encoded, and the key as its last
        // argument.
        m_api->postEncoded(
                "/api-v2/echo/", "name=Ada",
                [&outcome](const QJsonObject &a) {
                    outcome.answer = a;
                    ++outcome.calls;
                },
                [&outcome](const QString &e) {
                    outcome.errors << e;
                    ++outcome.calls;
                },
                key);
        wait(outcome);
        QVERIFY(outcome.answer);
        // A member missing from the answer also reads as an empty string, which is what the row
        // without a key expects.
        QCOMPARE(outcome.answer->value("idempotencyKey").toString().toLatin1(), key);
    }

    // An exception must not travel through Qt's event loop, so Api has to catch what the callback
    // throws. It then calls the error callback with the exception's text and reports it like
    // another failure.
    void throwingSuccessCallbackEndsInTheErrorCallback()
    {
        m_server->serveBytes("/api-v2/thing/", R"({"status":"ok"})");
        QStringList order;
        bool done = false;
        m_api->get(
                "/api-v2/thing/",
                [&order](const QJsonObject &) {
                    order << "success";
                    throw std::runtime_error("caller broke");
                },
                [&](const QString &message) {
                    order << "error:" + message;
                    // Set in the error callback alone, so the wait below does not end when the
                    // success callback has merely started.
                    done = true;
                });
        QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
        QCOMPARE(order, QStringList({"success", "error:caller broke"}));
        QCOMPARE(m_notifier->reports.size(), 1);
    }

    // This address can be refused without any network traffic, which makes it the case where an
    // immediate callback would be easiest. Callers may rely on download() returning first, for
    // example to finish their own set-up.
    void callbacksNeverRunInsideTheCall()
    {
        bool called = false;
        m_api->download(
                "not a url", "x.bin", "00", [&](const QString &) { called = true; },
                [&](const QString &) { called = true; });
        QVERIFY(!called);
        // Also keeps the local flag alive until the callback, which holds a reference to it, has
        // run.
        QTRY_VERIFY_WITH_TIMEOUT(called, 2000);
    }

    // Each row serves `served` for a destination that holds "old content".
    void downloads_data()
    {
        QTest::addColumn<QString>("behaviour");
        QTest::addColumn<QString>("hashForm");
        QTest::addColumn<QString>("error"); // empty: stored
        QTest::newRow("digest matches: replaced") << "normal"
                                                  << "lower"
                                                  << "";
        // The digest is compared as text with case, so the right digest in capitals is still a
        // mismatch.
        QTest::newRow("digest in capitals: kept") << "normal"
                                                  << "upper"
                                                  << "The file hashes don't match.";
        QTest::newRow("digest differs: kept") << "normal"
                                              << "wrong"
                                              << "The file hashes don't match.";
        // An empty digest does not switch the check off: the download fails and the old file
        // stays.
        QTest::newRow("no digest given: kept") << "normal"
                                               << "empty"
                                               << "The file hashes don't match.";
        QTest::newRow("connection cut: kept") << "truncate"
                                              << "lower"
                                              << "Oops, something went wrong. #";
        QTest::newRow("stalls mid-body: kept") << "stall"
                                               << "lower"
                                               << "Oops, something went wrong. #";
        QTest::newRow("not found: kept") << "missing"
                                         << "lower"
                                         << "Oops, something went wrong. #";
    }
    // Starts with an existing file, so a failed download must leave the old content in place
    // rather than a partial or missing file. Success must replace it completely and return its
    // absolute path, although a relative one was passed in.
    void downloads()
    {
        QFETCH(QString, behaviour);
        QFETCH(QString, hashForm);
        QFETCH(QString, error);
        const QByteArray served = randomBytes(300 * 1024);
        const QString dest = QDir(m_dir->path()).filePath("content/database.sqlite");
        QDir().mkpath(QFileInfo(dest).absolutePath());
        {
            QFile old(dest);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old content");
        }
        // For "missing" nothing is registered under the path, so the server has no file to give.
        if (behaviour != "missing") {
            const ContentServer::Behaviour b = behaviour == "truncate" ? ContentServer::Behaviour::Truncate
                                               : behaviour == "stall"  ? ContentServer::Behaviour::StallMidBody
                                                                       : ContentServer::Behaviour::Normal;
            m_server->serveBytes("/files/db.sqlite", served, b);
        }
        // Taken from the complete body even when the server cuts it, so the "truncate" and "stall"
        // rows fail for the transfer and not for a wrong expected digest.
        QString hash = QString::fromLatin1(md5Hex(served));
        if (hashForm == "upper")
            hash = hash.toUpper();
        else if (hashForm == "wrong")
            hash = QString::fromLatin1(md5Hex("something else"));
        else if (hashForm == "empty")
            hash.clear();

        const Outcome outcome = download(m_server->url("/files/db.sqlite"), "content/database.sqlite", hash);
        QCOMPARE(outcome.calls, 1);
        if (error.isEmpty()) {
            QCOMPARE(outcome.file, std::optional<QString>(dest));
            QCOMPARE(readAll(dest), served);
            QVERIFY(m_notifier->reports.isEmpty());
        } else {
            QVERIFY2(outcome.errors.value(0).startsWith(error), qPrintable(outcome.errors.value(0)));
            QCOMPARE(readAll(dest), QByteArray("old content"));
            QCOMPARE(m_notifier->reports.size(), 1);
        }
        // No temporary file is left beside the destination.
        QCOMPARE(QDir(QFileInfo(dest).absolutePath()).entryList(QDir::Files), QStringList({"database.sqlite"}));
    }

    // Every transfer ends at its first limit, and the error names that limit.
    void transferLimits_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");
        QTest::newRow("answer trickled byte by byte") << "trickled answer"
                                                      << "The transfer stalled: less than 1024 bytes in 500 ms.";
        QTest::newRow("download trickled byte by byte") << "trickled download"
                                                        << "The transfer stalled: less than 1024 bytes in 500 ms.";
        QTest::newRow("download that never ends") << "endless download"
                                                  << "The transfer is larger than its ceiling of 65536 bytes.";
        // This kind starts with neither "trickled" nor "endless", so the body is sent normally. At
        // 200 KiB plus its envelope it is over the 65536 byte ceiling.
        QTest::newRow("download announced over its ceiling")
                << "large download"
                << "The transfer is larger than its ceiling of 65536 bytes.";
        // An answer is bounded by setMaxAnswerSize() and a download by its maxBytes argument,
        // hence the different texts for the same 64 KiB.
        QTest::newRow("answer that never ends") << "endless answer"
                                                << "The server answer is too large.";
    }
    void transferLimits()
    {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        // The inactivity time-out alone would never end a trickle.
        m_api->setTransferTimeout(5000);
        // The pace floor: at least 1024 bytes in every 500 ms. The expected messages repeat both
        // numbers, so change them together.
        m_api->setThroughputFloor(1024, 500);
        m_api->setMaxAnswerSize(64 * 1024);
        const bool trickled = kind.startsWith("trickled");
        // A trickled body is small, so that only its pace can end it.
        const QByteArray body =
                "{\"status\":\"ok\",\"padding\":\"" + QByteArray(trickled ? 4096 : 200 * 1024, 'p') + "\"}";
        ContentServer::Behaviour behaviour = ContentServer::Behaviour::Normal;
        if (trickled)
            behaviour = ContentServer::Behaviour::Trickle;
        else if (kind.startsWith("endless"))
            behaviour = ContentServer::Behaviour::Endless;
        m_server->serveBytes("/files/body", body, behaviour);
        // The end of the kind picks the call: "trickled answer" goes through get(), "trickled
        // download" through download() with a 64 KiB ceiling. A trickled body is 4096 + 28 = 4124
        // bytes, far below either size limit.
        const Outcome outcome = kind.endsWith("answer") ? get("/files/body")
                                                        : download(m_server->url("/files/body"), "body.bin",
                                                                   QString::fromLatin1(md5Hex(body)), 64 * 1024);
        // The error names the limit that ended the transfer, not the time-out.
        QCOMPARE(outcome.errors, QStringList({error}));
        // An aborted download must not leave its partial data under the destination name. For the
        // answer rows this holds trivially.
        QVERIFY(!QFile::exists(QDir(m_dir->path()).filePath("body.bin")));
        QCOMPARE(m_notifier->reports.size(), 1);
    }

    void addressesOfDownloads_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("http beside http") << "http://api.example"
                                          << "http://cdn.example/db.sqlite" << true;
        QTest::newRow("https beside http") << "http://api.example"
                                           << "https://cdn.example/db.sqlite" << true;
        QTest::newRow("https beside https") << "https://api.example"
                                            << "https://cdn.example/db.sqlite" << true;
        // QUrl lower-cases the scheme while parsing, so capitals make no difference to the rule.
        QTest::newRow("scheme in capitals") << "https://api.example"
                                            << "HTTPS://cdn.example/db.sqlite" << true;
        QTest::newRow("plain http beside https") << "https://api.example"
                                                 << "http://cdn.example/db.sqlite" << false;
        QTest::newRow("file") << "http://api.example"
                              << "file:///etc/passwd" << false;
        QTest::newRow("data") << "http://api.example"
                              << "data:application/octet-stream;base64,AAAA" << false;
        QTest::newRow("ftp") << "http://api.example"
                             << "ftp://cdn.example/db.sqlite" << false;
        QTest::newRow("qrc") << "http://api.example"
                             << "qrc:/assets/database.sqlite" << false;
        // A download address must be complete; it is not resolved against the API's base, unlike
        // the relative redirect target in redirectedDownloads().
        QTest::newRow("relative") << "http://api.example"
                                  << "/files/db.sqlite" << false;
        QTest::newRow("no host") << "http://api.example"
                                 << "http:///db.sqlite" << false;
        QTest::newRow("empty") << "http://api.example"
                               << "" << false;
    }
    void addressesOfDownloads()
    {
        QFETCH(QString, base);
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        // downloadRefusal() returns the reason for a refusal, so an empty string means allowed.
        QCOMPARE(AddressPolicy::downloadRefusal(QUrl(base), QUrl(url)).isEmpty(), allowed);
    }

    // The rule as the client applies it: a plain-http address is not fetched
    // for an API reached over https.
    void downloadAddressFollowsTheApisScheme_data()
    {
        QTest::addColumn<QString>("apiScheme");
        QTest::addColumn<bool>("stored");
        QTest::newRow("http API, http file") << "http" << true;
        QTest::newRow("https API, http file: refused") << "https" << false;
    }
    void downloadAddressFollowsTheApisScheme()
    {
        QFETCH(QString, apiScheme);
        QFETCH(bool, stored);
        m_api = std::make_unique<Api>(apiScheme + "://127.0.0.1:" + m_server->baseUrl().section(':', -1));
        m_server->serveBytes("/files/x", "abc");
        const Outcome outcome = download(m_server->url("/files/x"), "x.bin", QString::fromLatin1(md5Hex("abc")));
        QCOMPARE(outcome.file.has_value(), stored);
        // Zero hits show that the refusal comes before a request is sent, not after the file has
        // been fetched.
        QCOMPARE(m_server->hits("/files/x"), stored ? 1 : 0);
        if (!stored)
            QVERIFY2(outcome.errors.value(0).startsWith("Refused the download address"),
                     qPrintable(outcome.errors.value(0)));
    }

    // The rows spell out the rule: an https target is accepted from either scheme, a plain http
    // target only from plain http on the same host, whatever the port. Other schemes are refused.
    void redirects_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("http, same host") << "http://a.example/x"
                                         << "http://a.example/y" << true;
        QTest::newRow("http, same host, other port") << "http://a.example/x"
                                                     << "http://a.example:8080/y" << true;
        QTest::newRow("http to https elsewhere") << "http://a.example/x"
                                                 << "https://b.example/y" << true;
        QTest::newRow("https to https elsewhere") << "https://a.example/x"
                                                  << "https://b.example/y" << true;
        QTest::newRow("http to another host") << "http://a.example/x"
                                              << "http://b.example/y" << false;
        QTest::newRow("https down to http, same host") << "https://a.example/x"
                                                       << "http://a.example/y" << false;
        QTest::newRow("to file") << "http://a.example/x"
                                 << "file:///etc/passwd" << false;
        QTest::newRow("to data") << "https://a.example/x"
                                 << "data:,hello" << false;
    }
    void redirects()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, allowed);
        QCOMPARE(AddressPolicy::redirectRefusal(QUrl(from), QUrl(to)).isEmpty(), allowed);
    }

    // Redirects on the wire: followed only where the policy allows.
    void redirectedDownloads_data()
    {
        QTest::addColumn<QString>("location"); // "{base}" is the fixture's address
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("error"); // how the refusal starts; the network layer turns down some itself
        QTest::newRow("same host") << "{base}/files/real" << true << "";
        QTest::newRow("relative") << "/files/real" << true << "";
        // "localhost" leads to the same server and port, but the policy compares host names, so it
        // counts as another host. The file could be fetched, and the policy is what stops it.
        QTest::newRow("another host over plain http")
                << "http://localhost:{port}/files/real" << false
                << "Refused a redirect (plain http is not followed to another host)";
        QTest::newRow("a local file") << "file:///etc/hostname" << false << "";
        // Decodes to "real bytes", the very content whose digest the test passes, so the digest
        // check would not catch it if this redirect were followed.
        QTest::newRow("a data address") << "data:application/octet-stream,real%20bytes" << false << "";
    }
    void redirectedDownloads()
    {
        QFETCH(QString, location);
        QFETCH(bool, stored);
        QFETCH(QString, error);
        m_server->serveBytes("/files/real", "real bytes");
        const QString port = m_server->baseUrl().section(':', -1);
        m_server->serveRedirect("/files/moved",
                                QString(location).replace("{base}", m_server->baseUrl()).replace("{port}", port));
        const Outcome outcome =
                download(m_server->url("/files/moved"), "moved.bin", QString::fromLatin1(md5Hex("real bytes")));
        QCOMPARE(outcome.calls, 1);
        QCOMPARE(outcome.file.has_value(), stored);
        // An empty expected text matches any start, so the second condition still demands some
        // message in the rows where the network layer words it.
        if (!stored)
            QVERIFY2(outcome.errors.value(0).startsWith(error) && !outcome.errors.value(0).isEmpty(),
                     qPrintable(outcome.errors.value(0)));
        // The final target is fetched once when the redirect is followed and not at all when it is
        // refused.
        QCOMPARE(m_server->hits("/files/real"), stored ? 1 : 0);
    }

    void downloadOutsidePrivateStorageIsRefused_data()
    {
        QTest::addColumn<QString>("dest");
        QTest::newRow("climbing") << "../escaped.bin";
        QTest::newRow("absolute") << "/tmp/escaped.bin";
    }
    void downloadOutsidePrivateStorageIsRefused()
    {
        QFETCH(QString, dest);
        m_server->serveBytes("/files/x", "abc");
        // Source and digest are both valid, which leaves the destination as the one thing wrong.
        const Outcome outcome = download(m_server->url("/files/x"), dest, QString::fromLatin1(md5Hex("abc")));
        QCOMPARE(outcome.errors.size(), 1);
        QVERIFY(!QFile::exists(QDir(m_dir->path()).filePath("../escaped.bin")));
        QVERIFY(!QFile::exists("/tmp/escaped.bin"));
    }

private:
    // The fixed seed gives the same bytes on every run. The buffer is filled in whole 32-bit
    // words, so size must be a multiple of 4 or the last bytes stay uninitialised; the 300 KiB
    // used here are 76800 words.
    static QByteArray randomBytes(int size)
    {
        QByteArray data(size, Qt::Uninitialized);
        QRandomGenerator random(7);
        random.fillRange(reinterpret_cast<quint32 *>(data.data()), size / 4);
        return data;
    }

    // The lambdas write into the local outcome by reference, so it has to stay in place until
    // wait() has seen a callback.
    Outcome get(const QString &endpoint)
    {
        Outcome outcome;
        m_api->get(
                endpoint,
                [&outcome](const QJsonObject &a) {
                    outcome.answer = a;
                    ++outcome.calls;
                },
                [&outcome](const QString &e) {
                    outcome.errors << e;
                    ++outcome.calls;
                });
        wait(outcome);
        return outcome;
    }
    // Posts to the echo endpoint, whose answer describes the request: "contentType", "raw" and
    // "fields" are what the form test reads.
    Outcome post(const Api::FormFields &fields)
    {
        Outcome outcome;
        m_api->post(
                "/api-v2/echo/", fields,
                [&outcome](const QJsonObject &a) {
                    outcome.answer = a;
                    ++outcome.calls;
                },
                [&outcome](const QString &e) {
                    outcome.errors << e;
                    ++outcome.calls;
                });
        wait(outcome);
        return outcome;
    }
    // The default ceiling keeps maxBytes out of the way for tests that are not about size.
    Outcome download(const QString &source, const QString &dest, const QString &hash,
                     qint64 maxBytes = Api::DEFAULT_MAX_DOWNLOAD_BYTES)
    {
        Outcome outcome;
        m_api->download(
                source, dest, hash,
                [&outcome](const QString &f) {
                    outcome.file = f;
                    ++outcome.calls;
                },
                [&outcome](const QString &e) {
                    outcome.errors << e;
                    ++outcome.calls;
                },
                maxBytes);
        wait(outcome);
        return outcome;
    }
    // Spins the event loop, which the client and server need to make progress, until a callback
    // has run. On a time-out the macro marks the test as failed and returns from this function
    // only, so the caller continues with calls still at 0.
    static void wait(const Outcome &outcome)
    {
        QTRY_VERIFY_WITH_TIMEOUT(outcome.calls > 0, 5000);
        // A second callback would come right after the first.
        QCoreApplication::processEvents();
    }

    // Declared first and therefore destroyed last, after the server and the client.
    std::unique_ptr<QTemporaryDir> m_dir;
    // A plain pointer that the fixture reads but does not delete.
    RecordingNotifier *m_notifier = nullptr;
    std::unique_ptr<ContentServer> m_server;
    std::unique_ptr<Api> m_api;
};

// Creates a QCoreApplication, which supplies the event loop without needing a display.
QTEST_GUILESS_MAIN(TestApi)
#include "tst_api.moc"
