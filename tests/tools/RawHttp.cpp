/*
 * Sends a prepared request over a local socket and collects the reply until it is whole.
 * exchange() appends what arrives to one buffer and runs parse() on all of it again after each
 * round of events, so parse() needs no state between calls.
 */
#include "RawHttp.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpSocket>

bool RawHttp::parse(const QByteArray &bytes, Answer *answer, bool headOnly)
{
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    const QList<QByteArray> lines = bytes.left(end).split('\n');
    // "HTTP/1.1 200 OK" gives 200; a line without a second word gives 0.
    answer->status = lines.first().split(' ').value(1).toInt();
    answer->headers.clear();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        // Names are stored in lower case, so look them up that way; a repeated header keeps its
        // last value.
        if (colon > 0)
            answer->headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }
    // Answers to HEAD and 304 may announce a length but carry no body, so waiting for one would
    // run into the timeout. Without Content-Length the body counts as empty.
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
    // The loop may have ended by close or timeout with the answer cut short. parse() has then
    // possibly set the status already, so it is reset.
    if (!parse(received, &answer, head))
        answer.status = 0;
    // Give a closing server the moment it needs, so `closed` says what it did.
    QDeadlineTimer linger(200);
    // Only an announced close is waited for; otherwise the call returns at once.
    while (!linger.hasExpired() && !answer.closed && answer.headers.value("connection") == "close")
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    return answer;
}
