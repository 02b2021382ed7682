/*
 * Talks HTTP over bare sockets, so that a test controls the exact bytes sent. Both exchange
 * functions append whatever arrives to a buffer and run parse() over it from the start until it
 * reports a complete answer, the peer closes or the deadline passes. They process events while
 * waiting, and an answer still incomplete at the end is given status 0.
 */
#include "RawHttp.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpSocket>

#include <memory>
#include <vector>

// Fills in status and headers before it knows whether the body is complete, so after a false
// result `answer` may hold partial data.
bool RawHttp::parse(const QByteArray &bytes, Answer *answer, bool headOnly)
{
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    const QList<QByteArray> lines = bytes.left(end).split('\n');
    // The second word of the status line: "HTTP/1.1 404 Not Found" gives 404, and a line without a
    // number gives 0.
    answer->status = lines.first().split(' ').value(1).toInt();
    answer->headers.clear();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Splitting at the line feed leaves a carriage return at the end, which trimming removes.
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            answer->headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }
    // Answers to HEAD and 304 may announce a length without sending a body. With no Content-Length
    // the length is 0, so the answer counts as complete, with an empty body, once its headers end.
    const qint64 length = headOnly || answer->status == 304 ? 0 : answer->headers.value("content-length").toLongLong();
    if (bytes.size() - (end + 4) < length)
        return false;
    answer->body = bytes.mid(end + 4, length);
    return true;
}

RawHttp::Answer RawHttp::exchange(quint16 port, const QByteArray &request, int timeoutMs)
{
    Answer answer;
    QTcpSocket socket;
    QByteArray received;
    QObject::connect(&socket, &QTcpSocket::connected, [&] { socket.write(request); });
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { received += socket.readAll(); });
    QObject::connect(&socket, &QTcpSocket::disconnected, [&] { answer.closed = true; });
    socket.connectToHost(QHostAddress::LocalHost, port);
    const bool head = request.startsWith("HEAD ");
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired() && !answer.closed && !parse(received, &answer, head))
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    // Parses once more, since the last bytes may have come in together with the close that ended
    // the loop.
    if (!parse(received, &answer, head))
        answer.status = 0;
    // Give a closing server the moment it needs, so `closed` says what it did.
    QDeadlineTimer linger(200);
    while (!linger.hasExpired() && !answer.closed && answer.headers.value("connection") == "close")
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    return answer;
}

QList<RawHttp::Answer> RawHttp::exchangeTogether(quint16 port, const QList<QByteArray> &requests, int timeoutMs)
{
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    // Both lists get their full size before the handlers are connected, because these write to
    // them by index.
    QList<QByteArray> received(requests.size());
    QList<Answer> answers(requests.size());
    for (qsizetype i = 0; i < requests.size(); ++i) {
        sockets.push_back(std::make_unique<QTcpSocket>());
        QTcpSocket *socket = sockets.back().get();
        QObject::connect(socket, &QTcpSocket::readyRead, [&, i, socket] { received[i] += socket->readAll(); });
        QObject::connect(socket, &QTcpSocket::disconnected, [&, i] { answers[i].closed = true; });
        socket->connectToHost(QHostAddress::LocalHost, port);
    }
    QDeadlineTimer deadline(timeoutMs);
    for (const auto &socket : sockets) {
        // All connections share one deadline; the minimum of 1 ms still gives a socket a brief
        // chance when time has run out. If one fails, nothing is sent and all answers keep status
        // 0.
        if (!socket->waitForConnected(int(std::max<qint64>(1, deadline.remainingTime()))))
            return answers;
    }
    for (qsizetype i = 0; i < requests.size(); ++i)
        sockets[size_t(i)]->write(requests.at(i));
    // write() only queues the bytes in Qt; flushing hands them to the system now, without waiting
    // for the event loop, which keeps the requests close together.
    for (const auto &socket : sockets)
        socket->flush();
    const auto done = [&] {
        for (qsizetype i = 0; i < requests.size(); ++i) {
            // A scratch answer, so that checking for completeness leaves the real ones untouched.
            Answer probe;
            if (!answers[i].closed && !parse(received[i], &probe))
                return false;
        }
        return true;
    };
    while (!deadline.hasExpired() && !done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    for (qsizetype i = 0; i < requests.size(); ++i) {
        const bool closed = answers[i].closed;
        if (!parse(received[i], &answers[i]))
            answers[i].status = 0;
        answers[i].closed = closed;
    }
    return answers;
}
