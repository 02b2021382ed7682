/*
 * Starts a real server on the loopback address and drives it over sockets, checking status lines,
 * headers, bodies, stored submissions and mail files against what was published. The releases are
 * published once for the whole run and shared by the tests, while the submission store, the outbox
 * and the server are made anew for every test row. Tests that need other limits copy the running
 * server's settings, change a few and start a server of their own. Tests that add a release to the
 * shared folder remove it again before they end, because other tests count on 200 being the
 * newest.
 */
#include "CatalogueFolder.h"
#include "FormFixture.h"
#include "MimeReader.h"
#include "Publisher.h"
#include "RawHttp.h"
#include "ReleaseLibrary.h"
#include "SubmissionStore.h"
#include "VerdantaServer.h"
#include "debug/Debugger.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A body that is not a JSON object yields an empty object, so the lookups that follow find nothing
// and the comparison fails instead of crashing.
QJsonObject jsonOf(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object();
}

// Each line in the extra headers must bring its own line end, since the blank line that closes the
// head follows them directly. The target goes out without any escaping, so the climbing paths of
// the bad-input rows reach the server exactly as they are spelled.
QByteArray get(const QString &target, const QByteArray &extraHeaders = {}, const QByteArray &method = "GET")
{
    return method + ' ' + target.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extraHeaders + "\r\n";
}

// The length is counted from the encoded bytes, so the head matches the body whatever type is
// passed. It has no place for extra headers; tests that need some build the request by hand.
QByteArray post(const QString &path, const QByteArray &body,
                const QByteArray &type = "application/x-www-form-urlencoded")
{
    return "POST " + path.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + type +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// Lower-case hex, the spelling the manifest and the mail reader are compared with.
QString md5(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}
} // namespace

// Qt Test first runs initTestCase(), then for each test its _data function, and after that init(),
// the test and cleanup() once per row. A _data function may therefore use the published releases,
// but finds no running server.
class TestServer : public QObject
{
    Q_OBJECT
private slots:
    // Publishes the same source folder twice with a change in between, so that the newest release
    // has a predecessor and offers both an archive of all pictures and one of the changed
    // pictures. If a check in here fails, Qt Test runs none of the tests.
    void initTestCase()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        CatalogueFolder source(m_dir->filePath("source"));
        QVERIFY(source.write());
        m_releases = m_dir->filePath("releases");
        QVERIFY(Publisher::publish({source.dir(), {}, m_releases}).published);
        // The fern carries the same stamp as the new version, which makes it the changed object
        // between the two releases. The info rows take 100 for the earlier release and 200 for
        // this one.
        source.setVersion("200");
        source.setUpdated("plant:fern", "200");
        QVERIFY(source.write());
        QVERIFY(Publisher::publish({source.dir(), {}, m_releases}).published);
        // Kept as the source of expected sizes and hashes, so that no test has to hard-code them.
        m_newest = *ReleaseLibrary(m_releases).newest();
    }

    // A new folder for each row means the store starts with no submissions and the outbox with no
    // messages, so tests can compare absolute counts.
    void init()
    {
        m_work = std::make_unique<QTemporaryDir>();
        ServerConfig config;
        // Port 0 lets the system choose a free port, so the real one has to be read back after the
        // start.
        config.port = 0;
        config.releasesDir = m_releases;
        config.storeFile = m_work->filePath("submissions.sqlite");
        config.outboxDir = m_work->filePath("outbox");
        config.mailFrom = "Verdanta <lists@verdanta.example>";
        config.shareLink = "https://verdanta.example/";
        config.shareAppId = "1234";
        // Short, so that the rows expecting 408 end quickly, yet long enough for an ordinary
        // request over loopback.
        config.limits.requestTimeoutMs = 400;
        config.limits.keepAliveMs = 3000;
        // connectionCapRefusesTheRest() opens exactly this many sockets; change both together.
        config.limits.maxConnections = 8;
        m_server = std::make_unique<VerdantaServer>(config);
        QString error;
        QVERIFY2(m_server->start(&error), qPrintable(error));
        m_port = m_server->port();
        // Done after the start, so a refusal found in the log later belongs to the current row.
        Debugger::clear();
    }
    // Runs after a failed test too. The server must be gone before the next init() replaces the
    // work folder, because that deletes the store file and the outbox the server uses.
    void cleanup() { m_server.reset(); }

    // The path holds the data version in use, then the shipped version, the downloaded version and
    // the app's label. Below 200 the database is offered. The small archive is enough only when
    // the download is newer than the shipped data and at least as new as release 100: 150/100,150
    // gets it, while 150/150,120 gets every picture.
    void info_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("archive"); // "" none, else the file the answer names
        QTest::addColumn<bool>("database");

        QTest::newRow("older than the previous release: every picture")
                << "/api-v2/info/50/50,0,1.0.0" << 200 << "assets-full.zip" << true;
        QTest::newRow("downloaded the previous release: changed pictures")
                << "/api-v2/info/100/50,100,1.0.0" << 200 << "assets.zip" << true;
        QTest::newRow("downloaded between releases: changed pictures")
                << "/api-v2/info/150/100,150,1.0.0" << 200 << "assets.zip" << true;
        // Its storage may hold no pictures, but the app looks there for every stamped object.
        QTest::newRow("previous release as shipped: every picture")
                << "/api-v2/info/100/100,0,1.0.0" << 200 << "assets-full.zip" << true;
        QTest::newRow("download no newer than the shipped one: every picture")
                << "/api-v2/info/100/100,100,1.0.0" << 200 << "assets-full.zip" << true;
        QTest::newRow("shipped newer than its old download: every picture")
                << "/api-v2/info/150/150,120,1.0.0" << 200 << "assets-full.zip" << true;
        QTest::newRow("on the newest release: nothing") << "/api-v2/info/200/100,200,1.0.0" << 200 << "" << false;
        QTest::newRow("newer than every release: nothing") << "/api-v2/info/300/300,0,1.0.0" << 200 << "" << false;
        // The trailing comma still makes three values, so an empty label is accepted, unlike the
        // row further down with only two values.
        QTest::newRow("empty version label") << "/api-v2/info/200/200,0," << 200 << "" << false;
        // A negative number is valid input and counts as older than every release, so the full
        // download is offered instead of an error.
        QTest::newRow("negative version (not-a-number on the device)")
                << "/api-v2/info/0/-1,0,1.0.0" << 200 << "assets-full.zip" << true;
        QTest::newRow("letters for a version") << "/api-v2/info/abc/1,2,3" << 400 << "" << false;
        QTest::newRow("two values after the slash") << "/api-v2/info/1/1,2" << 400 << "" << false;
        // 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit number can hold. It
        // must be refused, not wrapped round to 0, which would look like a very old version.
        QTest::newRow("version beyond 32 bits") << "/api-v2/info/4294967296/1,1,1.0" << 400 << "" << false;
        QTest::newRow("label of 10,000 characters")
                << "/api-v2/info/1/1,1," + QString(10000, 'x') << 400 << "" << false;
        QTest::newRow("extra segment") << "/api-v2/info/1/1,1,1.0/more" << 400 << "" << false;
    }
    // Refused rows need a JSON error with a message and stop there. For the others, the presence
    // of each member is checked as well as its content, since a missing member is how the server
    // says there is nothing to fetch.
    void info()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QString, archive);
        QFETCH(bool, database);

        const RawHttp::Answer answer = RawHttp::exchange(m_port, get(path));
        QCOMPARE(answer.status, status);
        QVERIFY(answer.headers.value("content-type").startsWith("application/json"));
        const QJsonObject envelope = jsonOf(answer.body);
        if (status != 200) {
            QCOMPARE(envelope.value("status").toString(), QStringLiteral("error"));
            QVERIFY(!envelope.value("message").toString().isEmpty());
            return;
        }
        QCOMPARE(envelope.value("status").toString(), QStringLiteral("ok"));
        QCOMPARE(envelope.contains("database"), database);
        QCOMPARE(envelope.contains("assets"), !archive.isEmpty());
        // Whatever version the device has, the addresses point into the newest release, never into
        // one between.
        const QString base = m_server->filesUrl() + "/200/";
        if (database) {
            QCOMPARE(envelope["database"]["file"].toString(), base + "database.sqlite");
            QCOMPARE(envelope["database"]["hash"].toString(), m_newest.database.md5);
        }
        if (!archive.isEmpty()) {
            QCOMPARE(envelope["assets"]["file"].toString(), base + archive);
            // The two archives have different manifest entries, so the hash must be taken from the
            // one the row names; a correct address with the other archive's hash would fail here.
            const auto listed = archive == "assets.zip" ? m_newest.changedImages : m_newest.allImages;
            QCOMPARE(envelope["assets"]["hash"].toString(), listed->md5);
        }
    }

    // Only the addresses handed out change with this setting. The second server runs beside the
    // one from init() and is asked over its own port, not through the public address.
    void publicFilesAddressIsASetting()
    {
        ServerConfig config = m_server->config();
        config.filesUrl = "https://cdn.example/verdanta";
        VerdantaServer behindCdn(config);
        QString error;
        QVERIFY2(behindCdn.start(&error), qPrintable(error));
        // Version 100 is behind the newest release, so the answer is sure to carry a database
        // address to look at.
        const QJsonObject envelope = jsonOf(RawHttp::exchange(behindCdn.port(), get("/api-v2/info/100/100,0,1")).body);
        QCOMPARE(envelope["database"]["file"].toString(),
                 QStringLiteral("https://cdn.example/verdanta/200/database.sqlite"));

        // The app takes only http and https addresses.
        for (const char *bad : {"ftp://cdn.example/x", "https://cdn.example/x/", "https://cdn.example/x?y=1", "cdn"}) {
            // The four addresses fail for a wrong scheme, a trailing slash, a query and a missing
            // scheme. File addresses are made by appending a slash, the version and the name, so a
            // trailing slash would be doubled and a query would end up in the middle.
            config.filesUrl = bad;
            VerdantaServer refused(config);
            QVERIFY2(!refused.start(&error), qPrintable(bad));
        }
    }

    // Sizes and the tag come from the manifest read in initTestCase(), because no server exists
    // yet when the rows are built.
    void files_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("headers");
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("first"); // expected slice of the file; -1: no body
        QTest::addColumn<qint64>("length");

        const QString file = "/files/200/assets-full.zip";
        const qint64 size = m_newest.allImages->size;
        // The ETag is the file's MD5 inside double quotes. The quotes are part of the value and
        // must be there in If-None-Match too, or the two would not match.
        const QByteArray tag = '"' + m_newest.allImages->md5.toLatin1() + '"';
        QTest::newRow("whole file") << file << QByteArray("GET") << QByteArray() << 200 << 0LL << size;
        // Both ends of a byte range count, so 0-9 is ten bytes.
        QTest::newRow("first ten bytes") << file << QByteArray("GET") << QByteArray("Range: bytes=0-9\r\n") << 206
                                         << 0LL << 10LL;
        QTest::newRow("open-ended range")
                << file << QByteArray("GET") << QByteArray("Range: bytes=100-\r\n") << 206 << 100LL << size - 100;
        // A range without a start counts from the end: -5 begins at size - 5 and runs to the last
        // byte.
        QTest::newRow("last five bytes") << file << QByteArray("GET") << QByteArray("Range: bytes=-5\r\n") << 206
                                         << size - 5 << 5LL;
        // Offsets start at 0, so the last valid one is size - 1 and a range starting at size holds
        // no byte at all.
        QTest::newRow("range past the end")
                << file << QByteArray("GET") << "Range: bytes=" + QByteArray::number(size) + "-\r\n"
                << 416 << -1LL << 0LL;
        // A request for more than one range is answered as if it had none, with 200 and the
        // complete file, so no multipart answer is expected.
        QTest::newRow("several ranges: whole file")
                << file << QByteArray("GET") << QByteArray("Range: bytes=0-1,4-5\r\n") << 200 << 0LL << size;
        QTest::newRow("matching ETag: not modified") << file << QByteArray("GET") << "If-None-Match: " + tag + "\r\n"
                                                     << 304 << -1LL << 0LL;
        QTest::newRow("other ETag: whole file")
                << file << QByteArray("GET") << QByteArray("If-None-Match: \"x\"\r\n") << 200 << 0LL << size;
        // The client holds part of another version. Sending it ten bytes of the present file would
        // mix the two, so the range is dropped and the file sent from the start.
        QTest::newRow("If-Range of another version: whole file")
                << file << QByteArray("GET") << QByteArray("Range: bytes=0-9\r\nIf-Range: \"old\"\r\n") << 200 << 0LL
                << size;
        QTest::newRow("HEAD: headers only") << file << QByteArray("HEAD") << QByteArray() << 200 << -1LL << 0LL;
        // The explicit length of 0 makes this a complete request, so the method is what gets
        // refused and not a missing body length.
        QTest::newRow("POST: not allowed")
                << file << QByteArray("POST") << QByteArray("Content-Length: 0\r\n") << 405 << -1LL << 0LL;
        QTest::newRow("manifest is not served")
                << "/files/200/manifest.json" << QByteArray("GET") << QByteArray() << 404 << -1LL << 0LL;
        QTest::newRow("unknown release") << "/files/999/database.sqlite" << QByteArray("GET") << QByteArray() << 404
                                         << -1LL << 0LL;
        // A folder name that is not a release version must be answered like an unknown release, so
        // half-published files cannot be fetched.
        QTest::newRow("staging folder is not served")
                << "/files/.publish-x/database.sqlite" << QByteArray("GET") << QByteArray() << 404 << -1LL << 0LL;
    }
    // The expected bytes are cut from the file on disk, so the answer is compared with the real
    // content and not with the manifest alone.
    void files()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, headers);
        QFETCH(int, status);
        QFETCH(qint64, first);
        QFETCH(qint64, length);

        QFile file(m_releases + "/200/assets-full.zip");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        const RawHttp::Answer answer = RawHttp::exchange(m_port, get(target, headers, method));
        QCOMPARE(answer.status, status);
        // The tag goes with 304 as well, although that answer has no body, so the client can keep
        // using it.
        if (status == 200 || status == 206 || status == 304)
            QCOMPARE(answer.headers.value("etag"), '"' + m_newest.allImages->md5.toLatin1() + '"');
        // HEAD must announce the length of the whole file even though no byte of it follows.
        if (method == "HEAD")
            QCOMPARE(answer.headers.value("content-length").toLongLong(), content.size());
        // With no range to report, the header gives a star and the full size, from which a client
        // can work out a valid range.
        if (status == 416)
            QCOMPARE(answer.headers.value("content-range"), "bytes */" + QByteArray::number(content.size()));
        // The 304 and HEAD rows must have an empty body. Rows with an error status may carry a
        // short error text, which is not compared.
        if (first < 0) {
            QVERIFY(answer.body.isEmpty() || status >= 400);
            return;
        }
        QCOMPARE(answer.headers.value("content-length").toLongLong(), length);
        QCOMPARE(answer.body, content.mid(first, length));
        // The last offset is included, hence the minus one: ten bytes from 0 are reported as 0-9,
        // and the last five bytes as size - 5 to size - 1.
        if (status == 206) {
            QCOMPARE(
                    answer.headers.value("content-range"),
                    QStringLiteral("bytes %1-%2/%3").arg(first).arg(first + length - 1).arg(content.size()).toLatin1());
        }
    }

    // Several requests on one connection, sent at once, come back in order.
    void pipelinedRequestsAnsweredInOrder()
    {
        QTcpSocket socket;
        QByteArray received;
        connect(&socket, &QTcpSocket::readyRead, this, [&] { received += socket.readAll(); });
        socket.connectToHost(QHostAddress::LocalHost, m_port);
        QVERIFY(socket.waitForConnected(2000));
        // All three requests go out in a single write, so the later ones are already waiting while
        // the first is handled. Their answers differ in status, 200, 206 and 404, which lets the
        // order be read from the received bytes.
        socket.write(get("/api-v2/info/300/300,0,1") + get("/files/200/database.sqlite", "Range: bytes=0-5\r\n") +
                     get("/nowhere"));
        // Three status lines alone do not mean the last body is complete, so the end of the 404
        // text is awaited too. That text can only be last if the answers come in order.
        QTRY_VERIFY_WITH_TIMEOUT(received.count("HTTP/1.1 ") == 3 && received.endsWith("not found\n"), 5000);
        RawHttp::Answer first;
        QVERIFY(RawHttp::parse(received, &first));
        QCOMPARE(first.status, 200);
        // Checked before the positions are compared, because a missing 206 would give position -1
        // and pass as being first.
        QVERIFY(received.contains("HTTP/1.1 206 "));
        QVERIFY(received.indexOf("HTTP/1.1 206 ") < received.indexOf("HTTP/1.1 404 "));
        // An SQLite file begins with its format name, whose first six letters are exactly the
        // bytes 0-5 asked for.
        QVERIFY(received.contains("SQLite"));
    }

    // A file far larger than any buffer arrives whole and intact.
    void streamsALargeFile()
    {
        // The server is already running when this release appears, so the test passes only if a
        // release added later is found without a restart.
        const QString folder = m_releases + "/300";
        QVERIFY(QDir().mkpath(folder));
        QFile big(folder + "/database.sqlite");
        QVERIFY(big.open(QIODevice::WriteOnly));
        // Each 1 MiB block is filled with a letter of its own, from a to x. A lost, repeated or
        // swapped block therefore changes the hash, which a file of equal bytes would not show for
        // a swap.
        QByteArray block(1024 * 1024, Qt::Uninitialized);
        for (int i = 0; i < 24; ++i) {
            block.fill(char('a' + i));
            big.write(block);
        }
        big.close();
        ReleaseManifest manifest;
        manifest.version = 300;
        manifest.since = 200;
        // Describes the file as it is on disk, so it must come after the close, when all blocks
        // have been written out.
        manifest.database = *ReleaseFile::describe(folder, "database.sqlite");
        QString error;
        QVERIFY(manifest.write(folder, &error));
        // Removes the release on every way out from here, including the early return of a failed
        // check. The folder is shared, and a release 300 left behind would upset the tests that
        // expect 200 to be the newest.
        const auto removeRelease = qScopeGuard([&] { QDir(folder).removeRecursively(); });

        QNetworkAccessManager network;
        QNetworkReply *reply = network.get(QNetworkRequest(QUrl(m_server->filesUrl() + "/300/database.sqlite")));
        QCryptographicHash hash(QCryptographicHash::Md5);
        qint64 received = 0;
        // The hash is built piece by piece as data arrives, so the client never holds the whole
        // file.
        connect(reply, &QNetworkReply::readyRead, this, [&] {
            const QByteArray bytes = reply->readAll();
            received += bytes.size();
            hash.addData(bytes);
        });
        // Set up before the event loop runs again, so the signal cannot be missed.
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(30000));
        hash.addData(reply->readAll());
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(received, 24LL * 1024 * 1024);
        QCOMPARE(QString::fromLatin1(hash.result().toHex()), manifest.database.md5);
        reply->deleteLater();
    }

    // A client that asks for a large file and then stops reading is cut, and
    // its place is free again.
    void clientThatStopsReadingIsCut()
    {
        const QString folder = m_releases + "/300";
        QVERIFY(QDir().mkpath(folder));
        // In place before the file is made, so a failure in any later step still cleans up.
        const auto removeRelease = qScopeGuard([&] { QDir(folder).removeRecursively(); });
        QFile big(folder + "/database.sqlite");
        QVERIFY(big.open(QIODevice::WriteOnly));
        // Sets the length without writing data. 64 MiB is far more than the socket buffers on both
        // sides take up, so the server cannot get rid of it all while the client does not read.
        QVERIFY(big.resize(64 * 1024 * 1024));
        big.close();
        ReleaseManifest manifest;
        manifest.version = 300;
        manifest.since = 200;
        manifest.database = *ReleaseFile::describe(folder, "database.sqlite");
        QString error;
        QVERIFY(manifest.write(folder, &error));

        // Must exist before the request is sent, or the refusal could go by unseen.
        QSignalSpy refused(m_server.get(), &VerdantaServer::requestRefused);
        QTcpSocket stalled;
        // Once 4096 bytes lie unread, the socket stops taking data from the system. Nothing here
        // ever reads them, so the system's buffers fill as well and the server's sending comes to
        // a halt.
        stalled.setReadBufferSize(4096);
        stalled.connectToHost(QHostAddress::LocalHost, m_port);
        QVERIFY(stalled.waitForConnected(2000));
        stalled.write(get("/files/300/database.sqlite"));
        // The client's own full buffer hides the close from it; the server's side tells.
        QVERIFY(refused.wait(10000));
        QCOMPARE(refused.count(), 1);
        // The first argument of the signal is the status, so a client that does not read is
        // reported as a timeout like one that does not write.
        QCOMPARE(refused.first().at(0).toInt(), 408);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->openConnections(), 0, 2000);
    }

    void forms_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("lineBreaks"); // Base64 with line breaks, as some encoders write it

        QTest::newRow("look form") << "/api-v2/look/" << false << false;
        QTest::newRow("result form") << "/api-v2/result/" << true << false;
        QTest::newRow("result form, Base64 in lines") << "/api-v2/result/" << true << true;
    }
    // Follows one form all the way: the JSON answer, the stored row and the message in the outbox,
    // whose text and pictures are read back and compared with what was sent.
    void forms()
    {
        QFETCH(QString, path);
        QFETCH(bool, result);
        QFETCH(bool, lineBreaks);

        FormFixture::Fields fields = result ? FormFixture::resultForm() : FormFixture::lookForm();
        if (lineBreaks) {
            QByteArray lines = FormFixture::jpeg().toBase64();
            // Breaks the text after every 76 characters. The step is 78 because each inserted
            // break adds two characters: the first goes in at 76, the next line starts at 78 and
            // ends at 154. The size is read again on each turn since the text grows.
            for (qsizetype i = 76; i < lines.size(); i += 78)
                lines.insert(i, "\r\n");
            FormFixture::set(&fields, "image", QString::fromLatin1(lines));
        }
        // Posted the way the app posts: a Qt client, URL-encoded fields.
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(m_server->baseUrl() + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        QNetworkReply *reply = network.post(request, FormFixture::encode(fields));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(10000));
        const QJsonObject envelope = jsonOf(reply->readAll());
        reply->deleteLater();
        QCOMPARE(envelope.value("status").toString(), QStringLiteral("ok"));
        // All five members must be present as strings, even when empty; a missing one is not a
        // string and fails by name.
        const QJsonObject share = envelope.value("share").toObject();
        for (const char *member : {"title", "description", "link", "app_id", "redirect"})
            QVERIFY2(share.value(QLatin1String(member)).isString(), member);
        QCOMPARE(share.value("title").toString(),
                 result ? QStringLiteral("Green haven") : QStringLiteral("My Jungle look"));
        QCOMPARE(share.value("link").toString(), QStringLiteral("https://verdanta.example/"));
        QCOMPARE(share.value("app_id").toString(), QStringLiteral("1234"));

        // Counted without waiting, so the row must be stored and the message written by the time
        // the answer has arrived.
        QCOMPARE(m_server->store().count(), 1);
        const QStringList messages = QDir(m_work->filePath("outbox")).entryList({"*.eml"}, QDir::Files);
        QCOMPARE(messages.size(), 1);
        const QJsonObject mime = MimeReader::read(m_work->filePath("outbox/" + messages.first()));
        QVERIFY2(!mime.contains("error"), qPrintable(mime.value("error").toString()));
        // A message can be readable and still malformed, so the reader's count of defects must be
        // zero as well.
        QCOMPARE(mime.value("defects").toInt(), 0);
        QCOMPARE(mime.value("to").toString(),
                 result ? QStringLiteral("Ada Lovelace <ada@example.org>") : QStringLiteral("Ada <ada@example.org>"));
        const QJsonArray parts = mime.value("parts").toArray();
        // The result form's message has the text and two pictures, the look form's just the text.
        QCOMPARE(parts.size(), result ? 3 : 1);
        QCOMPARE(parts.at(0)["type"].toString(), QStringLiteral("text/html"));
        const QString html = parts.at(0)["text"].toString();
        // The form's plant name contains markup. It has to reach the message as escaped text,
        // since left as it is it would become part of the HTML.
        QVERIFY2(html.contains("Fern &lt;b&gt;") && !html.contains("Fern <b>"), qPrintable(html));
        QVERIFY(html.contains("Monstera"));
        if (result) {
            QCOMPARE(parts.at(1)["type"].toString(), QStringLiteral("image/jpeg"));
            // The hashes prove that the pictures pass through byte for byte and are not encoded
            // again. The row with line breaks expects the same hash, as the breaks are not part of
            // the data.
            QCOMPARE(parts.at(1)["md5"].toString(), md5(FormFixture::jpeg()));
            QCOMPARE(parts.at(2)["type"].toString(), QStringLiteral("image/png"));
            QCOMPARE(parts.at(2)["md5"].toString(), md5(FormFixture::png()));
        }
    }

    // A form resent with its key is stored and mailed once and answered as
    // the first time; forms without a key, or with keys of their own, are
    // each taken. A key belongs to its form's route.
    void idempotentForms_data()
    {
        // The three lists work side by side: request i uses keys[i] and paths[i], so both lists
        // need the same length.
        QTest::addColumn<QStringList>("keys"); // one request each; "-" sends no key
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<bool>("together"); // all written at the same moment
        QTest::addColumn<int>("stored");

        const QString look = "/api-v2/look/";
        const QString result = "/api-v2/result/";
        QTest::newRow("same key twice") << QStringList {"k-1", "k-1"} << QStringList {result, result} << false << 1;
        // Here the repeat may arrive before the first has been answered, so it cannot rely on a
        // finished answer being there to look up.
        QTest::newRow("same key twice at once")
                << QStringList {"k-1", "k-1"} << QStringList {result, result} << true << 1;
        QTest::newRow("same key three times at once, look form")
                << QStringList {"k-1", "k-1", "k-1"} << QStringList {look, look, look} << true << 1;
        QTest::newRow("no key") << QStringList {"-", "-"} << QStringList {look, look} << false << 2;
        QTest::newRow("no key at once") << QStringList {"-", "-"} << QStringList {result, result} << true << 2;
        QTest::newRow("different keys") << QStringList {"k-1", "k-2"} << QStringList {result, result} << true << 2;
        // The same key goes to two routes and both forms are stored, which shows that the key
        // alone does not identify a repeat.
        QTest::newRow("one key on both forms")
                << QStringList {"k-1", "k-1"} << QStringList {look, result} << false << 2;
    }
    void idempotentForms()
    {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, paths);
        QFETCH(bool, together);
        QFETCH(int, stored);

        QList<QByteArray> requests;
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const bool result = paths.at(i).contains("result");
            const QByteArray body = FormFixture::encode(result ? FormFixture::resultForm() : FormFixture::lookForm());
            // Without a key the whole header line is left out. An empty header would be a
            // different case, and one the server refuses.
            const QByteArray key =
                    keys.at(i) == "-" ? QByteArray() : "Idempotency-Key: " + keys.at(i).toLatin1() + "\r\n";
            requests << "POST " + paths.at(i).toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + key +
                                "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                                QByteArray::number(body.size()) + "\r\n\r\n" + body;
        }
        QList<RawHttp::Answer> answers;
        if (together) {
            // When sent one by one, each request has its complete answer before the next one
            // leaves; sent together, they compete with each other.
            answers = RawHttp::exchangeTogether(m_port, requests);
        } else {
            for (const QByteArray &request : std::as_const(requests))
                answers << RawHttp::exchange(m_port, request);
        }
        for (const RawHttp::Answer &answer : std::as_const(answers)) {
            QCOMPARE(answer.status, 200);
            QCOMPARE(jsonOf(answer.body).value("status").toString(), QStringLiteral("ok"));
        }
        // A repeat gets the first answer, byte for byte.
        for (qsizetype i = 1; i < keys.size(); ++i) {
            // Comparing with the first request is enough, because in every row that repeats a key
            // the first request already carries it.
            if (keys.at(i) == keys.at(0) && keys.at(i) != "-" && paths.at(i) == paths.at(0))
                QCOMPARE(answers.at(i).body, answers.at(0).body);
        }
        // Rows and messages are both counted, so a repeat that is stored once but mailed twice
        // would still fail.
        QCOMPARE(m_server->store().count(), stored);
        QCOMPARE(QDir(m_work->filePath("outbox")).entryList({"*.eml"}, QDir::Files).size(), stored);
    }

    // An unusable key is an error and is not ignored. Taking the form as if it had no key would
    // store it again on each resend, which the client meant to prevent.
    void unusableKeyIsRefused_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("129 characters") << QByteArray(129, 'k');
        QTest::newRow("a blank inside") << QByteArray("k 1");
    }
    void unusableKeyIsRefused()
    {
        QFETCH(QByteArray, key);
        const QByteArray body = FormFixture::encode(FormFixture::lookForm());
        const RawHttp::Answer answer = RawHttp::exchange(
                m_port, "POST /api-v2/look/ HTTP/1.1\r\nHost: 127.0.0.1\r\nIdempotency-Key: " + key +
                                "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                                QByteArray::number(body.size()) + "\r\n\r\n" + body);
        QCOMPARE(answer.status, 400);
        QCOMPARE(m_server->store().count(), 0);
    }

    // Each row is a complete raw request with the status it must get. The requests are valid apart
    // from one point wherever possible, so that the status speaks for that point.
    void badInputs_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");

        // Starts from a valid form and replaces one field, so nothing but that field can be the
        // reason for the refusal.
        const auto resultWith = [](const QString &name, const QString &value) {
            FormFixture::Fields fields = FormFixture::resultForm();
            FormFixture::set(&fields, name, value);
            return post("/api-v2/result/", FormFixture::encode(fields));
        };
        QTest::newRow("climbing path") << get("/files/../200/manifest.json") << 400;
        QTest::newRow("climbing path, escaped separator") << get("/files/200/..%2fmanifest.json") << 400;
        QTest::newRow("climbing path, escaped dots") << get("/files/%2e%2e/%2e%2e/etc/passwd") << 400;
        QTest::newRow("climbing path, backslashes") << get("/files/200\\..\\manifest.json") << 400;
        QTest::newRow("climbing info path") << get("/api-v2/info/../../files/200/manifest.json") << 400;
        QTest::newRow("version label of 10,000 characters") << get("/api-v2/info/1/1,1," + QString(10000, '9')) << 400;
        // The body is just 400,000 bytes, far below the limit for bodies, so it is the number of
        // fields that has to be refused.
        QTest::newRow("form of 100,000 fields") << post("/api-v2/result/", QByteArray("a=1&").repeated(100000)) << 400;
        // The Base64 itself is valid here, so the refusal must come from looking at the decoded
        // bytes.
        QTest::newRow("picture that decodes to garbage")
                << resultWith("image", QString::fromLatin1(QByteArray(3000, '\x7f').toBase64())) << 400;
        QTest::newRow("JPEG that stops after its header")
                << resultWith("image", QString::fromLatin1(FormFixture::jpeg().left(200).toBase64())) << 400;
        // The header claims 2.5 thousand million pixels in very few bytes. It must be judged by
        // the size it states, before memory for the picture is set aside.
        QTest::newRow("picture header of 50,000 x 50,000")
                << resultWith("rating", QString::fromLatin1(FormFixture::pngHeader(50000, 50000).toBase64())) << 400;
        QTest::newRow("PNG where a JPEG belongs")
                << resultWith("image", QString::fromLatin1(FormFixture::png().toBase64())) << 400;
        QTest::newRow("not Base64") << resultWith("rating", "%%%not base64%%%") << 400;
        // A line break inside the name would end the mail header and let the rest count as a
        // header of its own, here adding a recipient.
        QTest::newRow("name with a header break") << resultWith("name", "Ada\r\nBcc: everyone@example.org") << 400;
        QTest::newRow("name of 256 characters") << resultWith("name", QString(256, 'a')) << 400;
        QTest::newRow("address without an at sign") << resultWith("email", "ada.example.org") << 400;
        QTest::newRow("plants that are not JSON") << resultWith("plants", "[{\"name\": ") << 400;
        QTest::newRow("rating without wellbeing") << resultWith("result", "{\"airQuality\": 0.5}") << 400;
        QTest::newRow("form sent as JSON") << post("/api-v2/look/", "{}", "application/json") << 415;
        // 20971521 is 20 x 1024 x 1024 plus one. Only six bytes of the body are sent, so the
        // answer has to come from the announced length and not from counting what arrives.
        QTest::newRow("body over 20 MiB announced")
                << QByteArray("POST /api-v2/result/ HTTP/1.1\r\nHost: x\r\nContent-Type: "
                              "application/x-www-form-urlencoded\r\n"
                              "Content-Length: 20971521\r\n\r\nname=a")
                << 413;
        // A chunked body gives no length in advance, and the limits on bodies depend on one, so
        // the server asks for it with 411.
        QTest::newRow("chunked body") << QByteArray("POST /api-v2/look/ HTTP/1.1\r\nHost: x\r\n"
                                                    "Transfer-Encoding: chunked\r\n\r\n5\r\nname=\r\n0\r\n\r\n")
                                      << 411;
        QTest::newRow("stalls after its headers")
                << QByteArray("POST /api-v2/look/ HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\nname=") << 408;
        // The closing blank line is missing, so the server keeps waiting for more headers until
        // the request timeout ends it.
        QTest::newRow("head that never ends") << QByteArray("GET /api-v2/info/1/1,1,1 HTTP/1.1\r\nHost: x\r\n") << 408;
        QTest::newRow("head of 100,000 header bytes")
                << "GET / HTTP/1.1\r\nX-Padding: " + QByteArray(100000, 'p') + "\r\n\r\n"
                << 431;
        QTest::newRow("not HTTP") << QByteArray("HELLO\r\n\r\n") << 400;
        QTest::newRow("request ended by bare LF")
                << QByteArray("GET /api-v2/info/1/1,1,1 HTTP/1.1\nHost: x\n\n") << 400;
        QTest::newRow("one header line ended by bare LF")
                << QByteArray("GET /api-v2/info/1/1,1,1 HTTP/1.1\r\nHost: x\nX-A: b\r\n\r\n") << 400;
        // The same target with a Host header is answered with 200 elsewhere in these tests, so the
        // missing header is the sole reason.
        QTest::newRow("HTTP/1.1 without Host") << QByteArray("GET /api-v2/info/300/300,0,1 HTTP/1.1\r\n\r\n") << 400;
        // The name is placed inside a JSON field. A line break in it travels as an escape and
        // turns into a real break only once the JSON is parsed, so the check has to look at the
        // parsed name.
        const auto lookWith = [](const QString &name) {
            FormFixture::Fields fields = FormFixture::lookForm();
            FormFixture::set(
                    &fields, "look",
                    QString::fromUtf8(QJsonDocument(QJsonObject {{"id", 1}, {"name", name}, {"description", "d"}})
                                              .toJson(QJsonDocument::Compact)));
            return post("/api-v2/look/", FormFixture::encode(fields));
        };
        QTest::newRow("look name of 1 MB") << lookWith(QString(1000000, 'J')) << 400;
        QTest::newRow("look name of 256 characters") << lookWith(QString(256, 'J')) << 400;
        QTest::newRow("look name with a header break") << lookWith("Jungle\r\nBcc: everyone@example.org") << 400;
        QTest::newRow("empty look name") << lookWith("") << 400;
        // Larger than the app sends at its largest device (2732 x 2048).
        QImage huge(8192, 3662, QImage::Format_Mono);
        // One bit per pixel keeps this cheap: about 30 million pixels take under 4 MB here and
        // shrink to little as a PNG, while the largest device has about 5.6 million.
        huge.fill(0);
        QByteArray hugePng;
        QBuffer hugeBuffer(&hugePng);
        hugeBuffer.open(QIODevice::WriteOnly);
        huge.save(&hugeBuffer, "PNG");
        QTest::newRow("rating of 8192 x 3662") << resultWith("rating", QString::fromLatin1(hugePng.toBase64())) << 400;
        // Has only 44,800 pixels, so a limit on the pixel count would let it through; it is the
        // width of 2800 against the largest 2732 that must be refused.
        QImage wide(2800, 16, QImage::Format_RGB32);
        wide.fill(Qt::darkGreen);
        QByteArray wideJpeg;
        QBuffer wideBuffer(&wideJpeg);
        wideBuffer.open(QIODevice::WriteOnly);
        wide.save(&wideBuffer, "JPG");
        QTest::newRow("screenshot wider than any device")
                << resultWith("image", QString::fromLatin1(wideJpeg.toBase64())) << 400;
    }
    void badInputs()
    {
        QFETCH(QByteArray, request);
        QFETCH(int, status);

        QSignalSpy refused(m_server.get(), &VerdantaServer::requestRefused);
        const RawHttp::Answer answer = RawHttp::exchange(m_port, request);
        QCOMPARE(answer.status, status);
        // Not every refusal has a JSON body, so the error format is checked just where the answer
        // says it is JSON.
        if (answer.headers.value("content-type").startsWith("application/json")) {
            QCOMPARE(jsonOf(answer.body).value("status").toString(), QStringLiteral("error"));
            QVERIFY(!jsonOf(answer.body).value("message").toString().isEmpty());
        }
        // Logged, nothing written, and the server keeps serving others.
        QCOMPARE(refused.count(), 1);
        QVERIFY2(Debugger::html().contains("[Server] Refused"), qPrintable(Debugger::html()));
        QCOMPARE(m_server->store().count(), 0);
        QVERIFY(QDir(m_work->filePath("outbox")).entryList(QDir::Files).isEmpty());
        // A new request right after the bad one shows that the server still works and the bad
        // input left nothing behind that blocks it.
        QCOMPARE(RawHttp::exchange(m_port, get("/api-v2/info/300/300,0,1")).status, 200);
    }

    // One client stalling in the middle of its request holds up nobody else.
    void stalledClientDoesNotHoldUpOthers()
    {
        QTcpSocket stalled;
        QByteArray stalledAnswer;
        connect(&stalled, &QTcpSocket::readyRead, this, [&] { stalledAnswer += stalled.readAll(); });
        stalled.connectToHost(QHostAddress::LocalHost, m_port);
        QVERIFY(stalled.waitForConnected(2000));
        // Announces 1000 bytes and sends five, so the server has to go on waiting for the rest of
        // the body.
        stalled.write("POST /api-v2/look/ HTTP/1.1\r\nHost: x\r\nContent-Length: 1000\r\n\r\nname=");
        // Makes sure the server has taken the stalled connection before the other client asks;
        // otherwise the two might not overlap at all.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->openConnections(), 1, 2000);
        QCOMPARE(RawHttp::exchange(m_port, get("/api-v2/info/300/300,0,1")).status, 200);
        // Still no answer means the other client was served while this one was stalled, not after
        // it had timed out.
        QVERIFY(stalledAnswer.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(stalledAnswer.startsWith("HTTP/1.1 408 "), 5000);
    }

    void connectionCapRefusesTheRest()
    {
        QSignalSpy refused(m_server.get(), &VerdantaServer::requestRefused);
        std::vector<std::unique_ptr<QTcpSocket>> open;
        for (int i = 0; i < 8; ++i) {
            open.push_back(std::make_unique<QTcpSocket>());
            open.back()->connectToHost(QHostAddress::LocalHost, m_port);
            QVERIFY(open.back()->waitForConnected(2000));
        }
        // A connect can succeed on the client's side while the connection is still queued and not
        // yet taken by the server. Waiting for the server's own count makes sure all places are in
        // use before one more is tried.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->openConnections(), 8, 2000);
        const RawHttp::Answer busy = RawHttp::exchange(m_port, get("/api-v2/info/300/300,0,1"));
        QCOMPARE(busy.status, 503);
        QCOMPARE(refused.count(), 1);
        // Destroying the sockets closes them, and the places must become free again without any
        // request having been sent on them.
        open.clear();
        QTRY_COMPARE_WITH_TIMEOUT(m_server->openConnections(), 0, 2000);
        QCOMPARE(RawHttp::exchange(m_port, get("/api-v2/info/300/300,0,1")).status, 200);
    }

    // Idle kept-alive connections do not hold a place for ever.
    void idleConnectionsAreClosed()
    {
        // The second server uses the same store file and outbox, so the first is shut down
        // beforehand.
        m_server.reset();
        // Built from scratch, without mail sender or share settings, so the start also shows that
        // these are optional.
        ServerConfig config;
        config.port = 0;
        config.releasesDir = m_releases;
        config.storeFile = m_work->filePath("submissions.sqlite");
        config.outboxDir = m_work->filePath("outbox");
        config.limits.keepAliveMs = 200;
        VerdantaServer server(config);
        QString error;
        QVERIFY(server.start(&error));
        QTcpSocket idle;
        QSignalSpy gone(&idle, &QTcpSocket::disconnected);
        idle.connectToHost(QHostAddress::LocalHost, server.port());
        QVERIFY(idle.waitForConnected(2000));
        // The client sends nothing and does not close, so the disconnect can only come from the
        // server.
        QVERIFY(gone.wait(3000));
        QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, 2000);
    }

    // A body must keep up a running rate once its grace has passed: a trickle
    // is cut long before the overall deadline its length would allow.
    void bodyBelowTheRateFloorIsCut_data()
    {
        QTest::addColumn<int>("bytesPerTick"); // every 20 ms
        QTest::addColumn<bool>("cut");
        // One byte every 20 ms is 50 bytes a second, far below the floor of 2000.
        QTest::newRow("one byte at a time") << 1 << true;
        // 400 bytes every 20 ms are 20,000 a second, ten times the floor. The 16,000 bytes then
        // need 40 ticks, about 800 ms, which is longer than grace and window together, so the rate
        // really is measured, and the form must still be accepted.
        QTest::newRow("steadily above the floor") << 400 << false;
    }
    void bodyBelowTheRateFloorIsCut()
    {
        QFETCH(int, bytesPerTick);
        QFETCH(bool, cut);
        ServerConfig config = m_server->config();
        config.limits.requestTimeoutMs = 1000;
        config.limits.minBodyBytesPerSecond = 2000;
        config.limits.bodyRateWindowMs = 300;
        config.limits.bodyRateGraceMs = 100;
        // The new server is created before the old one is destroyed, and started after that.
        // m_port still holds the old server's port, so from here on the port must be asked of the
        // new server.
        m_server = std::make_unique<VerdantaServer>(config);
        QString error;
        QVERIFY2(m_server->start(&error), qPrintable(error));

        // An extra field pads the form to 16,000 bytes. It leaves the form valid, and at the floor
        // rate a body of this length would be allowed about 8 seconds.
        QByteArray body = FormFixture::encode(FormFixture::lookForm()) + "&pad=";
        body += QByteArray(16000 - body.size(), 'p');
        QTcpSocket client;
        QByteArray received;
        connect(&client, &QTcpSocket::readyRead, this, [&] { received += client.readAll(); });
        client.connectToHost(QHostAddress::LocalHost, m_server->port());
        QVERIFY(client.waitForConnected(2000));
        client.write("POST /api-v2/look/ HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                     "Content-Length: " +
                     QByteArray::number(body.size()) + "\r\n\r\n");
        qsizetype sent = 0;
        QTimer pace;
        // Stops when everything is sent or the server has closed the connection, so nothing is
        // written to a closed socket.
        connect(&pace, &QTimer::timeout, this, [&] {
            if (sent < body.size() && client.state() == QAbstractSocket::ConnectedState) {
                client.write(body.mid(sent, bytesPerTick));
                sent += bytesPerTick;
            }
        });
        pace.start(20);
        // Waits for the end of the answer's head, which is enough to read the status in both rows.
        QTRY_VERIFY_WITH_TIMEOUT(received.contains("\r\n\r\n"), 5000);
        QCOMPARE(received.startsWith("HTTP/1.1 408 "), cut);
        if (cut)
            QVERIFY(sent < 1000);
        else
            QVERIFY2(received.startsWith("HTTP/1.1 200 "), received.constData());
    }

    // A connection that never says anything gets no more than a request
    // would, not the long keep-alive time of one that has been served.
    void idleNewConnectionClosedAtTheRequestTimeout()
    {
        // The keep-alive time of 60 seconds is far longer than the 5 seconds waited below, so a
        // close within them must come from the request timeout of 200 ms.
        ServerConfig config = m_server->config();
        config.limits.requestTimeoutMs = 200;
        config.limits.keepAliveMs = 60000;
        m_server = std::make_unique<VerdantaServer>(config);
        QString error;
        QVERIFY2(m_server->start(&error), qPrintable(error));
        QTcpSocket idle;
        QSignalSpy gone(&idle, &QTcpSocket::disconnected);
        idle.connectToHost(QHostAddress::LocalHost, m_server->port());
        QVERIFY(idle.waitForConnected(2000));
        QVERIFY(gone.wait(5000));
        QTRY_COMPARE_WITH_TIMEOUT(m_server->openConnections(), 0, 2000);
    }

    // One client cannot take every place: beyond its own cap it gets 503.
    void connectionCapPerClient()
    {
        ServerConfig config = m_server->config();
        // The overall cap stays at 8, so refusing the fourth connection can only be due to this
        // one. All sockets come from the same address and count as one client.
        config.limits.maxConnectionsPerClient = 3;
        m_server = std::make_unique<VerdantaServer>(config);
        QString error;
        QVERIFY2(m_server->start(&error), qPrintable(error));
        std::vector<std::unique_ptr<QTcpSocket>> open;
        for (int i = 0; i < 3; ++i) {
            open.push_back(std::make_unique<QTcpSocket>());
            open.back()->connectToHost(QHostAddress::LocalHost, m_server->port());
            QVERIFY(open.back()->waitForConnected(2000));
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_server->openConnections(), 3, 2000);
        const RawHttp::Answer busy = RawHttp::exchange(m_server->port(), get("/api-v2/info/300/300,0,1"));
        QCOMPARE(busy.status, 503);
        // The header tells the client to try again after a second, since the refusal is temporary.
        QCOMPARE(busy.headers.value("retry-after"), QByteArray("1"));
        // Closing a single connection must free exactly one place, which the next request then
        // uses.
        open.pop_back();
        QTRY_COMPARE_WITH_TIMEOUT(m_server->openConnections(), 2, 2000);
        QCOMPARE(RawHttp::exchange(m_server->port(), get("/api-v2/info/300/300,0,1")).status, 200);
    }

    // Bodies held in memory share one budget: a body that does not fit is
    // refused at once with 503, others are still served, and a body's share
    // comes back when its connection goes.
    void bodiesShareOneMemoryBudget()
    {
        ServerConfig config = m_server->config();
        // Room for one body of 800,000 bytes but not for two: 1,600,000 against 1,048,576.
        config.limits.maxBufferedBodyBytes = 1024 * 1024;
        // Longer than the other steps should take, so the first body is not cut, and its share not
        // given back, before the second has been tried.
        config.limits.requestTimeoutMs = 5000;
        m_server = std::make_unique<VerdantaServer>(config);
        QString error;
        QVERIFY2(m_server->start(&error), qPrintable(error));
        const QByteArray head = "POST /api-v2/result/ HTTP/1.1\r\nHost: x\r\n"
                                "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 800000\r\n\r\n";
        auto holding = std::make_unique<QTcpSocket>();
        holding->connectToHost(QHostAddress::LocalHost, m_server->port());
        QVERIFY(holding->waitForConnected(2000));
        holding->write(head + "name=");
        // Five bytes have been sent, yet the count shows the full 800,000: the share is taken by
        // announced length as soon as the head is read. That is why a body which cannot fit is
        // refused before it is transferred.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->bufferedBodyBytes(), 800000LL, 2000);

        QSignalSpy refused(m_server.get(), &VerdantaServer::requestRefused);
        const RawHttp::Answer over = RawHttp::exchange(m_server->port(), head + "name=", 2000);
        QCOMPARE(over.status, 503);
        QCOMPARE(over.headers.value("retry-after"), QByteArray("1"));
        QCOMPARE(refused.count(), 1);
        // A request without a body needs no share, so it is served even while the budget is nearly
        // used up.
        QCOMPARE(RawHttp::exchange(m_server->port(), get("/api-v2/info/300/300,0,1")).status, 200);
        // The body was never finished, so its share has to come back through the closing of the
        // connection alone.
        holding.reset();
        QTRY_COMPARE_WITH_TIMEOUT(m_server->bufferedBodyBytes(), 0LL, 2000);
    }

private:
    // Holds the source and the releases for the whole run; the folder is deleted with the test
    // object.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Replaced for every row, and its old content deleted with it.
    std::unique_ptr<QTemporaryDir> m_work;
    QString m_releases;
    ReleaseManifest m_newest;
    // Declared after the folders, so it is destroyed before them and never outlives its own files.
    std::unique_ptr<VerdantaServer> m_server;
    // The port of the server that init() started; it does not follow when a test puts another
    // server in its place.
    quint16 m_port = 0;
};

// The guiless main gives the tests an event loop for sockets and timers without needing a display;
// QImage works without one.
QTEST_GUILESS_MAIN(TestServer)
#include "tst_server.moc"
