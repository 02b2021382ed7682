/*
 * Measures how a server treats an ordinary client while something else may be loading it. run()
 * repeats ask() until its time is up and gathers counts and latencies in an Outcome. Waiting is
 * done in local event loops, so other work in the same thread goes on.
 */
#include "LegitimateClient.h"

#include "RawHttp.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

qint64 LegitimateClient::Outcome::percentile(double p) const
{
    if (latenciesMs.isEmpty())
        return -1;
    QList<qint64> sorted = latenciesMs;
    std::sort(sorted.begin(), sorted.end());
    // With 20 latencies, 0.95 picks index 19; 1.0 would give 20, and the minimum brings it back to
    // the last entry.
    return sorted.at(std::min<qsizetype>(sorted.size() - 1, qsizetype(p * double(sorted.size()))));
}

qint64 LegitimateClient::ask(quint16 port, int patienceMs)
{
    QTcpSocket socket;
    QEventLoop loop;
    QByteArray received;
    RawHttp::Answer answer;
    bool answered = false;
    QElapsedTimer clock;
    clock.start();
    QTimer patience;
    patience.setSingleShot(true);
    QObject::connect(&patience, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::connected, &loop, [&] {
        socket.write("GET /api-v2/info/0/0,0,1.0 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    });
    QObject::connect(&socket, &QTcpSocket::readyRead, &loop, [&] {
        received += socket.readAll();
        if (RawHttp::parse(received, &answer)) {
            answered = true;
            loop.quit();
        }
    });
    // A close or an error ends the wait early with `answered` still false, which is reported as
    // -1.
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    // Binding before connecting sets the source address, so the server sees this client apart from
    // those on 127.0.0.1.
    socket.bind(QHostAddress(QStringLiteral("127.0.0.2")));
    socket.connectToHost(QHostAddress::LocalHost, port);
    patience.start(patienceMs);
    loop.exec();
    const qint64 took = clock.elapsed();
    socket.abort();
    return answered && answer.status == 200 && took <= patienceMs ? took : -1;
}

LegitimateClient::Outcome LegitimateClient::run(quint16 port, int durationMs, int patienceMs)
{
    Outcome outcome;
    QElapsedTimer clock;
    clock.start();
    // The time is checked between requests, so the last one may run past the duration by up to its
    // patience.
    while (clock.elapsed() < durationMs) {
        const qint64 begun = clock.elapsed();
        ++outcome.asked;
        const qint64 took = ask(port, patienceMs);
        if (took >= 0) {
            ++outcome.answeredInTime;
            outcome.latenciesMs << took;
        }
        // Ten requests a second, as a crowd of real apps on one address
        // might; the attack goes on in the event loop meanwhile.
        const qint64 rest = begun + 100 - clock.elapsed();
        if (rest > 0) {
            QEventLoop pace;
            QTimer::singleShot(int(rest), &pace, &QEventLoop::quit);
            pace.exec();
        }
    }
    return outcome;
}
