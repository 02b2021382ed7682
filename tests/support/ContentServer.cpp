/*
 * Answers HTTP requests on the loopback address from tables that a test fills beforehand, and
 * records every request line. handle() picks the kind of answer by path, and answer() turns a
 * Resource into a stall, a redirect, a JSON reply or a body, which a BodyPump then writes to the
 * socket. Answers meant to stay unfinished park their responder in m_stalled for as long as the
 * server object lives. A listen call must succeed before baseUrl() and url() give a usable
 * address.
 */
#include "ContentServer.h"

#include "BodyPump.h"

#include <QBuffer>
#include <QFile>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace {
// Writes the head by hand because the body follows separately from a BodyPump on the same socket.
// The blank line at the end closes the headers; without it the client would read the body as more
// of them.
void writeHead(QHttpServerResponder &responder, int status, const QByteArray &type, qint64 length)
{
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(status));
    responder.writeHeader("Content-Type", type);
    // No length: the body lasts until the connection closes.
    if (length >= 0)
        responder.writeHeader("Content-Length", QByteArray::number(length));
    else
        responder.writeHeader("Connection", "close");
    responder.socket()->write("\r\n");
}
} // namespace

ContentServer::ContentServer(QObject *parent) : QObject(parent)
{
    // No routes are registered, so every request ends up in the missing handler and handle() alone
    // decides the answer.
    m_server.setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        handle(request, std::move(responder));
    });
}

ContentServer::~ContentServer() = default;

bool ContentServer::listen()
{
    // Port 0 lets the system choose a free port, so servers running side by side do not collide. A
    // stored 0 means that listening failed.
    m_port = m_server.listen(QHostAddress::LocalHost, 0);
    return m_port != 0;
}

// Makes a throwaway certificate and key, hands both to the server and then listens. The
// subjectAltName entry is needed because clients connect to an IP address and check it against the
// certificate.
bool ContentServer::listenWithTls()
{
    if (!QSslSocket::supportsSsl())
        return false;
    m_tlsDir = std::make_unique<QTemporaryDir>();
    const QString certificate = m_tlsDir->filePath(QStringLiteral("server.crt"));
    const QString key = m_tlsDir->filePath(QStringLiteral("server.key"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days", "1",
                   "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out",
                   certificate});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        return false;
    const QList<QSslCertificate> chain = QSslCertificate::fromPath(certificate);
    QFile keyFile(key);
    if (chain.isEmpty() || !keyFile.open(QIODevice::ReadOnly))
        return false;
    // The key algorithm has to match the "-newkey ec" argument above; a key read as another kind
    // would be null.
    const QSslKey privateKey(&keyFile, QSsl::Ec);
    m_server.sslSetup(chain.first(), privateKey);
    // The certificate is self-signed, so it must itself be added as an authority for the handshake
    // to pass. The default configuration is process-wide, and only connections set up after this
    // point pick it up.
    QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
    trusted.addCaCertificate(chain.first());
    QSslConfiguration::setDefaultConfiguration(trusted);
    m_scheme = QStringLiteral("https");
    return listen();
}

QString ContentServer::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(m_scheme).arg(m_port);
}

QString ContentServer::url(const QString &path) const
{
    return baseUrl() + path;
}

// Lets the system pick a free port and closes it again, which yields a port number that has just
// been released.
QString ContentServer::refusingUrl()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

void ContentServer::setInfo(const QJsonObject &answer, Behaviour behaviour)
{
    m_info = answer;
    m_infoBehaviour = behaviour;
}

// Like the other serve functions, this replaces whatever was registered for the path, so a test
// can change an answer between two requests.
void ContentServer::serveBytes(const QString &path, const QByteArray &body, Behaviour behaviour)
{
    Resource resource;
    resource.bytes = body;
    resource.behaviour = behaviour;
    m_resources.insert(path, resource);
}

void ContentServer::serveFile(const QString &path, const QString &file, Behaviour behaviour)
{
    Resource resource;
    resource.file = file;
    resource.behaviour = behaviour;
    m_resources.insert(path, resource);
}

void ContentServer::serveJson(const QString &path, const QJsonObject &body, int status)
{
    Resource resource;
    resource.json = body;
    resource.isJson = true;
    resource.status = status;
    m_resources.insert(path, resource);
}

void ContentServer::serveRedirect(const QString &path, const QString &location)
{
    Resource resource;
    resource.location = location;
    resource.status = 302;
    m_resources.insert(path, resource);
}

int ContentServer::hits(const QString &path) const
{
    int count = 0;
    for (const QString &line : m_requests) {
        // Drops the method and compares the rest, so "GET /a" and "POST /a" both count as hits on
        // "/a".
        if (line.section(QLatin1Char(' '), 1) == path)
            ++count;
    }
    return count;
}

// Splits before decoding, so an encoded & or = stays part of its value, and turns + into a blank
// before the percent step, so %2B survives as a plus. "a=1%2B2+3&b" gives ("a", "1+2 3") and ("b",
// ""). Repeated names are kept in order.
QList<std::pair<QString, QString>> ContentServer::decodeForm(const QByteArray &body)
{
    QList<std::pair<QString, QString>> fields;
    for (const QByteArray &pair : body.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype eq = pair.indexOf('=');
        QByteArray name = eq < 0 ? pair : pair.left(eq);
        QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        name.replace('+', ' ');
        value.replace('+', ' ');
        fields.append({QString::fromUtf8(QByteArray::fromPercentEncoding(name)),
                       QString::fromUtf8(QByteArray::fromPercentEncoding(value))});
    }
    return fields;
}

void ContentServer::handle(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    // The path stays percent-encoded and carries no query, so resources must be registered in that
    // form: "/a%20b", not "/a b".
    const QString path = request.url().path(QUrl::FullyEncoded);
    const bool post = request.method() == QHttpServerRequest::Method::Post;
    m_requests.append((post ? QStringLiteral("POST ") : QStringLiteral("GET ")) + path);

    // The order of these checks matters. A path set up both to echo and to accept forms echoes and
    // keeps nothing for postedForms(). A post that matches neither goes on to the info and
    // resource lookups like any other request.
    if (post && (path == QLatin1String("/api-v2/echo/") || m_echoPaths.contains(path))) {
        echoForm(request, std::move(responder));
        return;
    }
    if (post && m_formAnswers.contains(path)) {
        m_posted[path].append(decodeForm(request.body()));
        responder.write(QJsonDocument(m_formAnswers.value(path)));
        return;
    }
    // Matches by prefix and comes before the resource table, so a resource registered below this
    // path is never reached.
    if (path.startsWith(QLatin1String("/api-v2/info/"))) {
        Resource info;
        info.behaviour = m_infoBehaviour;
        if (m_infoBehaviour == Behaviour::NotJson) {
            info.bytes = QByteArrayLiteral("<html><body>Service temporarily unavailable</body></html>");
            info.behaviour = Behaviour::Normal;
        } else {
            info.bytes = QJsonDocument(m_info).toJson(QJsonDocument::Compact);
        }
        answer(info, std::move(responder));
        return;
    }
    const auto found = m_resources.constFind(path);
    if (found == m_resources.constEnd()) {
        responder.write(QJsonDocument(QJsonObject {{"status", "error"}, {"message", "Not found"}}),
                        QHttpServerResponder::StatusCode::NotFound);
        return;
    }
    // Works on a copy because the table entry does not know its own path, which answer() needs to
    // count the bytes sent.
    Resource served = *found;
    served.path = path;
    answer(served, std::move(responder));
}

void ContentServer::answer(const Resource &resource, QHttpServerResponder &&responder)
{
    // Tested first, so a stall wins over a redirect, JSON or file set on the same resource.
    if (resource.behaviour == Behaviour::Stall) {
        m_stalled.push_back(std::make_unique<QHttpServerResponder>(std::move(responder)));
        return;
    }
    if (!resource.location.isEmpty()) {
        responder.writeStatusLine(QHttpServerResponder::StatusCode::Found);
        responder.writeHeader("Location", resource.location.toUtf8());
        // A zero length tells the client that the answer is complete, so it need not wait for the
        // connection to close.
        responder.writeHeader("Content-Length", "0");
        responder.socket()->write("\r\n");
        return;
    }
    if (resource.isJson) {
        responder.write(QJsonDocument(resource.json), static_cast<QHttpServerResponder::StatusCode>(resource.status));
        return;
    }
    std::unique_ptr<QIODevice> body;
    if (!resource.file.isEmpty()) {
        auto file = std::make_unique<QFile>(resource.file);
        // The file is opened anew for each request, so one that was changed or removed after
        // serveFile() shows up as such.
        if (!file->open(QIODevice::ReadOnly)) {
            responder.write(QHttpServerResponder::StatusCode::NotFound);
            return;
        }
        body = std::move(file);
    } else {
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(resource.bytes);
        buffer->open(QIODevice::ReadOnly);
        body = std::move(buffer);
    }
    const qint64 size = body->size();
    const bool json = resource.file.isEmpty() && resource.bytes.startsWith('{');
    const bool endless = resource.behaviour == Behaviour::Endless;
    // The full size is announced even when the body will be cut or stall: a 1000-byte body
    // promises 1000 and stops at 500, which lets the client notice the shortfall.
    writeHead(responder, resource.status, json ? "application/json" : "application/octet-stream", endless ? -1 : size);

    BodyPump::Ending ending = BodyPump::Ending::Complete;
    if (resource.behaviour == Behaviour::Truncate)
        ending = BodyPump::Ending::CutAt;
    else if (resource.behaviour == Behaviour::StallMidBody)
        ending = BodyPump::Ending::StallAt;
    else if (endless)
        ending = BodyPump::Ending::Endless;
    // The stop point is half the size, rounded down, and matters only for CutAt and StallAt. The
    // socket owns the pump, so nothing here deletes it.
    auto *pump = new BodyPump(responder.socket(), std::move(body), ending, size / 2);
    // Must be connected before start(), which can write and report the first chunks at once. The
    // path is captured by value because the resource belongs to the caller and is gone when later
    // chunks are sent.
    connect(pump, &BodyPump::wrote, this, [this, path = resource.path](qint64 bytes) { m_bytesSent[path] += bytes; });
    if (resource.behaviour == Behaviour::Trickle)
        pump->setTrickle(TRICKLE_MS);
    // Unfinished answers keep their responders, and with them the connections.
    if (ending == BodyPump::Ending::StallAt || endless || resource.behaviour == Behaviour::Trickle)
        m_stalled.push_back(std::make_unique<QHttpServerResponder>(std::move(responder)));
    pump->start();
}

// Fields go out as [name, value] pairs rather than an object, which keeps their order and repeats:
// "a=1&a=2" gives [["a","1"],["a","2"]]. The raw body is read as Latin-1 so that each byte maps to
// one character.
void ContentServer::echoForm(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    QJsonArray fields;
    for (const auto &[name, value] : decodeForm(request.body()))
        fields.append(QJsonArray {name, value});
    const QJsonObject answer {{"status", "ok"},
                              {"contentType", QString::fromLatin1(request.value("Content-Type"))},
                              {"idempotencyKey", QString::fromLatin1(request.value("Idempotency-Key"))},
                              {"raw", QString::fromLatin1(request.body())},
                              {"fields", fields}};
    responder.write(QJsonDocument(answer));
}
