// Download, verify and unpack of a large image archive from a local content
// server, measured for the app's sync run and for curl, md5sum and unzip on the
// same files. Every measured step runs in a process of its own, so its peak
// memory (VmHWM / ru_maxrss) is its own. Run by hand: build/bench/bench_sync
// [--quick] prints one table per archive size.

#include "ContentServer.h"
#include "FixtureDatabase.h"
#include "TestArchive.h"
#include "debug/Debugger.h"
#include "sync/DataSynchronization.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <thread>

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Result of one child process. The defaults describe a step that never ran; status is the exit
// code, or -1 when a signal ended the process.
struct Measured
{
    double seconds = 0;
    long peakKb = 0;
    int status = -1;
    QByteArray output;
};

// Peak resident memory of the calling process in kB. For a line such as "VmHWM:   5120 kB" it cuts
// the six-character label, trims the rest and takes the first word, 5120. Returns -1 when the file
// or the line is missing.
long vmHwmKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// The same reading for another process. It has to be taken while that process still holds its
// memory, which is why runMeasured calls it at the exit stop and not after the process is gone.
long vmHwmOf(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Runs a program, collects its standard output and measures its wall time and
// peak resident memory. The peak is read from /proc at the moment the program
// exits (it stops there under ptrace): ru_maxrss would also count the memory of
// this process, which the child shares until it runs exec.
Measured runMeasured(const QStringList &arguments)
{
    Measured measured;
    std::vector<QByteArray> storage;
    std::vector<char *> argv;
    // storage owns the bytes that argv points into, so it has to stay alive and unchanged until
    // the child has called execvp, which also needs the null entry at the end.
    for (const QString &argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    for (QByteArray &argument : storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return measured;
    // Started before the fork, so the time includes starting the program as well as running it.
    QElapsedTimer clock;
    clock.start();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        // Makes this process the tracer of the child; a successful exec then stops the child with
        // SIGTRAP, the first stop the loop below waits for.
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        execvp(argv[0], argv.data());
        // Reached only when exec fails. _exit leaves without flushing the stdio buffers copied
        // from the parent, and 127 is the shell's code for a command that was not found; no exit
        // stop is requested in this case, so peakKb stays 0.
        _exit(127);
    }
    // The parent has to give up its write end, or the reader would never see the end of the pipe
    // and the join below would hang.
    close(pipeFds[1]);
    if (pid < 0) {
        close(pipeFds[0]);
        return measured;
    }
    // Reads the output on the side so a chatty child never blocks on the pipe.
    QByteArray output;
    std::thread reader([&output, fd = pipeFds[0]] {
        char buffer[4096];
        ssize_t n = 0;
        while ((n = read(fd, buffer, sizeof buffer)) > 0)
            output.append(buffer, n);
        close(fd);
    });
    int status = 0;
    bool optionsSet = false;
    // Each pass handles one change of state of the child: a stop is examined and the child
    // resumed, an exit or a fatal signal ends the loop.
    while (waitpid(pid, &status, 0) == pid) {
        if (WIFEXITED(status) || WIFSIGNALED(status))
            break;
        if (!WIFSTOPPED(status))
            continue;
        // Signal handed to the child when it resumes. It stays 0 for the exec trap and the exit
        // event, since delivering that SIGTRAP could kill the program.
        int deliver = 0;
        if (!optionsSet) {
            // The stop after exec: from here on, stop once more at exit.
            ptrace(PTRACE_SETOPTIONS, pid, nullptr, reinterpret_cast<void *>(PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL));
            optionsSet = true;
        } else if ((status >> 8) == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
            // At an exit event the stop signal sits in the low byte of status >> 8 and the event
            // above it: SIGTRAP 5 and PTRACE_EVENT_EXIT 6 give 0x605. The child is still stopped
            // here with its memory in place, so the peak is final.
            measured.peakKb = vmHwmOf(pid);
        } else {
            // Any other stop comes from a signal meant for the program, so it is passed on and the
            // program behaves as it would untraced.
            deliver = WSTOPSIG(status);
        }
        ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void *>(static_cast<intptr_t>(deliver)));
    }
    // The reader appends to output until the pipe closes, so output may be read only after the
    // join. The time taken below therefore includes draining the pipe.
    reader.join();
    measured.output = output;
    measured.seconds = clock.nsecsElapsed() / 1e9;
    measured.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return measured;
}

// Reads through the device instead of loading the whole file, which matters for archives of
// hundreds of megabytes. A file that does not open gives the digest of no data, not an error.
QByteArray md5OfFile(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (file.open(QIODevice::ReadOnly))
        hash.addData(&file);
    return hash.result().toHex();
}

// Spreads the entries over four folders in turn and keeps the number in the name so no two
// collide: 6 gives 6 % 4 = 2 and so looks/2x/image-00006.jpg.
QString entryName(int i)
{
    static const char *folders[] = {"plants/", "objects/", "looks/2x/", "looks/1x/"};
    return QString::fromLatin1(folders[i % 4]) + QStringLiteral("image-%1.jpg").arg(i, 5, 10, QLatin1Char('0'));
}

// --serve DIR: the content server in a process of its own, so its memory is
// not counted against the client.
int serve(const QString &dir)
{
    ContentServer server;
    if (!server.listen())
        return 1;
    server.serveFile(QStringLiteral("/files/assets.zip"), dir + QStringLiteral("/served/assets.zip"));
    server.serveFile(QStringLiteral("/files/database.sqlite"), dir + QStringLiteral("/served/database.sqlite"));
    // The hashes are computed once, from the files as they are now, so both must be complete
    // before this process starts.
    const QJsonObject database {
            {"file", server.url(QStringLiteral("/files/database.sqlite"))},
            {"hash", QString::fromLatin1(md5OfFile(dir + QStringLiteral("/served/database.sqlite")))}};
    const QJsonObject assets {{"file", server.url(QStringLiteral("/files/assets.zip"))},
                              {"hash", QString::fromLatin1(md5OfFile(dir + QStringLiteral("/served/assets.zip")))}};
    server.setInfo({{"status", "ok"}, {"database", database}, {"assets", assets}});
    // This line tells runSize that the server is ready and where it is, so it comes after all the
    // routes and the info are set. The flush is needed because stdout is a pipe here and would
    // otherwise hold the line back.
    std::printf("%s\n", qPrintable(server.baseUrl()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}

// --sync URL: one sync run as the app does it, against the server at URL.
int syncOnce(const QString &baseUrl)
{
    Debugger::enableTrace = false;
    Debugger::maxLines = 100;
    DataSynchronization sync(baseUrl, nullptr);
    QElapsedTimer clock;
    clock.start();
    // Milliseconds since the clock started. Each handler overwrites its value, so a repeated
    // signal leaves its latest time and one that never comes leaves 0.
    qint64 dbAt = 0, assetsAt = 0, unzipAt = 0;
    QObject::connect(&sync, &DataSynchronization::progressDb, [&] { dbAt = clock.elapsed(); });
    QObject::connect(&sync, &DataSynchronization::progressAssets, [&] { assetsAt = clock.elapsed(); });
    QObject::connect(&sync, &DataSynchronization::progressUnzipping, [&] { unzipAt = clock.elapsed(); });
    QObject::connect(&sync, &DataSynchronization::syncEnded, [&](const QString &outcome, const QString &) {
        // runSize picks these lines apart by their first word through valueOf, so the keys and the
        // order of the four times have to match what it expects.
        std::printf("outcome %s\nphases_ms %lld %lld %lld %lld\nvmhwm_kb %ld\n", qPrintable(outcome), dbAt, assetsAt,
                    unzipAt, clock.elapsed(), vmHwmKb());
        std::fflush(stdout);
        // The exit code becomes the status of the measured step, and through it the result of
        // runSize.
        QCoreApplication::exit(outcome == QLatin1String(DataSynchronization::EVENT_SYNC_SUCCESS) ? 0 : 2);
    });
    sync.start();
    return QCoreApplication::exec();
}

// --idle: the same process without a run, for the baseline of Qt itself.
int idle()
{
    // Built but never started, so the reported peak covers the process and this object without any
    // transfer.
    DataSynchronization sync(QStringLiteral("http://127.0.0.1:9"), nullptr);
    std::printf("vmhwm_kb %ld\n", vmHwmKb());
    return 0;
}

// Returns the rest of the first line that starts with key: "phases_ms" on "phases_ms 120 450 5450
// 8450" gives the four numbers as one string. Empty when no line matches. The match is by prefix,
// so one key must not begin another.
QString valueOf(const QByteArray &output, const char *key)
{
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith(key))
            return QString::fromLatin1(line.mid(qstrlen(key)).trimmed());
    }
    return {};
}

// Throughput counts a megabyte as 1,000,000 bytes, so 400,000,000 bytes in 4 s show as 100 MB/s,
// while the peak is kB divided by 1024. A step without a time shows 0 instead of dividing by zero,
// and a non-zero status is added to the row.
void printRow(QTextStream &out, const QString &step, const Measured &m, qint64 bytes)
{
    const double mb = bytes / 1e6;
    out << QStringLiteral("  %1 %2 s %3 MB/s %4 MB peak%5\n")
                    .arg(step, -34)
                    .arg(m.seconds, 7, 'f', 2)
                    .arg(m.seconds > 0 ? mb / m.seconds : 0, 7, 'f', 0)
                    .arg(m.peakKb / 1024.0, 7, 'f', 1)
                    .arg(m.status == 0 ? QString() : QStringLiteral("  (exit %1)").arg(m.status));
}

// Builds the files in a temporary folder, serves them from a child process, measures every step
// against them and prints the table. Returns false when the setup fails or the sync step does not
// exit with 0; a failing curl, md5sum or unzip shows only in its row.
bool runSize(QTextStream &out, const QString &self, qint64 totalBytes, int files)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return false;
    const QString served = dir.filePath(QStringLiteral("served"));
    QDir().mkpath(served);
    const QString archivePath = served + QStringLiteral("/assets.zip");
    // Whole division: 100,000,000 bytes over 2000 files are 50,000 bytes each.
    const qint64 perFile = totalBytes / files;
    {
        TestArchive zip(archivePath);
        for (int i = 0; i < files; ++i) {
            if (!zip.addRandomFile(entryName(i), perFile, quint32(i + 1)))
                return false;
        }
        // The archive has to be finished before its size is read and the server process hashes it.
        if (!zip.close())
            return false;
    }
    FixtureDatabase::create(served + QStringLiteral("/database.sqlite"), 900);
    FixtureDatabase::create(dir.filePath(QStringLiteral("install/assets/database.sqlite")), 700);
    const qint64 archiveBytes = QFileInfo(archivePath).size();

    QProcess server;
    server.setProgram(self);
    server.setArguments({QStringLiteral("--serve"), dir.path()});
    server.start();
    // The server hashes both files before it prints its address, so this wait grows with the
    // archive size.
    if (!server.waitForReadyRead(10000))
        return false;
    const QString baseUrl = QString::fromLatin1(server.readLine().trimmed());

    out << QStringLiteral("\n%1 MB archive, %2 stored entries of %3 KB (incompressible), from %4\n")
                    .arg(archiveBytes / 1e6, 0, 'f', 0)
                    .arg(files)
                    .arg(perFile / 1024)
                    .arg(baseUrl);

    // Set in this process so that the steps forked below inherit them; the server is already
    // running and does not see them. Both folders lie in this call's temporary folder, so the
    // second archive size does not meet the storage of the first.
    qputenv("VERDANTA_INSTALL_DIR", dir.filePath(QStringLiteral("install")).toUtf8());
    qputenv("VERDANTA_DATA_DIR", dir.filePath(QStringLiteral("storage")).toUtf8());
    const Measured idleRun = runMeasured({self, QStringLiteral("--idle")});
    const Measured sync = runMeasured({self, QStringLiteral("--sync"), baseUrl});
    const QStringList phases = valueOf(sync.output, "phases_ms").split(QLatin1Char(' '));
    // The file curl writes is the input of md5sum and unzip, so these three have to run in this
    // order.
    const Measured curl =
            runMeasured({QStringLiteral("curl"), QStringLiteral("-s"), QStringLiteral("-o"),
                         dir.filePath(QStringLiteral("curl.zip")), baseUrl + QStringLiteral("/files/assets.zip")});
    const Measured md5 = runMeasured({QStringLiteral("md5sum"), dir.filePath(QStringLiteral("curl.zip"))});
    const Measured unzip = runMeasured({QStringLiteral("unzip"), QStringLiteral("-o"), QStringLiteral("-q"),
                                        dir.filePath(QStringLiteral("curl.zip")), QStringLiteral("-d"),
                                        dir.filePath(QStringLiteral("unzipped"))});
    // The server runs its event loop without an end of its own, so it has to be killed.
    server.kill();
    server.waitForFinished();

    // md5sum prints the 32 hex digits first and the file name after them. Comparing with the
    // served archive checks the curl download as well as the digest.
    const bool digestOk = md5.output.left(32) == md5OfFile(archivePath);
    out << QStringLiteral("  sync outcome: %1; VmHWM reported by the run: %2 MB; idle process: %3 MB\n")
                    .arg(valueOf(sync.output, "outcome"))
                    .arg(valueOf(sync.output, "vmhwm_kb").toLong() / 1024.0, 0, 'f', 1)
                    .arg(valueOf(idleRun.output, "vmhwm_kb").toLong() / 1024.0, 0, 'f', 1);
    // A run that ended before printing its times does not give four parts, and the phase line is
    // left out. The times are cumulative, so each phase is a difference: 120 450 5450 8450 give
    // 0.12, 0.33, 5.00 and 3.00 s.
    if (phases.size() == 4) {
        const double db = (phases[1].toLongLong() - phases[0].toLongLong()) / 1000.0;
        const double download = (phases[2].toLongLong() - phases[1].toLongLong()) / 1000.0;
        const double unpack = (phases[3].toLongLong() - phases[2].toLongLong()) / 1000.0;
        out << QStringLiteral(
                       "  sync phases: versions+info %1 s, database %2 s, archive download+MD5 %3 s, unpack %4 s\n")
                        .arg(phases[0].toLongLong() / 1000.0, 0, 'f', 2)
                        .arg(db, 0, 'f', 2)
                        .arg(download, 0, 'f', 2)
                        .arg(unpack, 0, 'f', 2);
    }
    printRow(out, QStringLiteral("verdanta sync (download+MD5+unzip)"), sync, archiveBytes);
    printRow(out, QStringLiteral("curl -o"), curl, archiveBytes);
    printRow(out, QStringLiteral("md5sum") + (digestOk ? QString() : QStringLiteral(" (DIGEST DIFFERS)")), md5,
             archiveBytes);
    printRow(out, QStringLiteral("unzip -o"), unzip, archiveBytes);
    // The three tools run one after another, so their times add up but their memory does not: the
    // peak is the largest of the three. The combined status is 0 only when all three are 0.
    Measured chain;
    chain.seconds = curl.seconds + md5.seconds + unzip.seconds;
    chain.peakKb = std::max({curl.peakKb, md5.peakKb, unzip.peakKb});
    chain.status = curl.status | md5.status | unzip.status;
    printRow(out, QStringLiteral("curl + md5sum + unzip"), chain, archiveBytes);
    out.flush();
    return sync.status == 0;
}
} // namespace

// The same program is both the benchmark and its helper processes. The helper modes are handled
// before anything is printed, because runSize reads their standard output.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("--serve"))
        return serve(args[2]);
    if (args.size() >= 3 && args[1] == QLatin1String("--sync"))
        return syncOnce(args[2]);
    if (args.size() >= 2 && args[1] == QLatin1String("--idle"))
        return idle();

    const bool quick = args.contains(QStringLiteral("--quick"));
    QTextStream out(stdout);
    out << "Sync benchmark: each step is a process of its own; peak = its VmHWM at exit.\n";
    bool ok = runSize(out, app.applicationFilePath(), quick ? 10'000'000 : 100'000'000, 2000);
    // runSize stands before && ok so that the second size is measured even when the first failed.
    ok = runSize(out, app.applicationFilePath(), quick ? 40'000'000 : 400'000'000, 2000) && ok;
    return ok ? 0 : 1;
}
