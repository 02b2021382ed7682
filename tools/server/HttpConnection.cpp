#include "HttpConnection.h"

#include "debug/Debugger.h"

#include <QDateTime>
#include <QLocale>
#include <QPointer>
#include <QTcpSocket>

#include <algorithm>

#include <sys/socket.h>

namespace {
constexpr qint64 CHUNK = 128 * 1024;
// Bytes queued in the socket beyond which the file waits for the client.
constexpr qint64 HIGH_WATER = 256 * 1024;
// Upper bound for the whole drain; input arriving meanwhile does not extend it.
constexpr int DRAIN_MS = 2000;

QByteArray httpDate()
{
    return QLocale::c()
            .toString(QDateTime::currentDateTimeUtc(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"))
            .toLatin1();
}
} // namespace

HttpConnection::HttpConnection(QTcpSocket *socket, const HttpLimits &limits, Handler handler, BodyBudget *budget,
                               QObject *parent)
    : QObject(parent), m_socket(socket), m_limits(limits), m_handler(std::move(handler)), m_parser(limits),
      m_budget(budget)
{
    m_socket->setParent(this);
    // Unread bytes stay in the kernel while an answer streams, which holds the client back.
    m_socket->setReadBufferSize(CHUNK);
    m_peer = m_socket->peerAddress().toString() + QLatin1Char(':') + QString::number(m_socket->peerPort());
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &HttpConnection::onTimeout);
    m_rateTimer.setInterval(std::max(10, m_limits.bodyRateWindowMs / 5));
    connect(&m_rateTimer, &QTimer::timeout, this, &HttpConnection::checkBodyRate);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::onReadyRead);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &HttpConnection::onBytesWritten);
    connect(m_socket, &QTcpSocket::disconnected, this, &HttpConnection::closeNow);
    m_progressClock.start();
    armTimer();
}

HttpConnection::~HttpConnection()
{
    releaseBody();
}

bool HttpConnection::reserveBody()
{
    if (m_bodyReserved)
        return true;
    const qint64 length = m_parser.bodyLength();
    if (length > 0 && m_budget && !m_budget->reserve(length))
        return false;
    m_reserved = m_budget ? length : 0;
    m_bodyReserved = true;
    return true;
}

void HttpConnection::releaseBody()
{
    if (m_budget && m_reserved > 0)
        m_budget->release(m_reserved);
    m_reserved = 0;
    m_bodyReserved = false;
}

void HttpConnection::startRateWatch()
{
    m_rateSamples.clear();
    m_bodyClock.start();
    if (m_limits.minBodyBytesPerSecond > 0 && m_limits.bodyRateWindowMs > 0)
        m_rateTimer.start();
}

void HttpConnection::checkBodyRate()
{
    if (m_phase != Phase::Reading || m_parser.state() != HttpRequestParser::State::HeadComplete) {
        m_rateTimer.stop();
        return;
    }
    // The window starts after the grace, so a client's first moments
    // (a slow start, a 100-continue) are not held against it.
    const qint64 now = m_bodyClock.elapsed();
    if (now < m_limits.bodyRateGraceMs)
        return;
    const qint64 received = m_parser.bodyReceived();
    m_rateSamples.emplace_back(now, received);
    const qint64 windowStart = now - m_limits.bodyRateWindowMs;
    while (m_rateSamples.size() > 1 && m_rateSamples[1].first <= windowStart)
        m_rateSamples.pop_front();
    const qint64 floor = m_limits.minBodyBytesPerSecond * m_limits.bodyRateWindowMs / 1000;
    if (m_rateSamples.front().first > windowStart || received - m_rateSamples.front().second >= floor)
        return;
    m_rateTimer.stop();
    logRefusal(408,
               QStringLiteral("body slower than %1 bytes a second over %2 ms")
                       .arg(m_limits.minBodyBytesPerSecond)
                       .arg(m_limits.bodyRateWindowMs),
               QStringLiteral("request"));
    respond(HttpResponse::text(408, QStringLiteral("request body too slow")), {});
}

void HttpConnection::logRefusal(int status, const QString &reason, const QString &what)
{
    // One multi-argument arg(): a "%2" inside the target must not be filled in again.
    Debugger::warn(
            lcServer(),
            QStringLiteral("[Server] Refused %1 from %2: %3 %4").arg(what, m_peer, QString::number(status), reason));
    emit refused(status, reason);
}

// Bypasses parser and handler. Draining begins while the answer may still be queued, so
// onBytesWritten() shuts the write side later.
void HttpConnection::refuse(const HttpResponse &response)
{
    logRefusal(response.status, response.refusal, QStringLiteral("connection"));
    HttpResponse answer = response;
    answer.close = true;
    writeHead(answer);
    m_socket->write(answer.body);
    startDraining();
}

void HttpConnection::armTimer()
{
    // A new connection gets no longer than a request would to say something.
    int wait = m_servedAny ? m_limits.keepAliveMs : std::min(m_limits.keepAliveMs, m_limits.requestTimeoutMs);
    if (m_phase == Phase::Handling) {
        m_timer.stop(); // the server's own work, not the client's
        return;
    }
    if (m_phase == Phase::Draining) {
        wait = DRAIN_MS;
    } else if (m_phase == Phase::Responding || m_parser.inRequest()) {
        wait = m_limits.requestTimeoutMs;
        if (m_phase == Phase::Reading && m_requestClock.isValid())
            wait = int(std::clamp<qint64>(m_requestDeadlineMs - m_requestClock.elapsed(), 0, wait));
    }
    m_timer.start(wait);
}

void HttpConnection::onTimeout()
{
    switch (m_phase) {
    case Phase::Reading:
        if (!m_parser.inRequest()) {
            closeNow(); // an idle kept-alive connection, nothing to refuse
            return;
        }
        logRefusal(408,
                   m_parser.headDone() ? QStringLiteral("body too slow or stalled")
                                       : QStringLiteral("head too slow or stalled"),
                   QStringLiteral("request"));
        respond(HttpResponse::text(408, QStringLiteral("request timed out")), {});
        return;
    case Phase::Responding:
        Debugger::warn(lcServer(),
                       QStringLiteral("[Server] Cut %1: the client stopped reading the answer").arg(m_peer));
        emit refused(408, QStringLiteral("client stopped reading"));
        closeNow();
        return;
    case Phase::Handling:
        return;
    case Phase::Draining:
    case Phase::Closed:
        closeNow();
        return;
    }
}

void HttpConnection::onReadyRead()
{
    if (m_phase == Phase::Draining) {
        m_socket->readAll();
        return;
    }
    if (m_phase != Phase::Reading)
        return;
    const QByteArray bytes = m_socket->readAll();
    if (bytes.isEmpty())
        return;
    if (!m_parser.inRequest()) {
        m_requestClock.start();
        m_requestDeadlineMs = m_limits.requestTimeoutMs;
    }
    m_parser.feed(bytes);
    processBuffered();
}

void HttpConnection::processBuffered()
{
    while (m_phase == Phase::Reading) {
        switch (m_parser.state()) {
        case HttpRequestParser::State::Failed:
            logRefusal(m_parser.errorStatus(), m_parser.errorReason(), QStringLiteral("request"));
            respond(HttpResponse::text(m_parser.errorStatus(), m_parser.errorReason()), {});
            return;
        case HttpRequestParser::State::HeadComplete:
            if (!m_bodyReserved) {
                if (!reserveBody()) {
                    refuseBody();
                    return;
                }
                // The body may take as long as it needs at the slowest rate
                // allowed; the running rate is watched as it comes.
                if (!m_requestClock.isValid())
                    m_requestClock.start();
                m_requestDeadlineMs =
                        m_requestClock.elapsed() + m_limits.requestTimeoutMs +
                        m_parser.bodyLength() * 1000 / std::max<qint64>(1, m_limits.minBodyBytesPerSecond);
                startRateWatch();
            }
            if (m_parser.expectsContinue() && !m_continueSent) {
                m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
                m_continueSent = true;
            }
            armTimer();
            return;
        case HttpRequestParser::State::NeedMore:
            armTimer();
            return;
        case HttpRequestParser::State::Complete: {
            if (!m_bodyReserved && !reserveBody()) {
                refuseBody();
                return;
            }
            m_continueSent = false;
            m_requestClock.invalidate();
            m_rateTimer.stop();
            HttpRequest request = m_parser.take();
            request.peer = m_socket->peerAddress();
            const QString summary = request.summary();
            const bool keepAlive = request.keepAlive;
            const bool headOnly = request.method == "HEAD";
            m_phase = Phase::Handling;
            m_servedAny = true;
            armTimer();
            QPointer<HttpConnection> self(this);
            m_handler(request, [self, summary, keepAlive, headOnly](const HttpResponse &response) {
                if (!self || self->m_phase != Phase::Handling)
                    return;
                self->releaseBody();
                HttpResponse answer = response;
                if (!keepAlive)
                    answer.close = true;
                if (headOnly)
                    answer.headersOnly = true;
                self->respond(answer, summary);
            });
            return;
        }
        }
    }
}

void HttpConnection::refuseBody()
{
    HttpResponse busy = HttpResponse::text(
            503, QStringLiteral("the server holds as many request bodies as it can; try again shortly"));
    busy.setHeader("Retry-After", "1");
    busy.close = true;
    logRefusal(503,
               QStringLiteral("body of %1 bytes beyond the memory budget (%2 of %3 bytes held)")
                       .arg(m_parser.bodyLength())
                       .arg(m_budget ? m_budget->used() : 0)
                       .arg(m_budget ? m_budget->limit() : 0),
               QStringLiteral("request"));
    respond(busy, {});
}

void HttpConnection::respond(const HttpResponse &response, const QString &requestSummary)
{
    if (!response.refusal.isEmpty() && !requestSummary.isEmpty())
        logRefusal(response.status, response.refusal, requestSummary);
    else if (!requestSummary.isEmpty())
        Debugger::log(lcServer(), QStringLiteral("[Server] %1 from %2: %3")
                                          .arg(requestSummary, m_peer, QString::number(response.status)));
    HttpResponse answer = response;
    // After a malformed or refused request the stream cannot be trusted to continue.
    if (m_parser.state() == HttpRequestParser::State::Failed || answer.status == 408)
        answer.close = true;
    m_closeAfter = answer.close;
    m_phase = Phase::Responding;
    writeHead(answer);
    if (!answer.headersOnly) {
        if (!answer.filePath.isEmpty()) {
            m_file = std::make_unique<QFile>(answer.filePath);
            if (!m_file->open(QIODevice::ReadOnly) || !m_file->seek(answer.fileOffset)) {
                Debugger::error(
                        lcServer(),
                        QStringLiteral("[Server] Cannot read %1: %2").arg(answer.filePath, m_file->errorString()));
                m_file.reset();
                closeNow(); // the head promised bytes that cannot come
                return;
            }
            m_fileLeft = answer.fileLength;
        } else {
            m_socket->write(answer.body);
        }
    }
    m_progressClock.restart();
    armTimer();
    if (m_file)
        pumpFile();
    else if (m_socket->bytesToWrite() == 0)
        finishResponse();
}

void HttpConnection::writeHead(const HttpResponse &response)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                      HttpResponse::reasonPhrase(response.status) + "\r\n";
    head += "Date: " + httpDate() + "\r\nServer: verdanta-server\r\n";
    for (const auto &[name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    if (response.status != 304)
        head += "Content-Length: " + QByteArray::number(response.contentLength()) + "\r\n";
    head += response.close ? "Connection: close\r\n" : "Connection: keep-alive\r\n";
    head += "\r\n";
    m_socket->write(head);
}

void HttpConnection::pumpFile()
{
    while (m_file && m_fileLeft > 0 && m_socket->bytesToWrite() < HIGH_WATER) {
        const QByteArray chunk = m_file->read(std::min(CHUNK, m_fileLeft));
        if (chunk.isEmpty()) {
            Debugger::error(
                    lcServer(),
                    QStringLiteral("[Server] %1 ended early: %2").arg(m_file->fileName(), m_file->errorString()));
            closeNow();
            return;
        }
        m_fileLeft -= chunk.size();
        m_socket->write(chunk);
    }
    if (m_file && m_fileLeft == 0)
        m_file.reset();
}

void HttpConnection::onBytesWritten()
{
    m_progressClock.restart();
    if (m_phase == Phase::Responding) {
        // Progress grants the full request timeout again, so a slow reader survives and a stalled
        // one is cut.
        armTimer();
        if (m_file)
            pumpFile();
        if (!m_file && m_socket->bytesToWrite() == 0)
            finishResponse();
    } else if (m_phase == Phase::Draining && m_socket->bytesToWrite() == 0) {
        // Everything is out: tell the client we are done, keep reading what it still sends.
        ::shutdown(int(m_socket->socketDescriptor()), SHUT_WR);
    }
}

void HttpConnection::finishResponse()
{
    if (m_phase != Phase::Responding)
        return;
    if (m_closeAfter) {
        startDraining();
        return;
    }
    m_phase = Phase::Reading;
    armTimer();
    // Pipelined requests already in the parser, or still in the socket.
    if (m_parser.inRequest()) {
        m_requestClock.start();
        m_requestDeadlineMs = m_limits.requestTimeoutMs;
    }
    processBuffered();
    // readyRead is not raised again for bytes already buffered, so they are fetched by hand;
    // otherwise a waiting request would sit until the client sent more.
    if (m_phase == Phase::Reading && m_socket->bytesAvailable() > 0)
        onReadyRead();
}

void HttpConnection::startDraining()
{
    m_rateTimer.stop();
    releaseBody();
    // Closing with unread input would reset the connection and could destroy
    // the answer before the client reads it; so the write side closes first.
    m_phase = Phase::Draining;
    m_file.reset();
    m_socket->readAll();
    if (m_socket->bytesToWrite() == 0 && m_socket->state() == QAbstractSocket::ConnectedState)
        ::shutdown(int(m_socket->socketDescriptor()), SHUT_WR);
    armTimer();
}

void HttpConnection::closeNow()
{
    if (m_phase == Phase::Closed)
        return;
    m_phase = Phase::Closed;
    m_timer.stop();
    m_rateTimer.stop();
    releaseBody();
    m_file.reset();
    m_socket->abort();
    emit closed();
    deleteLater();
}
