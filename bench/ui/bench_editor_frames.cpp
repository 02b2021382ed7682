// Frame times of the whole editor screen in the real app: while the active
// item is dragged by the mouse and pinched by the wheel, and while the plants
// list slides in, scrolls and slides out; with 20 and with 100 placed items
// beside the same screen with nothing placed, on the blank room and on a
// 12,000 x 9,000 photo of the user's picked as the camera roll picks it, in
// the same run; and the active item dragged in strokes (each release is a
// step the editor saves) with the save on and off. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_editor_frames [--seconds N]
//       [--device WxH,DPI[,OS]] [--points]
// With --pick WxH it only picks a photo of that size, opens the editor on it
// and prints the time from the pick to the editor's first frame and the
// resident memory there; run it in turn for two sizes to compare them.
#include "AppServices.h"
#include "BenchApp.h"
#include "BenchDevice.h"
#include "Bootstrap.h"
#include "FrameIntervals.h"
#include "Main.h"
#include "PlantEditorScreen.h"
#include "ScreenHost.h"
#include "ScreenNavigator.h"
#include "Theme.h"
#include "VisualTree.h"
#include "controllers/CameraRollController.h"
#include "data/SharedData.h"
#include "data/models/ListItem.h"
#include "data/models/Plant.h"
#include "desktop/DesktopPhotoLibraryService.h"
#include "desktop/DesktopPhotoPicker.h"
#include "editor/DropArea.h"
#include "editor/EditorSave.h"
#include "editor/PlantDropItem.h"
#include "sidebars/SidebarOverlay.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <cmath>
#include <cstdio>

// The app's screens are spread over three static QML modules, and each plugin has to be named here
// to be linked in.
Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_AppPlugin)

namespace {
using Figures = FrameIntervals::Figures;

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

// A camera-sized JPEG, made once and kept in the temporary folder.
QString photoOfSize(const QSize &size)
{
    const QString path = QDir::temp().filePath(
            QStringLiteral("verdanta-bench-photo-%1x%2.jpg").arg(size.width()).arg(size.height()));
    if (QFile::exists(path))
        return path;
    QImage photo(size, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient floor(0, 0, size.width(), size.height());
    floor.setColorAt(0, QColor(0xd8, 0xcf, 0xc0));
    floor.setColorAt(1, QColor(0x6b, 0x5a, 0x48));
    painter.fillRect(photo.rect(), floor);
    painter.end();
    const QString partial = path + QStringLiteral(".part");
    if (!photo.save(partial, "JPG", 90) || !QFile::rename(partial, path))
        return {};
    return path;
}

// Picks the file as the camera roll does (its own library and picker, with
// the stage's bound), keeps it as the user's photo and opens the editor on
// it. Gives the milliseconds from the pick to the editor's first frame, or a
// negative number when it did not get there.
double pickAndOpenEditor(Main &entry, const QString &path)
{
    DesktopPhotoPicker picker;
    picker.attachView();
    DesktopPhotoLibraryService library(&picker);
    CameraRollController roll(&library);
    roll.setStagePixels(Theme::instance()->stagePixels());
    QImage picked;
    bool failed = false;
    QObject::connect(&roll, &CameraRollController::pictureSelected,
                     [&](const QImage &photo, const QImage &) { picked = photo; });
    QObject::connect(&roll, &CameraRollController::pictureFailed, [&] { failed = true; });
    roll.choosePictures();
    QElapsedTimer clock;
    clock.start();
    picker.choose(QUrl::fromLocalFile(path));
    while (picked.isNull() && !failed && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (picked.isNull())
        return -1;
    entry.services()->journey()->cacheUserPhoto(picked);
    picked = QImage();
    bool drawn = false;
    const QMetaObject::Connection frame =
            QObject::connect(entry.window(), &QQuickWindow::frameSwapped, [&] { drawn = true; });
    entry.bootstrap()->navigator()->replaceRoot(PlantEditorScreen::ID, ScreenTransition::None, 0);
    while (!drawn && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject::disconnect(frame);
    return drawn ? clock.nsecsElapsed() / 1e6 : -1;
}

// Builds a plain mouse wheel turn by hand: only the angle is set, and 120 is one notch.
// sendEvent() delivers it before it returns, so the event may live on the stack.
void wheel(QQuickWindow *window, const QPointF &at, int delta)
{
    QWheelEvent event(at, window->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(window, &event);
}

// Puts a new root screen in place without a transition and gives it 600 ms of event loop to
// settle. Null when the active screen is not the editor after that.
PlantEditorScreen *showEditor(Main &entry)
{
    entry.bootstrap()->navigator()->replaceRoot(PlantEditorScreen::ID, ScreenTransition::None, 0);
    benchWaitMs(600);
    return qobject_cast<PlantEditorScreen *>(entry.bootstrap()->host()->activeScreen());
}

// The look's plants in turn, spread over the floor in rows of ten; the last one active.
void placeItems(PlantEditorScreen *screen, const SharedData &journey, int count)
{
    const auto plants = journey.selectedPlants().records();
    // Rows packed closer for many items, so that the active one and its drag stay in the window.
    const double rowStep = count > 20 ? 200.0 / ((count + 9) / 10) : 140.0;
    for (int i = 0; i < count && !plants.isEmpty(); ++i) {
        auto *item = new PlantDropItem;
        const auto plant = plants.at(i % plants.size());
        item->setPlant(plant);
        item->setSource(plant.objectCast<ListItem>()->file());
        item->setPosition({40.0 + (i % 10) * 80, 160.0 + (i / 10) * rowStep});
        screen->dropArea()->placeItem(item, i == count - 1);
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
    // Kept outside the loop because the release and the wheel both need the last mouse position,
    // which is where the dragged item was let go.
    QPoint at = centre;
    while (clock.elapsed() < seconds * 1000) {
        const double t = clock.elapsed() / 1000.0;
        at = centre + QPoint(int(std::cos(t * 3) * 120), int(std::sin(t * 3) * 60));
        QTest::mouseMove(window, at);
        // Requests a frame on every pass, so the empty screen is drawn as often as it can be and
        // stays comparable.
        window->update();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    clock.restart();
    int step = 0;
    while (clock.elapsed() < seconds * 1000) {
        // Five notches one way, then five back: steps 0 to 4 send 120, steps 5 to 9 send -120. The
        // sum returns to 0 every ten steps, so the turns do not add up in one direction.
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
    // The time is checked only between rounds. One round waits at least 500 + 40 * 16 + 450 = 1590
    // ms, so a run of 3 s usually means two full rounds and ends a little late.
    while (clock.elapsed() < seconds * 1000) {
        overlay->open();
        benchWaitMs(500);
        QQuickItem *list = findInVisualTree(overlay, QStringLiteral("plantsListView"));
        // If the list is not found, the wheel goes to the window's top left corner and the round
        // still runs, with nothing scrolled by it.
        const QPointF over = list ? list->mapToScene(QPointF(list->width() / 2, list->height() / 2)) : QPointF();
        for (int i = 0; i < 40; ++i) {
            // Twenty notches down and twenty up bring the list back to where it began. The 16 ms
            // between them are about one frame at 60 Hz.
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
    std::printf("%-46s %8zu %8.2f %8.2f\n", what, figures.frames, figures.median, figures.p99);
}

void printRatio(const char *what, const Figures &figures, const Figures &base)
{
    std::printf("%-46s %6.2fx  (%.2f ms beside %.2f ms)\n", what, base.p99 > 0 ? figures.p99 / base.p99 : 0.0,
                figures.p99, base.p99);
}

// Opens the editor on the photo it finds, with `count` items placed, and drives both motions.
bool measureEditor(Main &entry, int count, int seconds, Figures &drag, Figures &slide)
{
    SharedData *journey = entry.services()->journey();
    journey->removeAllItems(true);
    PlantEditorScreen *screen = showEditor(entry);
    if (!screen)
        return false;
    QPoint at(entry.window()->width() / 2, entry.window()->height() / 2);
    if (count > 0) {
        placeItems(screen, *journey, count);
        PlantDropItem *active = screen->dropArea()->activePlant();
        if (!active)
            return false;
        benchWaitMs(300);
        at = (active->frame().center() + active->position()).toPoint();
    }
    drag = dragAndPinch(entry.window(), at, seconds);
    slide = slideAndScroll(entry.window(), screen, seconds);
    journey->removeAllItems(true);
    return true;
}

// Opens the editor with 20 items placed and drags the active one in strokes,
// first with the save off, then on.
bool measureSaving(Main &entry, int seconds, Figures &off, Figures &on)
{
    SharedData *journey = entry.services()->journey();
    journey->removeAllItems(true);
    PlantEditorScreen *screen = showEditor(entry);
    if (!screen)
        return false;
    placeItems(screen, *journey, 20);
    PlantDropItem *active = screen->dropArea()->activePlant();
    if (!active)
        return false;
    benchWaitMs(300);
    const QPoint at = (active->frame().center() + active->position()).toPoint();
    EditorSave *save = entry.services()->editorSave();
    entry.services()->setEditorSave(nullptr);
    off = dragInStrokes(entry.window(), at, seconds);
    entry.services()->setEditorSave(save);
    on = dragInStrokes(entry.window(), at, seconds);
    if (save)
        save->flush();
    journey->removeAllItems(true);
    return true;
}

int pickOnly(Main &entry, const QSize &size)
{
    const QString path = photoOfSize(size);
    if (path.isEmpty())
        return 1;
    const double before = residentMb();
    const double ms = pickAndOpenEditor(entry, path);
    if (ms < 0) {
        std::fprintf(stderr, "the picked photo did not reach the editor\n");
        return 1;
    }
    benchWaitMs(1000);
    std::printf("pick %dx%d: first editor frame %.1f ms, resident %.1f MB (%.1f MB at home)\n", size.width(),
                size.height(), ms, residentMb(), before);
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    const BenchDevice device = BenchDevice::fromArguments(argc, argv);
    device.applyPixelRatio();
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--seconds"));
    const int seconds = at >= 0 && at + 1 < args.size() ? std::max(1, args.at(at + 1).toInt()) : 3;
    const qsizetype pickAt = args.indexOf(QStringLiteral("--pick"));

    BenchApp bench(device.options());
    if (!bench.startAtHome())
        return 1;
    Main &entry = bench.main();
    SharedData *journey = entry.services()->journey();
    journey->setSpace(1);
    benchWaitMs(500); // the home screen's reload of all plants

    if (pickAt >= 0 && pickAt + 1 < args.size()) {
        const QStringList size = args.at(pickAt + 1).split(QLatin1Char('x'));
        std::printf("device %s\n", qPrintable(device.label()));
        return pickOnly(entry, QSize(size.value(0).toInt(), size.value(1).toInt()));
    }

    Figures emptyDrag, emptySlide, fullDrag, fullSlide, manyDrag, manySlide;
    if (!measureEditor(entry, 0, seconds, emptyDrag, emptySlide) ||
        !measureEditor(entry, 20, seconds, fullDrag, fullSlide) ||
        !measureEditor(entry, 100, seconds, manyDrag, manySlide)) {
        std::fprintf(stderr, "the editor could not be shown or no plants to place\n");
        return 1;
    }
    const QString photo = photoOfSize(QSize(12000, 9000));
    const double pickMs = photo.isEmpty() ? -1 : pickAndOpenEditor(entry, photo);
    Figures photoEmptyDrag, photoEmptySlide, photoFullDrag, photoFullSlide;
    if (pickMs < 0 || !measureEditor(entry, 0, seconds, photoEmptyDrag, photoEmptySlide) ||
        !measureEditor(entry, 20, seconds, photoFullDrag, photoFullSlide)) {
        std::fprintf(stderr, "the 12,000 x 9,000 photo did not reach the editor\n");
        return 1;
    }
    Figures savingOff, savingOn;
    if (!measureSaving(entry, seconds, savingOff, savingOn)) {
        std::fprintf(stderr, "the editor could not be shown for the saving run\n");
        return 1;
    }

    std::printf("editor screen, %d s per motion, frame interval in ms\n", seconds);
    std::printf("device %s\n", qPrintable(device.label()));
    std::printf("%-46s %8s %8s %8s\n", "", "frames", "median", "p99");
    print("blank room, nothing placed, drag and pinch", emptyDrag);
    print("blank room, 20 placed, drag and pinch", fullDrag);
    print("blank room, 100 placed, drag and pinch", manyDrag);
    print("blank room, nothing placed, list", emptySlide);
    print("blank room, 20 placed, list", fullSlide);
    print("blank room, 100 placed, list", manySlide);
    print("12000x9000 photo, nothing placed, drag and pinch", photoEmptyDrag);
    print("12000x9000 photo, 20 placed, drag and pinch", photoFullDrag);
    print("12000x9000 photo, nothing placed, list", photoEmptySlide);
    print("12000x9000 photo, 20 placed, list", photoFullSlide);
    std::printf("p99 ratio to nothing placed, absolute p99 beside\n");
    printRatio("blank room, 20 placed, drag and pinch", fullDrag, emptyDrag);
    printRatio("blank room, 100 placed, drag and pinch", manyDrag, emptyDrag);
    printRatio("blank room, 20 placed, list", fullSlide, emptySlide);
    printRatio("blank room, 100 placed, list", manySlide, emptySlide);
    printRatio("12000x9000 photo, 20 placed, drag and pinch", photoFullDrag, photoEmptyDrag);
    printRatio("12000x9000 photo, 20 placed, list", photoFullSlide, photoEmptySlide);
    std::printf("12000x9000 photo picked to the editor's first frame: %.1f ms; resident after all %.1f MB\n", pickMs,
                residentMb());
    print("blank room, 20 placed, drag in strokes, save off", savingOff);
    print("blank room, 20 placed, drag in strokes, save on", savingOn);
    const double savingRatio = savingOff.p99 > 0 ? savingOn.p99 / savingOff.p99 : 0.0;
    std::printf("p99 ratio of saving on to off: %.2f (budget 1.05: %s)\n", savingRatio,
                savingRatio <= 1.05 ? "within" : "over");
    return 0;
}
