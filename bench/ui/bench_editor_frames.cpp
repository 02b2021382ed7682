// Frame times of the whole editor screen in the real app: while the active
// item is dragged by the mouse and pinched by the wheel, and while the plants
// list slides in, scrolls and slides out; with 20 placed items beside the
// same screen with nothing placed, in the same run; and the active item dragged
// in strokes (each release is a step the editor saves) with the save on and
// off. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_editor_frames [--seconds N]
#include "AppServices.h"
#include "Bootstrap.h"
#include "editor/DropArea.h"
#include "BenchApp.h"
#include "FrameIntervals.h"
#include "Main.h"
#include "editor/PlantDropItem.h"
#include "PlantEditorScreen.h"
#include "ScreenHost.h"
#include "ScreenNavigator.h"
#include "sidebars/SidebarOverlay.h"
#include "VisualTree.h"
#include "data/SharedData.h"
#include "data/models/ListItem.h"
#include "data/models/Plant.h"
#include "editor/EditorSave.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <cmath>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_AppPlugin)

namespace {
constexpr int PlacedItems = 20;
using Figures = FrameIntervals::Figures;


void wheel(QQuickWindow *window, const QPointF &at, int delta)
{
    QWheelEvent event(at, window->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(window, &event);
}

PlantEditorScreen *showEditor(Main &entry)
{
    entry.bootstrap()->navigator()->replaceRoot(PlantEditorScreen::ID, ScreenTransition::None, 0);
    benchWaitMs(600);
    return qobject_cast<PlantEditorScreen *>(entry.bootstrap()->host()->activeScreen());
}

// The look's plants in turn, spread over the floor; the last one active.
void placeItems(PlantEditorScreen *screen, const SharedData &journey)
{
    const auto plants = journey.selectedPlants().records();
    for (int i = 0; i < PlacedItems && !plants.isEmpty(); ++i) {
        auto *item = new PlantDropItem;
        const auto plant = plants.at(i % plants.size());
        item->setPlant(plant);
        item->setSource(plant.objectCast<ListItem>()->file());
        item->setPosition({40.0 + (i % 10) * 80, 160.0 + (i / 10) * 140});
        screen->dropArea()->placeItem(item, i == PlacedItems - 1);
    }
    screen->dropArea()->saveItems();
}

// The mouse drags the active item's place in circles, then the wheel pinches over it.
Figures dragAndPinch(QQuickWindow *window, const QPoint &centre, int seconds)
{
    FrameIntervals intervals(window);
    intervals.start();
    QElapsedTimer clock;
    clock.start();
    QTest::mousePress(window, Qt::LeftButton, {}, centre);
    QPoint at = centre;
    while (clock.elapsed() < seconds * 1000) {
        const double t = clock.elapsed() / 1000.0;
        at = centre + QPoint(int(std::cos(t * 3) * 120), int(std::sin(t * 3) * 60));
        QTest::mouseMove(window, at);
        window->update();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    clock.restart();
    int step = 0;
    while (clock.elapsed() < seconds * 1000) {
        wheel(window, at, (step++ / 5) % 2 ? -120 : 120);
        window->update();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    return intervals.stop();
}

// The mouse drags the active item in short strokes, each let go after a few
// frames: every release is an editor step, written to the save when it is on.
Figures dragInStrokes(QQuickWindow *window, const QPoint &centre, int seconds)
{
    FrameIntervals intervals(window);
    intervals.start();
    QElapsedTimer clock;
    clock.start();
    int stroke = 0;
    while (clock.elapsed() < seconds * 1000) {
        const QPoint from = centre + QPoint((stroke % 2) ? 40 : -40, 0);
        const QPoint to = centre + QPoint((stroke % 2) ? -40 : 40, 0);
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        for (int i = 1; i <= 12; ++i) {
            QTest::mouseMove(window, from + (to - from) * i / 12);
            window->update();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
        ++stroke;
    }
    return intervals.stop();
}

// The plants list slides in, scrolls down and up, and slides out, over and over.
Figures slideAndScroll(QQuickWindow *window, PlantEditorScreen *screen, int seconds)
{
    SidebarOverlay *overlay = screen->plantsOverlay();
    FrameIntervals intervals(window);
    intervals.start();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000) {
        overlay->open();
        benchWaitMs(500);
        QQuickItem *list = findInVisualTree(overlay, QStringLiteral("plantsListView"));
        const QPointF over = list ? list->mapToScene(QPointF(list->width() / 2, list->height() / 2)) : QPointF();
        for (int i = 0; i < 40; ++i) {
            wheel(window, over, i < 20 ? -120 : 120);
            window->update();
            benchWaitMs(16);
        }
        overlay->close();
        benchWaitMs(450);
    }
    return intervals.stop();
}

void print(const char *what, const Figures &figures)
{
    std::printf("%-38s %8zu %8.2f %8.2f\n", what, figures.frames, figures.median, figures.p99);
}
} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--seconds"));
    const int seconds = at >= 0 && at + 1 < args.size() ? std::max(1, args.at(at + 1).toInt()) : 3;

    BenchApp bench;
    if (!bench.startAtHome())
        return 1;
    Main &entry = bench.main();
    SharedData *journey = entry.services()->journey();
    journey->setSpace(1);
    benchWaitMs(500); // the home screen's reload of all plants

    PlantEditorScreen *empty = showEditor(entry);
    if (!empty) {
        std::fprintf(stderr, "the editor could not be shown\n");
        return 1;
    }
    const QPoint centre(entry.window()->width() / 2, entry.window()->height() / 2);
    const Figures emptyDrag = dragAndPinch(entry.window(), centre, seconds);
    const Figures emptySlide = slideAndScroll(entry.window(), empty, seconds);

    PlantEditorScreen *full = showEditor(entry);
    placeItems(full, *journey);
    PlantDropItem *active = full->dropArea()->activePlant();
    if (!active) {
        std::fprintf(stderr, "no plants to place\n");
        return 1;
    }
    benchWaitMs(300);
    const QPoint onItem = (active->frame().center() + active->position()).toPoint();
    const Figures fullDrag = dragAndPinch(entry.window(), onItem, seconds);
    const Figures fullSlide = slideAndScroll(entry.window(), full, seconds);
    // The item now sits where the last stroke of the drag left it.
    active = full->dropArea()->activePlant();
    const QPoint strokeAt = (active->frame().center() + active->position()).toPoint();
    EditorSave *save = entry.services()->editorSave();
    entry.services()->setEditorSave(nullptr);
    const Figures savingOff = dragInStrokes(entry.window(), strokeAt, seconds);
    entry.services()->setEditorSave(save);
    const Figures savingOn = dragInStrokes(entry.window(), strokeAt, seconds);
    if (save)
        save->flush();

    std::printf("editor screen, %d s per motion, frame interval in ms\n", seconds);
    std::printf("%-38s %8s %8s %8s\n", "", "frames", "median", "p99");
    print("nothing placed, drag and pinch", emptyDrag);
    print("20 placed, drag and pinch", fullDrag);
    print("nothing placed, list slide and scroll", emptySlide);
    print("20 placed, list slide and scroll", fullSlide);
    print("20 placed, drag in strokes, save off", savingOff);
    print("20 placed, drag in strokes, save on", savingOn);
    std::printf("p99 ratio to nothing placed: drag and pinch %.2f, list %.2f\n",
                emptyDrag.p99 > 0 ? fullDrag.p99 / emptyDrag.p99 : 0.0,
                emptySlide.p99 > 0 ? fullSlide.p99 / emptySlide.p99 : 0.0);
    const double savingRatio = savingOff.p99 > 0 ? savingOn.p99 / savingOff.p99 : 0.0;
    std::printf("p99 ratio of saving on to off: %.2f (budget 1.05: %s)\n", savingRatio,
                savingRatio <= 1.05 ? "within" : "over");
    return 0;
}
