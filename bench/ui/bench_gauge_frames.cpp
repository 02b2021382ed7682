// Frame times of the improve-rating screen while its gauge sweeps, beside the
// same screen with the gauge hidden. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_gauge_frames [--sweeps N]
//       [--device WxH,DPI[,OS]] [--points]
#include "AppServices.h"
#include "BenchApp.h"
#include "BenchDevice.h"
#include "Bootstrap.h"
#include "FrameIntervals.h"
#include "Main.h"
#include "NavigatorScreen.h"
#include "ScreenHost.h"
#include "ScreenNavigator.h"
#include "VisualTree.h"
#include "data/SharedData.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_AppPlugin)

namespace {

using Figures = FrameIntervals::Figures;

// Sweeps the gauge from empty to a rating and back, `sweeps` times, and
// records the time between swapped frames.
Figures measure(QQuickWindow *window, QQuickItem *gauge, int sweeps)
{
    FrameIntervals intervals(window);
    intervals.start();
    for (int i = 0; i < sweeps; ++i) {
        const bool up = i % 2 == 0;
        QMetaObject::invokeMethod(gauge, "setRatings", Q_ARG(QVariant, up ? 0.9 : 0.05),
                                  Q_ARG(QVariant, up ? 0.8 : 0.02));
        // Something must change every frame while the gauge is hidden too.
        window->update();
        QElapsedTimer sweep;
        sweep.start();
        while (sweep.elapsed() < 1500) {
            window->update();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        }
    }
    return intervals.stop();
}
} // namespace

int main(int argc, char *argv[])
{
    const BenchDevice device = BenchDevice::fromArguments(argc, argv);
    device.applyPixelRatio();
    QGuiApplication app(argc, argv);
    int sweeps = 4;
    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--sweeps"));
    if (at >= 0 && at + 1 < args.size())
        sweeps = std::max(1, args.at(at + 1).toInt());

    BenchApp bench(device.options());
    if (!bench.startAtHome())
        return 1;
    Main &entry = bench.main();

    SharedData *journey = entry.services()->journey();
    journey->setSpace(1);
    journey->setTotalPlantsCount(3);
    entry.bootstrap()->navigator()->replaceRoot(QStringLiteral("ImproveRatingScreen"), ScreenTransition::None, 0);
    benchWaitMs(300);
    QQuickItem *gauge = findInVisualTree(entry.bootstrap()->host()->activeScreen(), QStringLiteral("gauge"));
    if (!gauge) {
        std::fprintf(stderr, "the improve-rating screen has no gauge\n");
        return 1;
    }

    benchWaitMs(1600); // the screen's own first sweep
    const Figures shown = measure(entry.window(), gauge, sweeps);
    gauge->setVisible(false);
    const Figures hidden = measure(entry.window(), gauge, sweeps);

    std::printf("improve-rating screen, %d sweeps of 1.4 s each, frame interval in ms\n", sweeps);
    std::printf("device %s\n", qPrintable(device.label()));
    std::printf("%-22s %8s %8s %8s\n", "", "frames", "median", "p99");
    std::printf("%-22s %8zu %8.2f %8.2f\n", "gauge sweeping", shown.frames, shown.median, shown.p99);
    std::printf("%-22s %8zu %8.2f %8.2f\n", "gauge hidden", hidden.frames, hidden.median, hidden.p99);
    return 0;
}
