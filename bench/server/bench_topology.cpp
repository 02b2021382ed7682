// The deployed topology under load, beside nginx alone: release files through
// nginx in front of the instances over nginx serving the same folder by
// itself; info answers a second with three instances over one; and each
// attack of one host, with the legitimate client's p99 latency, through
// nginx and against the embedded server alone. The load is wrk's (Debian's
// package); the engines are started here, on 127.0.0.1, as the tests do.
// Run by hand: build/bench/bench_topology [seconds per run, default 8]

#include "AttackLoad.h"
#include "CatalogueFolder.h"
#include "LegitimateClient.h"
#include "NginxFront.h"
#include "PlainNginx.h"
#include "PostgresCluster.h"
#include "ProcessMemory.h"
#include "Publisher.h"
#include "ReleaseFile.h"
#include "ReleaseManifest.h"
#include "ServerProcess.h"
#include "ServiceAccount.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <memory>
#include <tuple>

namespace {
// Set once from the command line before the first run, then read by each wrk call and by
// attacks().
int s_seconds = 8;
// nginx's workers, the same for the topology and for nginx alone.
constexpr int WORKERS = 8;

// The rate is a number because ratios are formed from it; the transfer stays in wrk's own words
// with its unit, as it is only printed.
struct Load
{
    double requestsPerSecond = 0;
    QString transferPerSecond;
};

Load parseWrk(const QString &url, const QString &out);

// The duration comes from s_seconds: four threads and 64 connections give "-t4 -c64 -d8s" by
// default.
QStringList wrkArguments(const QString &url, int threads, int connections)
{
    return {QStringLiteral("-t%1").arg(threads), QStringLiteral("-c%1").arg(connections),
            QStringLiteral("-d%1s").arg(s_seconds), url};
}

// wrk with four threads and `connections` for the run's seconds.
Load wrk(const QString &url, int connections = 64)
{
    QProcess process;
    // Errors that wrk writes to stderr land in the same text, so parseWrk can show them when there
    // is no rate.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("wrk"), wrkArguments(url, 4, connections));
    // The 30 s on top leave wrk time to start and to sum up; with the default this waits at most
    // 38 s.
    process.waitForFinished((s_seconds + 30) * 1000);
    return parseWrk(url, QString::fromUtf8(process.readAll()));
}

// One wrk per address at the same time (two threads, 32 connections each);
// the rates summed.
double wrkTogether(const QStringList &urls)
{
    std::vector<std::unique_ptr<QProcess>> runs;
    // All are started before the first wait, so their runs overlap. Waiting for one after another
    // then costs little extra time.
    for (const QString &url : urls) {
        runs.push_back(std::make_unique<QProcess>());
        runs.back()->setProcessChannelMode(QProcess::MergedChannels);
        runs.back()->start(QStringLiteral("wrk"), wrkArguments(url, 2, 32));
    }
    double sum = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        runs[i]->waitForFinished((s_seconds + 30) * 1000);
        sum += parseWrk(urls.at(qsizetype(i)), QString::fromUtf8(runs[i]->readAll())).requestsPerSecond;
    }
    return sum;
}

Load parseWrk(const QString &url, const QString &out)
{
    Load load;
    static const QRegularExpression rate(QStringLiteral("Requests/sec:\\s+([0-9.]+)"));
    static const QRegularExpression transfer(QStringLiteral("Transfer/sec:\\s+(\\S+)"));
    // Without a match captured(1) is empty and converts to 0, which the next check takes as a
    // failed run. "Requests/sec:  51234.56" gives 51234.56.
    load.requestsPerSecond = rate.match(out).captured(1).toDouble();
    load.transferPerSecond = transfer.match(out).captured(1);
    if (load.requestsPerSecond == 0)
        std::fprintf(stderr, "wrk %s gave no rate:\n%s\n", qPrintable(url), qPrintable(out));
    // wrk adds such a line when some answers were errors. Only that line is printed; the rate is
    // still returned, and wrk counts those answers in it.
    if (out.contains(QLatin1String("Non-2xx")))
        std::fprintf(stderr, "wrk %s: %s\n", qPrintable(url),
                     qPrintable(out.mid(out.indexOf(QLatin1String("Non-2xx"))).section(QLatin1Char('\n'), 0, 0)));
    return load;
}

// Runs the kinds one after another against one port, with the legitimate client asking meanwhile.
// The peak is the highest of the given processes, not their sum.
void attacks(const char *where, quint16 port, const QList<qint64> &pids)
{
    const QList<std::pair<AttackLoad::Kind, const char *>> kinds {
            {AttackLoad::Kind::SlowBodies, "256 slow bodies (1 byte / 2 s)"},
            {AttackLoad::Kind::BigBodies, "255 bodies of 20 MiB - 1 byte"},
            {AttackLoad::Kind::IdleConnections, "300 idle connections"},
            {AttackLoad::Kind::HugePictureForms, "4 clients, 8192 x 3662 ratings"}};
    for (const auto &[kind, name] : kinds) {
        AttackLoad load(kind, port);
        load.start();
        // Between start() and stop(), so the client's whole run falls under the load.
        const LegitimateClient::Outcome outcome = LegitimateClient::run(port, s_seconds * 1000);
        load.stop();
        qint64 peak = 0;
        for (const qint64 pid : pids)
            peak = std::max(peak, ProcessMemory::peakResidentBytes(pid));
        // Shifting by 20 turns bytes into MiB: 209,715,200 becomes 200.
        std::printf("  %-10s %-34s legitimate: %3d/%3d within 2 s, p50 %4lld ms, p99 %4lld ms; peak %lld MB\n", where,
                    name, outcome.answeredInTime, outcome.asked, outcome.percentile(0.5), outcome.percentile(0.99),
                    peak >> 20);
        // A run takes minutes, and output into a pipe or file is buffered; this shows each result
        // as soon as it is there.
        std::fflush(stdout);
    }
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Text that is no number converts to 0 and becomes one second.
    if (argc > 1)
        s_seconds = std::max(1, QString::fromLocal8Bit(argv[1]).toInt());
    // Declared before the engines that work in it, so it is removed after they have been
    // destroyed.
    QTemporaryDir dir;
    // QTemporaryDir opens its folder to the owner alone; an engine that runs under another account
    // has to get through it to its files.
    QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther | QFile::ReadOther);
    CatalogueFolder source(dir.filePath(QStringLiteral("source")));
    const QString releases = dir.filePath(QStringLiteral("releases"));
    if (!source.write() || !Publisher::publish({source.dir(), {}, releases}).published) {
        std::fprintf(stderr, "cannot publish the release\n");
        return 1;
    }
    // A large release beside the catalogue's small one: 100 MB, as a full
    // picture archive of a real catalogue may be.
    QString error;
    const QString big = QDir(releases).filePath(QStringLiteral("1000"));
    QDir().mkpath(big);
    {
        // The inner block closes the file, so all its bytes are written out before describe()
        // reads it for the manifest. 100 chunks of 1 MiB make 104,857,600 bytes.
        QFile file(big + QStringLiteral("/database.sqlite"));
        file.open(QIODevice::WriteOnly);
        QRandomGenerator random(7);
        QByteArray chunk(1024 * 1024, Qt::Uninitialized);
        for (int i = 0; i < 100; ++i) {
            random.fillRange(reinterpret_cast<quint32 *>(chunk.data()), chunk.size() / 4);
            file.write(chunk);
        }
    }
    ReleaseManifest manifest;
    manifest.version = 1000;
    manifest.database = *ReleaseFile::describe(big, QStringLiteral("database.sqlite"));
    if (!manifest.write(big, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // Comes before the instances, as each of them is given its URL.
    PostgresCluster postgres;
    if (!postgres.start(dir.filePath(QStringLiteral("postgres")), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // three stands before all instances and one before the first alone, both with wide limits, so
    // their ratio shows what the added instances bring. guard stands before all of them with its
    // default limits and takes the attacks.
    NginxFront three;
    NginxFront one;
    NginxFront guard;
    // The instances need the address of three in their settings, while three needs their ports to
    // start. Reserving its port first breaks that circle.
    three.reservePort();
    std::array<std::unique_ptr<ServerProcess>, 3> instances;
    QList<quint16> ports;
    QList<qint64> pids;
    for (size_t i = 0; i < instances.size(); ++i) {
        QProcessEnvironment settings;
        settings.insert(QStringLiteral("VERDANTA_SUBMISSIONS_DB"), postgres.url());
        settings.insert(QStringLiteral("VERDANTA_FILES_URL"), three.baseUrl() + QStringLiteral("/files"));
        // As scripts/serve sets them: nginx is the only client.
        settings.insert(QStringLiteral("VERDANTA_MAX_CONNECTIONS"), QStringLiteral("1024"));
        settings.insert(QStringLiteral("VERDANTA_MAX_CONNECTIONS_PER_CLIENT"), QStringLiteral("1024"));
        instances[i] = std::make_unique<ServerProcess>();
        // Each instance works in a folder of its own, but all serve the same releases and share
        // one database.
        if (!instances[i]->start(releases, dir.filePath(QStringLiteral("instance-%1").arg(i)), settings, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        ports << instances[i]->port();
        pids << instances[i]->pid();
    }
    // Set far above what wrk asks for, so the runs measure throughput and not the limits.
    NginxFront::Limits open;
    open.connectionsPerClient = 10000;
    open.infoPerSecond = 1000000;
    open.infoBurst = 100000;
    open.workers = WORKERS;
    PlainNginx alone(WORKERS);
    // The chain stops at the first that fails. alone serves the releases folder as its root, so
    // its URLs go without the /files prefix that the topology has.
    if (!three.start(dir.filePath(QStringLiteral("nginx-three")), releases, ports, open, &error) ||
        !one.start(dir.filePath(QStringLiteral("nginx-one")), releases, {ports.first()}, open, &error) ||
        !guard.start(dir.filePath(QStringLiteral("nginx-guard")), releases, ports, {}, &error) ||
        !alone.start(dir.filePath(QStringLiteral("nginx-alone")), releases)) {
        std::fprintf(stderr, "nginx did not start: %s\n", qPrintable(error));
        return 1;
    }

    std::printf("Release files, wrk -t4 -d%ds (topology: nginx in front of 3 instances; %d nginx workers)\n", s_seconds,
                WORKERS);
    const QString small = QDir(releases).entryList({QStringLiteral("[1-9]*")}, QDir::Dirs, QDir::Name).value(0);
    const QList<std::tuple<QString, QString, int>> files {
            {small, QStringLiteral("database.sqlite"), 64},
            {small, QStringLiteral("assets-full.zip"), 64},
            {QStringLiteral("1000"), QStringLiteral("database.sqlite"), 16}};
    // Both sides get the same file with the same number of connections, one after the other, so
    // they do not compete for the machine.
    for (const auto &[version, file, connections] : files) {
        const qint64 size = QFileInfo(QDir(releases).filePath(version + QLatin1Char('/') + file)).size();
        const Load topology = wrk(three.baseUrl() + QStringLiteral("/files/%1/%2").arg(version, file), connections);
        const Load plain =
                wrk(QStringLiteral("http://127.0.0.1:%1/%2/%3").arg(alone.port()).arg(version, file), connections);
        // The divisor is at least 1, so a run without a rate does not divide by zero: 9000 over
        // 10000 gives 0.90.
        std::printf("  %5s/%-16s %9lld B, %2d conn.: topology %8.0f/s (%s/s), nginx alone %8.0f/s (%s/s), ratio %.2f"
                    " (goal >= 0.9)\n",
                    qPrintable(version), qPrintable(file), size, connections, topology.requestsPerSecond,
                    qPrintable(topology.transferPerSecond), plain.requestsPerSecond,
                    qPrintable(plain.transferPerSecond),
                    topology.requestsPerSecond / std::max(1.0, plain.requestsPerSecond));
        std::fflush(stdout);
    }

    std::printf("Info answers, wrk -t4 -c64 -d%ds through nginx\n", s_seconds);
    const QString info = QStringLiteral("/api-v2/info/0/0,0,1.0");
    const Load triple = wrk(three.baseUrl() + info);
    const Load single = wrk(one.baseUrl() + info);
    std::printf("  1 instance %9.0f/s  3 instances %9.0f/s  ratio %.2f (goal >= 2.5)\n", single.requestsPerSecond,
                triple.requestsPerSecond, triple.requestsPerSecond / std::max(1.0, single.requestsPerSecond));
    // The same request straight to each instance's port, which shows how the instances scale
    // without nginx in the way.
    QStringList direct;
    for (const quint16 port : std::as_const(ports))
        direct << QStringLiteral("http://127.0.0.1:%1").arg(port) + info;
    // Each address gets a wrk of its own with 32 connections, so an instance faces the same load
    // whether it runs alone or beside the others.
    const double directOne = wrkTogether(direct.mid(0, 1));
    const double directThree = wrkTogether(direct);
    std::printf("  straight to the instances, without nginx: 1 instance %9.0f/s  3 instances %9.0f/s  ratio %.2f\n",
                directOne, directThree, directThree / std::max(1.0, directOne));
    std::fflush(stdout);

    std::printf("Attacks of one host, a legitimate client on 127.0.0.2 asking 10 info a second for %d s\n", s_seconds);
    attacks("topology", guard.port(), pids);
    // Started only now, so it takes no share of the machine in the runs above. It gets none of the
    // settings of the instances and runs on its own defaults.
    ServerProcess embedded;
    if (!embedded.start(releases, dir.filePath(QStringLiteral("embedded")), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    attacks("embedded", embedded.port(), {embedded.pid()});
    return 0;
}
