// Resident memory of the real app at its home screen before and after five
// Style journeys (the looks, the visual choice, the editor, the result and
// home again), to see what the journeys leave behind. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_journey_memory [--rounds N]
//       [--device WxH,DPI[,OS]] [--points]
#include "AppServices.h"
#include "BenchApp.h"
#include "BenchDevice.h"
#include "Bootstrap.h"
#include "Main.h"
#include "ScreenIds.h"
#include "ScreenNavigator.h"
#include "data/SharedData.h"

#include <QFile>
#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_AppPlugin)

namespace {
double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.simplified().split(' ').value(1).toDouble() / 1024.0;
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    const BenchDevice device = BenchDevice::fromArguments(argc, argv);
    device.applyPixelRatio();
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--rounds"));
    const int rounds = at >= 0 && at + 1 < args.size() ? std::max(1, args.at(at + 1).toInt()) : 5;

    BenchApp bench(device.options());
    if (!bench.startAtHome())
        return 1;
    Main &entry = bench.main();
    benchWaitMs(3000); // the home screen's reload of all plants, and its settling
    const double before = residentMb();
    std::printf("device %s\n", qPrintable(device.label()));
    std::printf("at home before the first journey: %.1f MB\n", before);
    SharedData *journey = entry.services()->journey();
    const QStringList steps {ScreenIds::LOOK_AND_FEEL, ScreenIds::CHOOSE_VISUAL, ScreenIds::PLANT_EDITOR,
                             ScreenIds::RESULT, ScreenIds::HOME};
    double after = before;
    for (int round = 1; round <= rounds; ++round) {
        journey->setSelectedJourney(QStringLiteral("Style"));
        journey->setSpace(1);
        for (const QString &step : steps) {
            entry.bootstrap()->navigator()->replaceRoot(step, ScreenTransition::None, 0);
            benchWaitMs(1200);
        }
        benchWaitMs(2000);
        after = residentMb();
        std::printf("at home after journey %d: %.1f MB (%.2fx)\n", round, after, before > 0 ? after / before : 0.0);
        std::fflush(stdout);
    }
    std::printf("resident at home after %d journeys / before the first: %.2fx\n", rounds,
                before > 0 ? after / before : 0.0);
    return 0;
}
