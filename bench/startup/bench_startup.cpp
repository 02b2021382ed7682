// Start-up of the app beside a bare Qt Quick window under the same display:
// launches both in turn, interleaved, N times, and reports the medians of the
// first frame, the app's hand-over to the intro and its home screen (times
// since launch), and the resident and peak memory at the home screen (at the
// bare window's first frame plus a short settle), with the ratios. Both
// windows are the device's stage, drawn at the device's real pixel count
// (1920x1080@320 unless --device says otherwise; --points draws one pixel per
// point).
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_startup [--runs N]
//       [--device WxH,DPI[,OS]] [--points] [--app PATH] [app options]
//
// --app runs another build of the app (set VERDANTA_INSTALL_DIR when it does
// not sit beside its assets).
//
// Offline unless VERDANTA_API_URL is set; each app run gets a fresh data folder.

#include "BenchDevice.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

namespace {
constexpr int kTimeoutMs = 60000;
constexpr int kBareSettleMs = 500;

// On Linux steady_clock counts from a point that processes on the same machine share, which lets
// launch subtract its own start time from marks printed by the child.
double monotonicMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

struct Memory
{
    double residentMb = 0;
    double peakMb = 0;
};

// simplified turns tabs and padding into single spaces, so "VmRSS: 153600 kB" splits into name,
// value and unit and gives 150 MB. A status file that cannot be opened, as after the process has
// gone, gives no value.
std::optional<Memory> memoryOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    Memory memory;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2)
            continue;
        if (parts.at(0) == "VmRSS:")
            memory.residentMb = parts.at(1).toDouble() / 1024.0;
        else if (parts.at(0) == "VmHWM:")
            memory.peakMb = parts.at(1).toDouble() / 1024.0;
    }
    return memory;
}

struct Run
{
    QHash<QString, double> marks; // ms since launch
    Memory memory;
};

// Launches one process, collects its "[Startup] <mark> <ms>" lines until
// `last` (plus `settleMs`), reads its memory there and ends it.
std::optional<Run> launch(const QString &program, const QStringList &arguments, const QProcessEnvironment &env,
                          const QString &last, int settleMs)
{
    // Matches a whole line such as "[Startup] home 81234.567" and captures the name and the time;
    // other output is skipped.
    static const QRegularExpression markLine(QStringLiteral("^\\[Startup\\] (\\S+) ([0-9.]+)$"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    Run run;
    QEventLoop loop;
    bool done = false;
    bool failed = false;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, [&] {
        // canReadLine leaves a half-written line in the buffer until its end arrives, so a mark is
        // not parsed with digits missing.
        while (process.canReadLine()) {
            const QString line = QString::fromUtf8(process.readLine()).trimmed();
            const QRegularExpressionMatch m = markLine.match(line);
            if (!m.hasMatch())
                continue;
            // Still the child's raw clock reading; the start time is subtracted once the run is
            // over. A mark logged twice keeps the later time.
            run.marks.insert(m.captured(1), m.captured(2).toDouble());
            if (m.captured(1) != last)
                continue;
            // The process must still be alive when its memory is read, so it is ended after this
            // timer. A settle time of 0 reads it on a following pass of the event loop.
            QTimer::singleShot(settleMs, &loop, [&] {
                if (const auto memory = memoryOf(process.processId()))
                    run.memory = *memory;
                else
                    failed = true;
                done = true;
                loop.quit();
            });
        }
    });
    // An exit before the memory was read counts as a failure, even if the last mark had been seen.
    QObject::connect(&process, &QProcess::finished, &loop, [&] {
        if (!done) {
            failed = true;
            loop.quit();
        }
    });
    // Ends the wait for a process that hangs, and for a program that could not be started, since
    // QProcess sends no finished signal for that.
    QTimer::singleShot(kTimeoutMs, &loop, [&] {
        failed = true;
        loop.quit();
    });
    // Taken before start, so creating the process and loading its libraries are part of the
    // measured times.
    const double started = monotonicMs();
    process.start(program, arguments);
    loop.exec();
    // Disconnected before the kill, so ending the process on purpose does not run the handlers
    // above.
    process.disconnect();
    process.kill();
    process.waitForFinished(5000);
    if (failed || !done) {
        std::fprintf(stderr, "%s did not reach %s\n", qPrintable(program), qPrintable(last));
        return std::nullopt;
    }
    // A mark of 5420.5 with a start at 5000.0 becomes 420.5 ms.
    for (double &ms : run.marks)
        ms -= started;
    return run;
}

double median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    // With the default 10 runs this averages the fifth and sixth samples in sorted order.
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}
} // namespace

int main(int argc, char **argv)
{
    const BenchDevice device = BenchDevice::fromArguments(argc, argv);
    device.applyPixelRatio();
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int runs = 10;
    const QSize stage = device.stagePoints();
    const QString screen = QStringLiteral("%1x%2").arg(stage.width()).arg(stage.height());
    QStringList appArgs;
    QString appPath = QStringLiteral(VERDANTA_APP_PATH);
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args.at(++i).toInt());
        else if (args.at(i) == QLatin1String("--app") && i + 1 < args.size())
            appPath = args.at(++i);
        else if (args.at(i) == QLatin1String("--device") && i + 1 < args.size())
            ++i;
        else if (args.at(i) != QLatin1String("--points"))
            appArgs << args.at(i);
    }
    appArgs << device.appArguments();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VERDANTA_STARTUP_MARKS"), QStringLiteral("1"));
    if (!env.contains(QStringLiteral("VERDANTA_API_URL")))
        env.insert(QStringLiteral("VERDANTA_API_URL"), QStringLiteral("http://127.0.0.1:9"));

    std::vector<double> appFirst, handOver, home, appRss, appPeak, bareFirst, bareRss, barePeak;
    QTextStream out(stdout);
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir data;
        QProcessEnvironment appEnv = env;
        appEnv.insert(QStringLiteral("VERDANTA_DATA_DIR"), data.path());
        const auto runApp = [&] {
            const auto r = launch(appPath, appArgs, appEnv, QStringLiteral("home"), 0);
            if (!r)
                return false;
            appFirst.push_back(r->marks.value(QStringLiteral("first-frame")));
            handOver.push_back(r->marks.value(QStringLiteral("hand-over")));
            home.push_back(r->marks.value(QStringLiteral("home")));
            appRss.push_back(r->memory.residentMb);
            appPeak.push_back(r->memory.peakMb);
            return true;
        };
        const auto runBare = [&] {
            const auto r = launch(QStringLiteral(BARE_WINDOW_PATH), {QStringLiteral("--screen"), screen}, env,
                                  QStringLiteral("first-frame"), kBareSettleMs);
            if (!r)
                return false;
            bareFirst.push_back(r->marks.value(QStringLiteral("first-frame")));
            bareRss.push_back(r->memory.residentMb);
            barePeak.push_back(r->memory.peakMb);
            return true;
        };
        // Alternate which goes first, so neither always meets a warm cache.
        const bool ok = i % 2 ? (runBare() && runApp()) : (runApp() && runBare());
        if (!ok)
            return 1;
        out << "run " << (i + 1) << ": app first frame " << qRound(appFirst.back()) << " ms, hand-over "
            << qRound(handOver.back()) << " ms, home " << qRound(home.back()) << " ms, " << qRound(appRss.back()) << "/"
            << qRound(appPeak.back()) << " MB; bare first frame " << qRound(bareFirst.back()) << " ms, "
            << qRound(bareRss.back()) << "/" << qRound(barePeak.back()) << " MB\n";
        out.flush();
    }

    const double bf = median(bareFirst);
    const auto row = [&](const char *name, double a, double b, double ratioTo, const char *unit) {
        out << QStringLiteral("%1 %2 %3 %4\n")
                        .arg(QString::fromLatin1(name), -40)
                        .arg(QString::number(a, 'f', 1) + QLatin1Char(' ') + QLatin1String(unit), 12)
                        .arg(b > 0 ? QString::number(b, 'f', 1) + QLatin1Char(' ') + QLatin1String(unit)
                                   : QStringLiteral("-"),
                             12)
                        .arg(QString::number(a / ratioTo, 'f', 2) + QLatin1Char('x'), 8);
    };
    out << "\nDevice " << device.label() << ", medians of " << runs << " interleaved runs\n";
    out << QStringLiteral("%1 %2 %3 %4\n")
                    .arg(QStringLiteral("measure"), -40)
                    .arg(QStringLiteral("app"), 12)
                    .arg(QStringLiteral("bare"), 12)
                    .arg(QStringLiteral("ratio"), 8);
    row("process start -> first frame", median(appFirst), bf, bf, "ms");
    row("process start -> hand-over (x bare first)", median(handOver), 0, bf, "ms");
    row("process start -> home screen", median(home), 0, bf, "ms");
    row("resident memory at the home screen", median(appRss), median(bareRss), median(bareRss), "MB");
    row("peak memory up to the home screen", median(appPeak), median(barePeak), median(barePeak), "MB");
    return 0;
}
