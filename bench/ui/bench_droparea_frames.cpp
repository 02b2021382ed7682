// Frame times of the editor's photo with 20 placed items, brightened, while
// the active one is moved under a finger and then pinched, beside the same
// photo with nothing placed and the same finger motion. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_droparea_frames [--seconds N] [--brightness B]
//       [--device WxH,DPI[,OS]] [--points]
#include "BenchDevice.h"
#include "FrameIntervals.h"
#include "TestServices.h"
#include "Theme.h"
#include "TouchDriver.h"
#include "data/models/Plant.h"
#include "editor/DropArea.h"
#include "editor/PlantDropItem.h"
#include "utils/AppPaths.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <cmath>
#include <cstdio>
#include <memory>

// Measures how much placed items slow the photo view, by driving two views of the same QML one
// after the other. The bare view runs first and is destroyed, then a second is filled with items,
// and both get the same finger motion for the same time. Each run yields one set of figures
// covering its moving and pinching together, and the ratio of the two 99th percentiles is printed
// last. The theme's stage has to be set up and the assets loaded before a view is opened.
Q_IMPORT_QML_PLUGIN(VerdantaPlugin)

namespace {
// The printed row label spells this count out as text, so change both together.
constexpr int PlacedItems = 20;

std::unique_ptr<QQuickView> openPhoto(TestServices &services)
{
    auto view = std::make_unique<QQuickView>();
    view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Services and initial properties go in before setSource, which creates the root object and
    // evaluates its bindings.
    services.publishOn(view->engine());
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->resize(Theme::instance()->width(), Theme::instance()->height());
    view->setInitialProperties(
            {{"photoSource", AppPaths::resolveUrl(QStringLiteral("assets/images/blanks/2x/blank-room_indoor.jpg"))}});
    view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Verdanta/editor/DropAreaView.qml")));
    view->show();
    return view;
}

// Every shipped plant picture in turn, spread over the floor; the last one active.
PlantDropItem *placeItems(DropArea *area, double brightness)
{
    const QStringList files =
            QDir(AppPaths::resolve(QStringLiteral("assets/images/plants"))).entryList({QStringLiteral("*.png")});
    PlantDropItem *item = nullptr;
    // With no pictures the loop never runs and null is returned, which main reports as an error.
    // With fewer than 20 the modulo starts the list again.
    for (int i = 0; i < PlacedItems && !files.isEmpty(); ++i) {
        auto plant = QSharedPointer<Plant>::create();
        plant->setId(i + 1);
        plant->setName(files.at(i % files.size()));
        plant->setStoredFile(files.at(i % files.size()));
        item = new PlantDropItem;
        item->setPlant(plant);
        item->setSource(plant->file());
        // Ten to a row by integer division: item 13 lands at x = 60 + 3 * 80 = 300, y = 200 + 1 *
        // 120 = 320.
        item->setPosition({60.0 + (i % 10) * 80, 200.0 + (i / 10) * 120});
        area->placeItem(item, i == PlacedItems - 1);
    }
    area->adjustBrightness(brightness);
    return item;
}

// One finger circles over the active item's place, then two fingers pinch
// in and out around it, for `seconds` each.
FrameIntervals::Figures drive(QQuickView *view, const QPoint &centre, int seconds)
{
    TouchDriver touches(view);
    FrameIntervals intervals(view);
    intervals.start();
    QElapsedTimer clock;
    clock.start();
    touches.press(1, centre);
    while (clock.elapsed() < seconds * 1000) {
        const double t = clock.elapsed() / 1000.0;
        touches.move(1, centre + QPoint(int(std::cos(t * 3) * 120), int(std::sin(t * 3) * 60)));
        // Asks for a frame on each pass, so the view with nothing placed keeps swapping frames to
        // time as well.
        view->update();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    touches.releaseAll();
    // Only the clock restarts; the intervals run on, so the lift between the two gestures is
    // counted too.
    clock.restart();
    touches.press(1, centre - QPoint(60, 0));
    touches.press(2, centre + QPoint(60, 0));
    while (clock.elapsed() < seconds * 1000) {
        // Swings between 30 and 90, so the fingers are 60 to 180 apart. It starts at 60, where
        // they were pressed, so the pinch begins without a jump.
        const int spread = 60 + int(std::sin(clock.elapsed() / 1000.0 * 4) * 30);
        touches.moveBoth(1, centre - QPoint(spread, 0), 2, centre + QPoint(spread, 0));
        view->update();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    touches.releaseAll();
    return intervals.stop();
}
} // namespace

int main(int argc, char *argv[])
{
    const BenchDevice device = BenchDevice::fromArguments(argc, argv);
    // Comes before the application object, because Qt reads its scaling settings while that is
    // constructed.
    device.applyPixelRatio();
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    auto option = [&args](const char *name, double fallback) {
        const qsizetype at = args.indexOf(QString::fromLatin1(name));
        // A name given last, without a value, falls back; text that is no number becomes 0, which
        // for the seconds is then raised to 1.
        return at >= 0 && at + 1 < args.size() ? args.at(at + 1).toDouble() : fallback;
    };
    const int seconds = std::max(1, int(option("--seconds", 3)));
    const double brightness = option("--brightness", 0.2);

    QTemporaryDir data;
    qputenv("VERDANTA_DATA_DIR", data.path().toUtf8());
    const DeviceOptions options = device.options();
    Theme::setupStage(unsigned(options.screen.width()), unsigned(options.screen.height()), options.dpi, options.dpi,
                      options.os);
    // Declared before both views, so it is destroyed after them.
    TestServices services;
    services.assets.load();
    while (!services.assets.isLoaded())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    std::unique_ptr<QQuickView> empty = openPhoto(services);
    const QPoint centre(Theme::instance()->width() / 2, Theme::instance()->height() / 2);
    const FrameIntervals::Figures none = drive(empty.get(), centre, seconds);
    // Closes the first window so that it draws nothing during the second run.
    empty.reset();

    std::unique_ptr<QQuickView> full = openPhoto(services);
    auto *area = qobject_cast<DropArea *>(full->rootObject());
    PlantDropItem *active = area ? placeItems(area, brightness) : nullptr;
    if (!active) {
        std::fprintf(stderr, "no drop area or no shipped plant pictures\n");
        return 1;
    }
    // The fingers must land on the active item, so its middle is converted to scene coordinates.
    const QPoint onItem = active->mapToScene(QPointF(active->width() / 2, active->height() / 2)).toPoint();
    const FrameIntervals::Figures placed = drive(full.get(), onItem, seconds);

    std::printf("editor photo, %d s moving then %d s pinching, frame interval in ms\n", seconds, seconds);
    std::printf("device %s\n", qPrintable(device.label()));
    std::printf("%-26s %8s %8s %8s\n", "", "frames", "median", "p99");
    std::printf("%-26s %8zu %8.2f %8.2f\n", "nothing placed", none.frames, none.median, none.p99);
    std::printf("%-26s %8zu %8.2f %8.2f\n", qPrintable(QStringLiteral("20 placed, brightness %1").arg(brightness)),
                placed.frames, placed.median, placed.p99);
    std::printf("p99 ratio to nothing placed: %.2f (%.2f ms beside %.2f ms)\n",
                none.p99 > 0 ? placed.p99 / none.p99 : 0.0, placed.p99, none.p99);
    return 0;
}
