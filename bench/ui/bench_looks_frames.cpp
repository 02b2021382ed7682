// Frame times of the looks screen while a finger swipes through every look
// and back, and while the plants popup is stepped through its pages by its
// arrows, beside the same screen left standing. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_looks_frames [--rounds N]
//       [--device WxH,DPI[,OS]] [--points]
#include "BenchApp.h"
#include "BenchDevice.h"
#include "FrameIntervals.h"
#include "HomeScreen.h"
#include "Main.h"
#include "ScreenHost.h"
#include "TouchDriver.h"
#include "VisualTree.h"
#include "sliders/LooksSlider.h"
#include "sliders/PlantsSlider.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>

// The QML modules are linked in statically, so each plugin has to be named here. Without that the
// linker may drop it, and the engine would not find the module's types.
Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_AppPlugin)

namespace {

using Figures = FrameIntervals::Figures;

// Maps the item's centre to scene coordinates, in which the touch driver is given its points. The
// mapping includes the position and scale of every parent, so the point is still right when the
// stage is shown scaled down.
QPoint centreOf(const QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Lets the app run while asking for a frame all the time, so that the
// intervals measure how long frames take, not how long the screen rests.
void runFrames(QQuickWindow *window, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        window->update();
        // Handles events for about 2 ms at a time, so the clock is read often and the next frame
        // is asked for soon after the last.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
}

// One finger across the looks, a frame's worth of movement at a time.
void swipe(QQuickWindow *window, const QQuickItem *looks, bool forward)
{
    const QRectF area = looks->mapRectToScene(QRectF(0, 0, looks->width(), looks->height()));
    const int y = int(area.center().y());
    // For an area 1000 wide starting at 0, a forward swipe runs from x 800 to x 200 and a backward
    // one the other way.
    const int from = int(area.left() + area.width() * (forward ? 0.8 : 0.2));
    const int to = int(area.left() + area.width() * (forward ? 0.2 : 0.8));
    TouchDriver finger(window);
    finger.press(0, QPoint(from, y));
    for (int step = 1; step <= 12; ++step) {
        runFrames(window, 16);
        // Multiplying before the division keeps the integer steps from drifting: 600 pixels give
        // 50 a step, and step 12 lands exactly on the end point whatever the distance.
        finger.move(0, QPoint(from + (to - from) * step / 12, y));
    }
    finger.release(0);
    // Still inside the measured time, so what the slider does after the finger lifts counts too.
    runFrames(window, 500);
}

void print(const char *what, const Figures &f)
{
    std::printf("%-28s %8zu %8.2f %8.2f\n", what, f.frames, f.median, f.p99);
}
} // namespace

int main(int argc, char *argv[])
{
    const BenchDevice device = BenchDevice::fromArguments(argc, argv);
    // Comes before the application object, because Qt settles its scaling while constructing it.
    device.applyPixelRatio();
    QGuiApplication app(argc, argv);
    int rounds = 2;
    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--rounds"));
    // A missing value keeps the default of 2. Text that is no number reads as 0 and is raised to
    // 1, so each loop below runs at least once.
    if (at >= 0 && at + 1 < args.size())
        rounds = std::max(1, args.at(at + 1).toInt());

    BenchApp bench(device.options());
    if (!bench.startAtHome())
        return 1;
    Main &entry = bench.main();
    QQuickWindow *window = entry.window();
    ScreenHost *host = entry.bootstrap()->host();
    qobject_cast<HomeScreen *>(host->activeScreen())->chooseStyle();
    benchWaitMs(1500);
    auto *looks = qobject_cast<LooksSlider *>(findInVisualTree(host->activeScreen(), QStringLiteral("looksSlider")));
    // With a single look the swipe loops would not run at all and the figures would describe
    // nothing.
    if (!looks || looks->pageCount() < 2) {
        std::fprintf(stderr, "the looks screen shows no looks\n");
        return 1;
    }

    FrameIntervals intervals(window);
    intervals.start();
    runFrames(window, 1000);
    const Figures standing = intervals.stop();

    intervals.start();
    for (int round = 0; round < rounds; ++round) {
        // Four looks take three swipes forward and three back, so each round is meant to end on
        // the look where it began.
        for (int page = 1; page < looks->pageCount(); ++page)
            swipe(window, looks, true);
        for (int page = looks->pageCount() - 1; page > 0; --page)
            swipe(window, looks, false);
    }
    // Stopped before the popup is opened, so that opening it counts in neither figure.
    const Figures swiping = intervals.stop();

    TouchDriver(window).tap(0, centreOf(findInVisualTree(host->activeScreen(), QStringLiteral("showPlantsButton"))));
    benchWaitMs(800);
    // Searched from the window's content item, because a popup's content hangs in a layer of its
    // own and not below the screen that opened it.
    auto *plants =
            qobject_cast<PlantsSlider *>(findInVisualTree(window->contentItem(), QStringLiteral("plantsSlider")));
    if (!plants) {
        std::fprintf(stderr, "the plants popup did not open\n");
        return 1;
    }
    QQuickItem *next = findInVisualTree(plants, QStringLiteral("nextArrow"));
    QQuickItem *previous = findInVisualTree(plants, QStringLiteral("previousArrow"));
    intervals.start();
    for (int round = 0; round < rounds; ++round) {
        for (int page = 1; page < plants->pageCount(); ++page) {
            TouchDriver(window).tap(0, centreOf(next));
            runFrames(window, 600);
        }
        for (int page = plants->pageCount() - 1; page > 0; --page) {
            TouchDriver(window).tap(0, centreOf(previous));
            runFrames(window, 600);
        }
    }
    const Figures stepping = intervals.stop();

    std::printf("looks screen, %d looks, %d plant pages, %d rounds, frame interval in ms\n", looks->pageCount(),
                plants->pageCount(), rounds);
    std::printf("device %s\n", qPrintable(device.label()));
    std::printf("%-28s %8s %8s %8s\n", "", "frames", "median", "p99");
    print("standing", standing);
    print("swiping the looks", swiping);
    print("stepping the plant pages", stepping);
    return 0;
}
