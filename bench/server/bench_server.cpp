// verdanta-server under load, beside nginx alone serving the same file.
// Both run as child processes on 127.0.0.1; the clients are raw Qt sockets
// for the info requests and curl processes for the large file.
// Run by hand: build/bench/bench_server [--quick]

#include "PlainNginx.h"
#include "ReleaseFile.h"
#include "ReleaseManifest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

namespace {
// The field is given with its colon. From "VmRSS:   5120 kB" the name is cut off, the rest trimmed
// and split at the blank, which leaves 5120. A process that is gone, or a field that is not
// listed, gives -1.
long memoryKb(qint64 pid, const char *field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Port 0 asks the system for a free port. The probe closes on return, so the server can take the
// port, but nothing reserves it until then.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

bool waitForPort(quint16 port)
{
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (socket.waitForConnected(200))
            return true;
        // A refused connection fails at once instead of using up its 200 ms, so this pause keeps
        // the loop from spinning while the server starts.
        QThread::msleep(50);
    }
    return false;
}

bool writeRandomFile(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QRandomGenerator random(7);
    QByteArray chunk(1024 * 1024, Qt::Uninitialized);
    // The last chunk is cut to what is left: 20,000,000 bytes are 19 chunks of 1 MiB and one of
    // 77,056 bytes. Afterwards left drops below zero, which ends the loop.
    for (qint64 left = size; left > 0; left -= chunk.size()) {
        // fillRange counts 32-bit words, hence the division by 4: 262,144 words fill the chunk.
        random.fillRange(reinterpret_cast<quint32 *>(chunk.data()), chunk.size() / 4);
        if (file.write(chunk.constData(), std::min<qint64>(left, chunk.size())) < 0)
            return false;
    }
    return true;
}

// Keep-alive connections that each send the next request as soon as the last
// answer is in, for `seconds`; returns answers per second.
double requestsPerSecond(quint16 port, const QByteArray &request, int connections, double seconds)
{
    struct Client
    {
        std::unique_ptr<QTcpSocket> socket;
        QByteArray buffer;
    };
    // Created at its final size, because the handlers below keep pointers to the buffers inside;
    // growing the vector would move them.
    std::vector<Client> clients(connections);
    qint64 answers = 0;
    bool running = true;
    for (Client &client : clients) {
        client.socket = std::make_unique<QTcpSocket>();
        QTcpSocket *socket = client.socket.get();
        QByteArray *buffer = &client.buffer;
        QObject::connect(socket, &QTcpSocket::connected, socket, [socket, &request] { socket->write(request); });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, buffer, &answers, &running, &request] {
            *buffer += socket->readAll();
            // One read may bring part of an answer or more than one, so the buffer is worked
            // through until no complete answer is left.
            for (;;) {
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                const qsizetype at = buffer->indexOf("Content-Length: ");
                // 16 is the length of "Content-Length: "; the number runs from there to the end of
                // its line. An answer without the header counts as having no body.
                const qint64 length =
                        at < 0 ? 0 : buffer->mid(at + 16, buffer->indexOf('\r', at) - at - 16).toLongLong();
                // The 4 is the blank line that ends the headers. With the headers ending at 120
                // and a body of 300, the answer is complete at 424 bytes.
                if (buffer->size() < end + 4 + length)
                    return;
                buffer->remove(0, end + 4 + length);
                ++answers;
                // Once the time is up, answers that still arrive are counted but no new request
                // follows.
                if (running)
                    socket->write(request);
            }
        });
        socket->connectToHost(QHostAddress::LocalHost, port);
    }
    QElapsedTimer clock;
    clock.start();
    // The timer fires from the event loop that the next lines turn, the same one that serves the
    // sockets.
    QTimer::singleShot(int(seconds * 1000), [&] { running = false; });
    while (running)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    // Divides by the time that really passed, as the loop may end a little after the timer: 48,000
    // answers in 3.0 s make 16,000 a second. Connecting is part of that time.
    return answers / (clock.elapsed() / 1000.0);
}

struct Download
{
    double seconds = 0;
    int failed = 0;
    long peakRssKb = 0;
};

// `clients` curl processes fetch `url` at once; the server's resident memory
// is sampled meanwhile.
Download downloadAll(const QString &url, qint64 size, int clients, qint64 serverPid)
{
    Download result;
    std::vector<std::unique_ptr<QProcess>> curls;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < clients; ++i) {
        curls.push_back(std::make_unique<QProcess>());
        // The body goes to /dev/null; -w prints the number of bytes received, which is then all
        // that curl writes to its standard output.
        curls.back()->start(QStringLiteral("curl"),
                            {QStringLiteral("-s"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                             QStringLiteral("-w"), QStringLiteral("%{size_download}"), url});
    }
    int running = clients;
    while (running > 0) {
        // A sample about every 20 ms, so a short peak in between can be missed. A reading of -1
        // changes nothing, since the peak starts at 0.
        result.peakRssKb = std::max(result.peakRssKb, memoryKb(serverPid, "VmRSS:"));
        running = 0;
        for (auto &curl : curls) {
            // No event loop runs here, so waitForFinished(0) is what lets QProcess notice that
            // curl has ended. Without it the state would stay Running and the loop would not
            // finish.
            if (curl->state() != QProcess::NotRunning && !curl->waitForFinished(0))
                ++running;
        }
        QThread::msleep(20);
    }
    result.seconds = clock.elapsed() / 1000.0;
    for (auto &curl : curls) {
        // The size is checked besides the exit code. A curl that could not start has printed
        // nothing, which reads as 0 bytes and so counts as failed.
        if (curl->exitCode() != 0 || curl->readAllStandardOutput().toLongLong() != size)
            ++result.failed;
    }
    return result;
}

// Asks politely first, kills after five seconds, then waits again so that the process is really
// gone before the caller goes on.
void stop(QProcess &process)
{
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
    process.waitForFinished(2000);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const bool quick = app.arguments().contains(QStringLiteral("--quick"));
    const qint64 size = (quick ? 20LL : 100LL) * 1000 * 1000;
    const int clients = quick ? 10 : 50;
    const double infoSeconds = quick ? 1.0 : 3.0;

    QTemporaryDir dir;
    // nginx may run as another user (as root it runs as postgres), and reads the release from here.
    QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther | QFile::ReadOther);
    const QString release = dir.filePath(QStringLiteral("releases/1000"));
    QDir().mkpath(release);
    if (!writeRandomFile(release + QStringLiteral("/database.sqlite"), size)) {
        std::fprintf(stderr, "cannot write the test file\n");
        return 1;
    }
    ReleaseManifest manifest;
    manifest.version = 1000;
    // The manifest describes the file on disk, so the file has to be complete by now; describe's
    // result is used without a check.
    manifest.database = *ReleaseFile::describe(release, QStringLiteral("database.sqlite"));
    QString error;
    manifest.write(release, &error);

    const quint16 ourPort = freePort();
    QProcess server;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child gets its environment at start, so these settings have to be in place before it.
    environment.insert(QStringLiteral("VERDANTA_SERVER_PORT"), QString::number(ourPort));
    environment.insert(QStringLiteral("VERDANTA_SERVER_DIR"), dir.filePath(QStringLiteral("server")));
    environment.insert(QStringLiteral("VERDANTA_RELEASES_DIR"), dir.filePath(QStringLiteral("releases")));
    server.setProcessEnvironment(environment);
    server.setStandardOutputFile(dir.filePath(QStringLiteral("server.log")));
    server.setStandardErrorFile(dir.filePath(QStringLiteral("server.log")));
    server.start(QStringLiteral(VERDANTA_SERVER_EXECUTABLE), {});
    PlainNginx nginx(1);
    // nginx is started only once the server answers. Its root is the release folder itself, which
    // is why its URL below has no version in it.
    if (!waitForPort(ourPort) || !nginx.start(dir.filePath(QStringLiteral("nginx")), release)) {
        std::fprintf(stderr, "a server did not start\n");
        return 1;
    }

    // Read before the first request, so it shows the server at rest.
    const long idleKb = memoryKb(server.processId(), "VmRSS:");
    // The release has version 1000: the first request names version 1 and is offered an update,
    // the second names 1000 and is up to date.
    const QByteArray info = "GET /api-v2/info/1/1,0,1.0.0 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const QByteArray upToDate = "GET /api-v2/info/1000/1000,0,1.0.0 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const double infoRate = requestsPerSecond(ourPort, info, 16, infoSeconds);
    const double upToDateRate = requestsPerSecond(ourPort, upToDate, 16, infoSeconds);

    const Download ours = downloadAll(QStringLiteral("http://127.0.0.1:%1/files/1000/database.sqlite").arg(ourPort),
                                      size, clients, server.processId());
    // VmHWM is the kernel's own high-water mark since the process started, so it covers the info
    // runs too and misses no peak. It has to be read while the server is alive, as its /proc entry
    // goes with it.
    const long ourPeakKb = memoryKb(server.processId(), "VmHWM:");
    const Download theirs = downloadAll(QStringLiteral("http://127.0.0.1:%1/database.sqlite").arg(nginx.port()), size,
                                        clients, nginx.pid());
    stop(server);

    // Megabytes over all clients: 50 times 100 MB make 5000, which divided by the seconds gives
    // the MB/s column.
    const double total = double(size) * clients / 1e6;
    std::printf("verdanta-server benchmark (%s)\n\n", quick ? "quick" : "full");
    std::printf("Info answers per second, 16 keep-alive connections, %.0f s each:\n", infoSeconds);
    std::printf("  with an update to offer   %10.0f /s\n", infoRate);
    std::printf("  up to date                %10.0f /s\n\n", upToDateRate);
    std::printf("%.0f MB file to %d concurrent curl clients (%.0f MB in all):\n", size / 1e6, clients, total);
    std::printf("  %-22s %8s %10s %9s %14s\n", "server", "seconds", "MB/s", "failed", "peak RSS (MB)");
    std::printf("  %-22s %8.2f %10.0f %9d %14.1f\n", "verdanta-server", ours.seconds, total / ours.seconds, ours.failed,
                ours.peakRssKb / 1024.0);
    std::printf("  %-22s %8.2f %10.0f %9d %14.1f\n", "nginx, 1 worker", theirs.seconds, total / theirs.seconds,
                theirs.failed, theirs.peakRssKb / 1024.0);
    std::printf("\nverdanta-server memory: %.1f MB idle, %.1f MB peak (VmHWM) over the whole run\n", idleKb / 1024.0,
                ourPeakKb / 1024.0);
    return ours.failed + theirs.failed == 0 ? 0 : 1;
}
