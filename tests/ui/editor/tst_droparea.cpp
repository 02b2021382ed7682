/*
 * Tests the editor's photo area, where plants and objects are dropped, moved, pinched, tinted and
 * removed, by sending real touch, mouse, wheel and key input to a QML harness. A RecordingSource
 * in the bottom left corner plays the row that items are dragged from: carry() loads it with a new
 * item and drop() takes that item to a point on the photo. The DropArea then places it, and the
 * tests read back positions, scales, stacking, saved records and rendered pixels. The service data
 * outlives the view, so init() clears it by hand, and closing and reopening the view shows what is
 * restored from it.
 */
#include "Assets.h"
#include "DesignMeasure.h"
#include "RecordingSource.h"
#include "Screenshot.h"
#include "TestServices.h"
#include "Theme.h"
#include "TouchDriver.h"
#include "VisualTree.h"
#include "data/SharedData.h"
#include "data/models/Item.h"
#include "data/models/Plant.h"
#include "debug/Debugger.h"
#include "dragdrop/DragData.h"
#include "dragdrop/DragDropManager.h"
#include "editor/DropArea.h"
#include "editor/EditorHistory.h"
#include "editor/EditorSteps.h"
#include "editor/PlantDropItem.h"
#include "editor/TapCounter.h"
#include "utils/AppPaths.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>
#include <optional>

// The QML module is linked in statically, so its plugin has to be named here for the harness's
// import to resolve.
Q_IMPORT_QML_PLUGIN(VerdantaPlugin)

namespace {
// The blue channel is close to the top and the red and green ones close to the bottom, so that a
// strong tint in either direction runs into a limit.
const QColor FernColour(50, 60, 200);
const QColor PhotoColour(200, 180, 160);

void writePicture(const QString &path, const QSize &size, const QColor &colour)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QVERIFY(image.save(path));
}

QSharedPointer<Plant> plant(double id, const QString &name, const QString &file)
{
    auto p = QSharedPointer<Plant>::create();
    p->setId(id);
    p->setName(name);
    p->setStoredFile(file);
    p->setUpdated(QStringLiteral("100")); // newer than the shipped content: a picture in private storage
    return p;
}

// Its update stamp is lower than the one plant() uses; tests that want the shipped picture call
// clearUpdated() on the model instead.
QSharedPointer<Item> object(double id, const QString &name, const QString &file)
{
    auto i = QSharedPointer<Item>::create();
    i->setId(id);
    i->setName(name);
    i->setStoredFile(file);
    i->setUpdated(QStringLiteral("1"));
    return i;
}
} // namespace

class TestDropArea : public QObject
{
    Q_OBJECT
    QTemporaryDir m_storage;
    TestServices m_services;
    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<DragDropManager> m_manager;
    std::optional<TouchDriver> m_touches;
    DragLog m_log;
    RecordingSource *m_row = nullptr;

    SharedData *journey() { return &m_services.journey; }
    QStringList clicks() const { return m_services.calls.filter(QStringLiteral("event:")); }
    // Looked up afresh at each call, because closeView() destroys the area and openView() makes
    // another.
    DropArea *area() const { return m_view->rootObject()->property("dropArea").value<DropArea *>(); }
    QQuickItem *named(const char *name) const { return findInVisualTree(m_view->contentItem(), name); }
    // Gives window coordinates, which is what the touch driver and the mouse functions take.
    static QPoint centreOf(const QQuickItem *item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    QPoint rowPoint() const { return centreOf(m_row); }

    // The order matters. Services and initial properties are in place before setSource(), since
    // the harness reads them while it loads. The row is added to the loaded scene, and the touch
    // driver comes last, when the window is exposed and can take input.
    void openView()
    {
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_services.publishOn(m_view->engine());
        m_view->setInitialProperties({{"photoUrl", QUrl::fromLocalFile(AppPaths::privateStorage() + "/photo.png")}});
        m_view->setSource(QUrl::fromLocalFile(QStringLiteral(EDITOR_DIR "/DropAreaHarness.qml")));
        QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(m_view->errors().value(0).toString()));
        m_row = new RecordingSource("row", &m_log, m_manager.get(), m_view->contentItem());
        // On the 960 by 540 stage the row covers y 440 to 540, which makes rowPoint() (75, 490).
        // Drop points in the tests keep away from that corner.
        m_row->setPosition({0, Theme::instance()->height() - 100.0});
        m_row->setSize({150, 100});
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        m_touches.emplace(m_view.get());
    }
    void closeView()
    {
        // The driver works on the view, so it lifts its fingers while the view still exists.
        m_touches.reset();
        m_view.reset();
    }

    // Works for plants and objects alike through their common ContentRecord; the picture is set
    // only when the model is a ListItem. The item has no parent until an area places it, so a test
    // that never places one has to find it another owner.
    static PlantDropItem *makeItem(const QSharedPointer<ContentRecord> &model, const QPointF &at = {})
    {
        auto *item = new PlantDropItem;
        item->setPlant(model);
        if (const auto entry = model.objectCast<ListItem>())
            item->setSource(entry->file());
        item->setPosition(at);
        return item;
    }
    // A new item that the next drag from the row carries.
    PlantDropItem *carry(const QSharedPointer<ContentRecord> &model)
    {
        PlantDropItem *item = makeItem(model);
        // The area looks for the item under this format and as a QObject pointer; data under
        // another format is not taken, as dragWithoutAnItemIsNeverTaken() shows.
        m_row->data.setDataForFormat(DropArea::DRAG_FORMAT, QVariant::fromValue<QObject *>(item));
        return item;
    }
    // A new item carried from the row by touch and let go at the point.
    PlantDropItem *drop(const QSharedPointer<ContentRecord> &model, const QPoint &at)
    {
        PlantDropItem *item = carry(model);
        // Finger 9 is kept for drags from the row. Gestures on the photo use 1 and 2 and taps use
        // 5, so the ids don't collide within one test.
        m_touches->press(9, rowPoint());
        m_touches->move(9, at);
        m_touches->release(9);
        return item;
    }
    void tap(const QPoint &at) { m_touches->tap(5, at); }
    // An item has a set of buttons for each side, named by kind and side number, such as
    // "confirm0". Only the set of the current side is visible, so the name is built from
    // controlsAlignment() at the time of the tap, and a hidden button fails the test.
    void tapButton(PlantDropItem *item, const char *button)
    {
        QVERIFY(item);
        QQuickItem *found =
                findInVisualTree(item, QString::fromLatin1(button) + QString::number(item->controlsAlignment()));
        QVERIFY(found && found->isVisible());
        tap(centreOf(found));
    }
    QImage frame() { return m_view->grabWindow(); }
    // Where a picture button's picture shows, without its touch margin.
    static QRectF pictureOf(const QQuickItem *button)
    {
        if (!button)
            return {};
        // The margin is the total over both sides. A button 72 wide with a hitMargin of 20 shows
        // its picture from 10 to 62, which is 52 wide. Without a button the result is an empty
        // rectangle, which callers check for.
        const qreal margin = button->property("hitMargin").toReal();
        return button->mapRectToScene(
                QRectF(margin / 2, margin / 2, button->width() - margin, button->height() - margin));
    }

    // The template's own perspective, read as the scene tools wrote it.
    struct TemplateModel
    {
        QSizeF canvas;
        // A row in canvas pixels. The distance from here down to a plant's base, divided by
        // eyeHeight, is the number of canvas pixels that one metre takes up at that depth.
        double horizon = 0;
        double eyeHeight = 0;
    };
    // A file that can't be opened gives a model of zeros, so callers check eyeHeight before they
    // divide by it.
    static TemplateModel templateModel(const QString &name)
    {
        QFile file(AppPaths::resolve(QStringLiteral("assets/images/blanks/%1.json").arg(name)));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
        const QJsonArray canvas = o.value("canvas").toArray();
        return {QSizeF(canvas.at(0).toDouble(), canvas.at(1).toDouble()), o.value("horizon").toDouble(),
                o.value("eyeHeight").toDouble()};
    }
    void useTemplate(const QString &name)
    {
        m_view->rootObject()->setProperty(
                "photoUrl", AppPaths::resolveUrl(QStringLiteral("assets/images/blanks/2x/%1.jpg").arg(name)));
    }
    static QSharedPointer<Plant> standing(double metres)
    {
        auto p = plant(1, "Fern", "fern.png");
        p->setHeight(metres);
        return p;
    }

    // The sRGB decoding curve, from a channel of 0 to 255 to light of 0 to 1. Averages and ratios
    // of brightness are only right in linear light: channel 128 is about 0.216 and not 0.5.
    static double linear(int c)
    {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    }
    // The weights add up to 1, so white gives 1 and black gives 0.
    static double luminanceOf(QRgb c)
    {
        return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
    }
    // The template with its light scaled in linear light, as a photo taken darker or brighter.
    static QImage relit(const QImage &room, double factor)
    {
        // Format_RGB32 has one QRgb for each pixel, which the cast of the scan line below relies
        // on.
        QImage out = room.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < out.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
            for (int x = 0; x < out.width(); ++x) {
                const auto channel = [factor](int c) {
                    // Decode, scale, cut at full white, then encode again. Channel 128 at a factor
                    // of 0.45 goes from 0.216 to 0.097 and comes back as 88. A bright channel at a
                    // factor above 1 stops at 255, as in an overexposed photo.
                    const double v = std::min(1.0, linear(c) * factor);
                    const double s = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
                    return int(std::lround(s * 255));
                };
                line[x] = qRgb(channel(qRed(line[x])), channel(qGreen(line[x])), channel(qBlue(line[x])));
            }
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        // Has to come before anything asks AppPaths for the private storage, so that the test's
        // pictures go into the temporary folder unless the caller chose a place.
        if (qEnvironmentVariableIsEmpty("VERDANTA_DATA_DIR"))
            qputenv("VERDANTA_DATA_DIR", m_storage.path().toUtf8());
        Theme::setupStage(1920, 1080, 320, 160, QString());
        // The spy is connected before load() so that the signal can't be missed, whenever it
        // comes.
        QSignalSpy loaded(&m_services.assets, &Assets::loaded);
        m_services.assets.load();
        QVERIFY(loaded.wait(10000));
        const QString storage = AppPaths::privateStorage();
        writePicture(storage + "/plants/fern.png", {40, 50}, FernColour);
        writePicture(storage + "/plants/palm.png", {40, 50}, QColor(120, 100, 80));
        writePicture(storage + "/objects/rug.png", {60, 30}, QColor(10, 20, 30));
        writePicture(storage + "/photo.png", {960, 540}, PhotoColour);
        // A bench: clear above its seat. A tree: only a trunk up its middle.
        QImage bench(137, 172, QImage::Format_ARGB32);
        // Only rows 103 to 171 are solid, the lower two fifths of the bench. The tree is solid in
        // columns 60 to 77 of 137, a narrow strip around its middle. tapGoesToWhatShows() picks
        // its points by these shapes.
        bench.fill(Qt::transparent);
        for (int y = 103; y < 172; ++y)
            for (int x = 0; x < 137; ++x)
                bench.setPixelColor(x, y, QColor(140, 90, 40));
        QVERIFY(bench.save(storage + "/objects/bench.png"));
        QImage tree(137, 172, QImage::Format_ARGB32);
        tree.fill(Qt::transparent);
        for (int y = 0; y < 172; ++y)
            for (int x = 60; x < 78; ++x)
                tree.setPixelColor(x, y, QColor(90, 60, 30));
        QVERIFY(tree.save(storage + "/plants/bay.png"));
    }

    void init()
    {
        // The journey is part of m_services, which lives as long as the whole test class. Whatever
        // a test saved would be restored as placed items by the next openView().
        journey()->removeAllItems();
        journey()->setTotalPlantsCount(0);
        journey()->setBrightness(0);
        m_services.calls.clear();
        // Must exist before openView(), which hands it to the row.
        m_manager = std::make_unique<DragDropManager>();
        m_log = {};
        openView();
    }
    void cleanup()
    {
        // The view goes first because the row inside it holds a raw pointer to the manager.
        closeView();
        m_manager.reset();
    }

    void dropCentresANewItemOnTop()
    {
        // Set before the drops: a brightness chosen by hand is given to items that arrive later,
        // which the check on the second item reads back.
        area()->adjustBrightness(0.2);
        QSignalSpy placed(area(), &DropArea::itemPlaced);
        PlantDropItem *first = drop(plant(1, "Fern", "fern.png"), {300, 200});
        PlantDropItem *second = drop(plant(2, "Palm", "palm.png"), {500, 300});
        const QSizeF box = PlantDropItem::boxSize();
        // The drop point becomes the middle of the item's box, so the corner lies half a box up
        // and to the left of it.
        QCOMPARE(second->position(), QPointF(500 - box.width() / 2, 300 - box.height() / 2));
        QCOMPARE(placed.count(), 2);
        QCOMPARE(area()->activePlant(), second);
        QVERIFY(second->isActive());
        QVERIFY(!first->isActive());
        QCOMPARE(area()->placedItems(), (QList<PlantDropItem *> {first, second}));
        QCOMPARE(second->brightness(), 0.2);
        QCOMPARE(m_log.lines, (QStringList {"row:dragStart", "row:dragComplete dropped", "row:dragStart",
                                            "row:dragComplete dropped"}));
        // Counting and saving a drop are the editor's.
        QCOMPARE(journey()->countAddedItems(), 0);
        QCOMPARE(clicks(), (QStringList {"event:Style My Space|Click|Style, Add Plant Fern",
                                         "event:Style My Space|Click|Style, Add Plant Palm"}));
    }

    void itemDraggedBeforeKeepsTheDropPointAsItsCorner()
    {
        PlantDropItem *item = carry(plant(1, "Fern", "fern.png"));
        // The flag marks an item that has been on a photo before. For such an item the drop point
        // is taken as the corner, without the half box that a new item is moved by.
        item->setWasDragged(true);
        m_touches->press(9, rowPoint());
        m_touches->move(9, {300, 200});
        m_touches->release(9);
        QCOMPARE(item->position(), QPointF(300, 200));
    }

    void touchEndingOnThePictureActivates_data()
    {
        QTest::addColumn<bool>("mouse");
        QTest::addColumn<QPoint>("releaseAt");
        QTest::addColumn<bool>("activated");
        QTest::newRow("tap") << false << QPoint(330, 250) << true;
        QTest::newRow("click") << true << QPoint(330, 250) << true;
        QTest::newRow("touch ending off the picture") << false << QPoint(600, 450) << false;
        QTest::newRow("click ending off the picture") << true << QPoint(600, 450) << false;
    }
    // The item is placed inactive, so dragging across it doesn't move it. What counts is where the
    // pointer is let go: (330, 250) is still on the picture and activates it, while (600, 450) is
    // off it and does not.
    void touchEndingOnThePictureActivates()
    {
        QFETCH(bool, mouse);
        QFETCH(QPoint, releaseAt);
        QFETCH(bool, activated);
        PlantDropItem *item = makeItem(plant(1, "Fern", "fern.png"), {260, 160});
        area()->placeItem(item);
        const QPoint onPicture(320, 240);
        if (mouse) {
            QTest::mousePress(m_view.get(), Qt::LeftButton, {}, onPicture);
            QTest::mouseMove(m_view.get(), releaseAt);
            QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, releaseAt);
        } else {
            m_touches->press(1, onPicture);
            m_touches->move(1, releaseAt);
            m_touches->release(1);
        }
        QCOMPARE(area()->activePlant() == item, activated);
        QCOMPARE(item->isActive(), activated);
    }

    void placingAnActiveItemMakesItTheOnlyActiveOne()
    {
        PlantDropItem *first = drop(plant(1, "Fern", "fern.png"), {300, 200});
        PlantDropItem *second = makeItem(plant(2, "Palm", "palm.png"));
        // The second argument asks for an active item, and the one active before has to give way
        // without being confirmed.
        area()->placeItem(second, true);
        QCOMPARE(area()->activePlant(), second);
        QVERIFY(!first->isActive());
    }

    void stacking_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("active");
        QTest::newRow("tapping A raises it above B") << QStringList {"tap A"} << "B,A"
                                                     << "A";
        // Activation raises an item only for the time being. Confirming returns it to its old
        // place in the stack, so the order is A,B again.
        QTest::newRow("confirming A puts it back behind B") << QStringList {"tap A", "confirm"} << "A,B"
                                                            << "";
        // Here A isn't confirmed, a drop takes the active role from it. It keeps its raised place
        // above B, and the new item goes on top.
        QTest::newRow("A tapped, then C dropped: A above B and below C") << QStringList {"tap A", "drop C"} << "B,A,C"
                                                                         << "C";
        QTest::newRow("while A is active a tap on B changes nothing") << QStringList {"tap A", "tap B"} << "B,A"
                                                                      << "A";
        QTest::newRow("a removed item leaves the photo") << QStringList {"tap B", "remove"} << "A"
                                                         << "";
    }
    void stacking()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, order);
        QFETCH(QString, active);
        // The order is written back to front. A null pointer isn't in the hash and gives an empty
        // name, which is how "no active item" matches the empty string in the rows.
        QHash<PlantDropItem *, QString> names;
        const QList<std::pair<QString, QPointF>> placed {{"A", {200, 150}}, {"B", {260, 180}}};
        for (const auto &[name, at] : placed) {
            PlantDropItem *item = makeItem(plant(names.size() + 1, name, "fern.png"), at);
            area()->placeItem(item);
            names.insert(item, name);
        }
        // Points where only A, or only B, lies on top.
        const QHash<QString, QPoint> uncovered {{"A", {220, 170}}, {"B", {380, 340}}};
        for (const QString &step : steps) {
            if (step.startsWith("tap "))
                tap(uncovered.value(step.mid(4)));
            else if (step == "confirm")
                tapButton(area()->activePlant(), "confirm");
            else if (step == "remove")
                tapButton(area()->activePlant(), "cancel");
            else if (step == "drop C")
                names.insert(drop(plant(3, "C", "palm.png"), {700, 300}), "C");
        }
        // Taps on the buttons are also reported as events with the item's name. The two rows use
        // different items, hence A for the tick and B for the close.
        if (steps.contains("confirm"))
            QVERIFY(clicks().contains("event:Style My Space|Click|Style, A, tick"));
        if (steps.contains("remove"))
            QVERIFY(clicks().contains("event:Style My Space|Click|Style, B, close"));
        QStringList shown;
        for (PlantDropItem *item : area()->placedItems())
            shown << names.value(item);
        QCOMPARE(shown.join(','), order);
        QCOMPARE(names.value(area()->activePlant()), active);
    }

    void controlsSideNearEachEdge_data()
    {
        QTest::addColumn<QList<QPoint>>("path");
        QTest::addColumn<int>("alignment");
        QTest::newRow("in the middle: above")
                << QList<QPoint> {{480, 300}, {481, 300}} << PlantDropItem::CONTROLS_POSITION_TOP;
        QTest::newRow("near the top edge: below")
                << QList<QPoint> {{480, 60}, {481, 60}} << PlantDropItem::CONTROLS_POSITION_BOTTOM;
        QTest::newRow("near the left edge: to the right")
                << QList<QPoint> {{40, 300}, {41, 300}} << PlantDropItem::CONTROLS_POSITION_RIGHT;
        QTest::newRow("near the right edge: to the left")
                << QList<QPoint> {{930, 300}, {931, 300}} << PlantDropItem::CONTROLS_POSITION_LEFT;
        // The side is judged anew while the item moves: it goes to the right at the left edge and
        // must return to the top once there is room again.
        QTest::newRow("from the left edge back to the middle: above")
                << QList<QPoint> {{40, 300}, {41, 300}, {480, 300}, {481, 300}} << PlantDropItem::CONTROLS_POSITION_TOP;
    }
    void controlsSideNearEachEdge()
    {
        QFETCH(QList<QPoint>, path);
        QFETCH(int, alignment);
        PlantDropItem *item = drop(plant(1, "Fern", "fern.png"), {480, 300});
        QCOMPARE(item->controlsAlignment(), PlantDropItem::CONTROLS_POSITION_TOP);
        // The finger takes hold at the middle of the item, so each point of the path is also where
        // the item's middle goes.
        m_touches->press(1, {480, 300});
        for (const QPoint &at : path)
            m_touches->move(1, at);
        m_touches->release(1);
        QCOMPARE(item->controlsAlignment(), alignment);
        QQuickItem *confirm = findInVisualTree(item, "confirm" + QString::number(alignment));
        QVERIFY(confirm && confirm->isVisible());
        // The pair shown lies on the stage.
        const QRectF shown = item->mapRectToScene(item->confirmRect(alignment));
        QVERIFY2(QRectF(0, 0, 960, 540).contains(shown), qPrintable(QString("%1,%2").arg(shown.x()).arg(shown.y())));
    }

    // The editor's look: the blank room with shipped pictures, the active item
    // dragged near an edge; its pair stays on the stage with the real pictures.
    void sceneWithAnItemNearEachEdge_data()
    {
        QTest::addColumn<QPoint>("to");
        QTest::newRow("top") << QPoint(640, 40);
        QTest::newRow("left") << QPoint(30, 330);
        QTest::newRow("right") << QPoint(940, 330);
        QTest::newRow("middle") << QPoint(500, 330);
    }
    void sceneWithAnItemNearEachEdge()
    {
        QFETCH(QPoint, to);
        m_view->rootObject()->setProperty(
                "photoUrl", AppPaths::resolveUrl(QStringLiteral("assets/images/blanks/2x/blank-room_indoor.jpg")));
        // Clearing the update stamp makes the model refer to the picture that ships with the app,
        // not to one in private storage.
        auto shipped = [](double id, const QString &name, const QString &file) {
            auto p = plant(id, name, file + ".png");
            p->clearUpdated();
            return p;
        };
        auto rug = object(20, "Rug", "jute-rug.png");
        rug->clearUpdated();
        const QList<std::pair<QSharedPointer<ContentRecord>, QPoint>> placed {
                {rug, {430, 470}},
                {shipped(1, "Parlour palm", "chamaedorea-elegans"), {250, 390}},
                {shipped(2, "Snake plant", "dracaena-trifasciata"), {760, 400}},
                {shipped(3, "Meyer lemon", "citrus-meyeri"), {600, 380}},
        };
        for (const auto &[model, at] : placed)
            drop(model, at);
        area()->adjustBrightness(0.1);
        PlantDropItem *active = drop(shipped(4, "Aloe", "aloe-vera"), {480, 300});
        m_touches->press(1, {480, 300});
        m_touches->move(1, to);
        m_touches->move(1, to + QPoint(1, 0));
        m_touches->release(1);
        QCOMPARE(area()->activePlant(), active);
        QQuickItem *confirm = findInVisualTree(active, "confirm" + QString::number(active->controlsAlignment()));
        QQuickItem *cancel = findInVisualTree(active, "cancel" + QString::number(active->controlsAlignment()));
        QVERIFY(confirm->isVisible() && cancel->isVisible());
        const QRectF stage(0, 0, Theme::instance()->width(), Theme::instance()->height());
        QVERIFY(stage.contains(active->mapRectToScene(active->confirmRect(active->controlsAlignment()))));
        QVERIFY(stage.contains(active->mapRectToScene(active->cancelRect(active->controlsAlignment()))));
        saveScreenshot(frame(), QStringLiteral("droparea-") + QTest::currentDataTag());
    }

    void droppedPlantStandsItsRealHeight_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<double>("metres");
        QTest::newRow("indoor, 0.9 m") << "blank-room_indoor" << 0.9;
        QTest::newRow("outdoor, 0.9 m") << "blank-room_outdoor" << 0.9;
        QTest::newRow("indoor, 0.7 m") << "blank-room_indoor" << 0.7;
    }
    // Checks the start scale by measuring backwards: from the frame on the screen to metres, using
    // the perspective that ships with the template. The height found may differ from the plant's
    // own by a tenth at most.
    void droppedPlantStandsItsRealHeight()
    {
        QFETCH(QString, room);
        QFETCH(double, metres);
        useTemplate(room);
        const TemplateModel model = templateModel(room);
        QVERIFY2(model.eyeHeight > 0, "the template ships no perspective");
        const QSizeF stage(Theme::instance()->width(), Theme::instance()->height());
        // The photo fills the stage, so the larger of the two ratios applies. What sticks out at
        // top and bottom is cut evenly, which makes the top offset zero or negative.
        const double cover = std::max(stage.width() / model.canvas.width(), stage.height() / model.canvas.height());
        const double top = (stage.height() - model.canvas.height() * cover) / 2;
        // Five depths from the middle of the floor to the front of the room.
        int measured = 0;
        for (int i = 0; i < 5; ++i) {
            // The rows run from 0.72 to 0.94 of the stage height, which is y 388 to y 507 on a
            // stage 540 high.
            const int y = int(stage.height() * (0.72 + 0.055 * i));
            PlantDropItem *item = drop(standing(metres), {480, y});
            QTRY_COMPARE_WITH_TIMEOUT(area()->activePlant(), item, 2000);
            const qreal scale = item->pictureScale();
            if (scale <= DropArea::MIN_SCALE || scale >= DropArea::MAX_SCALE)
                continue; // at a pinch limit the plant cannot stand true
            const QRectF frame = item->mapRectToScene(item->frame());
            const double baseRow = (frame.bottom() - top) / cover;
            // For example, with a horizon at row 400, an eye height of 1.5 and a cover of 0.5, a
            // base at row 1000 gives 600 / 1.5 * 0.5 = 200 stage units per metre. A frame 180 high
            // then stands 0.9 m.
            const double pixelsPerMetre = (baseRow - model.horizon) / model.eyeHeight * cover;
            const double shown = frame.height() / pixelsPerMetre;
            QVERIFY2(std::abs(shown - metres) <= 0.1 * metres,
                     qPrintable(QStringLiteral("at row %1 it stands %2 m").arg(y).arg(shown)));
            ++measured;
        }
        // A depth skipped at a pinch limit is not counted, so this also demands that no scale
        // reached a limit in these rows.
        QCOMPARE(measured, 5);
    }

    void startScaleKeepsToThePinchLimits_data()
    {
        QTest::addColumn<double>("metres");
        QTest::addColumn<int>("y");
        QTest::addColumn<double>("expected");
        // The true scale may lie outside what a pinch allows, and is then cut to the nearer limit.
        // A tall tree close by ends at the largest scale and a small herb far away at the
        // smallest.
        QTest::newRow("a tree at the front") << 2.5 << 520 << DropArea::MAX_SCALE;
        QTest::newRow("a herb by the far wall") << 0.2 << 300 << DropArea::MIN_SCALE;
        // A base above the horizon has no depth on the floor, so the perspective gives no usable
        // size and the smallest scale is taken.
        QTest::newRow("above the horizon") << 0.9 << 120 << DropArea::MIN_SCALE;
        // A height of 0 stands for an unknown one, and the item then keeps its plain scale of 1.
        QTest::newRow("no height in the catalogue") << 0.0 << 450 << 1.0;
    }
    void startScaleKeepsToThePinchLimits()
    {
        QFETCH(double, metres);
        QFETCH(int, y);
        QFETCH(double, expected);
        useTemplate("blank-room_indoor");
        PlantDropItem *item = drop(standing(metres), {480, y});
        QCOMPARE(item->pictureScale(), expected);
    }

    void itemPlacedBeforeKeepsItsScale()
    {
        useTemplate("blank-room_indoor");
        PlantDropItem *item = carry(standing(0.9));
        // As with the drop position, an item that was placed before is left as the user had it:
        // its 1.3 must survive a drop at a depth that would give a new item a scale of its own.
        item->setWasDragged(true);
        item->setPictureScale(1.3);
        m_touches->press(9, rowPoint());
        m_touches->move(9, {300, 450});
        m_touches->release(9);
        QCOMPARE(item->pictureScale(), 1.3);
    }

    void droppedPlantTakesThePhotosLight_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<double>("light");
        // Brighter still, the courtyard's paving outshines what the slider's
        // top end can lift a plant to; the match then stops at that end.
        for (const char *room : {"blank-room_indoor", "blank-room_outdoor"}) {
            for (double light : {0.45, 0.65, 0.85, 1.0, 1.05, 1.12, 1.2})
                QTest::addRow("%s, light x%.2f", room, light) << QString::fromLatin1(room) << light;
        }
    }
    // Compares two averages in linear light: the photo around the plant's base and the plant as
    // rendered. The match is good when they differ by no more than a tenth of the photo's value.
    void droppedPlantTakesThePhotosLight()
    {
        QFETCH(QString, room);
        QFETCH(double, light);
        const QImage shipped(AppPaths::resolve(QStringLiteral("assets/images/blanks/2x/%1.jpg").arg(room)));
        QVERIFY(!shipped.isNull());
        const QImage photo = relit(shipped, light);
        // The row's tag is in the file name, so each row loads a picture of its own address and
        // can't be served an earlier one from a cache.
        const QString path = AppPaths::privateStorage() + QStringLiteral("/relit-%1.png").arg(QTest::currentDataTag());
        QVERIFY(photo.save(path));
        m_view->rootObject()->setProperty("photoUrl", QUrl::fromLocalFile(path));
        auto monstera = plant(1, "Monstera", "monstera-deliciosa.png");
        monstera->clearUpdated();
        PlantDropItem *item = drop(monstera, {480, 420});
        // The match arrives some time after the drop, so reading the brightness or the frame
        // straight away would find the item still untinted.
        area()->waitForLightMatch();
        // Tap the photo away from the item, so that only the picture shows.
        area()->clearActivePlant();

        const QRectF placed = item->mapRectToScene(item->frame());
        const QSizeF stage(Theme::instance()->width(), Theme::instance()->height());
        // Dividing a stage length by this gives photo pixels. Only the scale is undone and no crop
        // offset, so the photo must have the stage's proportions.
        const double cover = std::max(stage.width() / photo.width(), stage.height() / photo.height());
        // The photo around the base: as wide as the frame, a fifth of its height above and below.
        const double reach = placed.height() / 5;
        const QRect band = QRectF((placed.left()) / cover, (placed.bottom() - reach) / cover, placed.width() / cover,
                                  2 * reach / cover)
                                   .toAlignedRect()
                                   .intersected(photo.rect());
        double bandSum = 0;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                bandSum += luminanceOf(photo.pixel(x, y));
        const double bandLuminance = bandSum / (double(band.width()) * band.height());

        // The item as shown: the frame's pixels where its picture is solid.
        const QImage shown = this->frame().convertToFormat(QImage::Format_RGB32);
        // The grabbed frame is in device pixels while item geometry is in logical ones. At a ratio
        // of 2 an item at (100, 50) starts at pixel (200, 100).
        const qreal dpr = m_view->effectiveDevicePixelRatio();
        const QRect painted = QRectF(placed.topLeft() * dpr, placed.size() * dpr).toAlignedRect();
        // The picture is fitted into the frame with its proportions kept and then centred, to find
        // out which screen pixels it covers. Its alpha tells the plant from the photo that shows
        // through.
        const QImage art = QImage(AppPaths::resolve(item->source()))
                                   .scaled(painted.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QPoint offset =
                painted.topLeft() + QPoint((painted.width() - art.width()) / 2, (painted.height() - art.height()) / 2);
        double itemSum = 0;
        int count = 0;
        for (int y = 0; y < art.height(); ++y) {
            for (int x = 0; x < art.width(); ++x) {
                const QPoint at = offset + QPoint(x, y);
                // Pixels below an alpha of 250 are mixed with the photo behind them and would pull
                // the average towards the value it is compared with.
                if (qAlpha(art.pixel(x, y)) < 250 || !shown.rect().contains(at))
                    continue;
                itemSum += luminanceOf(shown.pixel(at));
                ++count;
            }
        }
        // Guards the division below and makes sure the average rests on a real piece of the
        // picture.
        QVERIFY(count > 100);
        const double itemLuminance = itemSum / count;
        QVERIFY2(std::abs(itemLuminance - bandLuminance) <= 0.1 * bandLuminance,
                 qPrintable(QStringLiteral("item %1, band %2, brightness %3")
                                    .arg(itemLuminance)
                                    .arg(bandLuminance)
                                    .arg(item->brightness())));
    }

    // Once the user has set a brightness it rules for the whole photo: it replaces the value
    // matched for the first plant, and a plant dropped later takes -0.1 instead of a match of its
    // own. Waiting after the second drop gives a late match the chance to do harm.
    void brightnessSetByHandWinsOverTheMatch()
    {
        useTemplate("blank-room_indoor");
        auto monstera = plant(1, "Monstera", "monstera-deliciosa.png");
        monstera->clearUpdated();
        PlantDropItem *matched = drop(monstera, {480, 420});
        area()->waitForLightMatch();
        QVERIFY(matched->brightness() != 0);
        area()->adjustBrightness(-0.1);
        QCOMPARE(matched->brightness(), -0.1);
        PlantDropItem *later = drop(plant(2, "Fern", "fern.png"), {300, 420});
        area()->waitForLightMatch();
        QCOMPARE(later->brightness(), -0.1);
        QCOMPARE(journey()->placedPlants().value(0).light, 0.0);
    }

    void movingKeepsTheGrabPointAndSaves()
    {
        PlantDropItem *item = drop(plant(1, "Fern", "fern.png"), {400, 300});
        const QPointF before = item->position();
        // The finger goes from (410, 320) to (510, 370), so the item moves by (100, 50). Its
        // corner must not jump to the finger on the first move.
        m_touches->press(1, {410, 320});
        m_touches->move(1, {460, 350});
        m_touches->move(1, {510, 370});
        QVERIFY(area()->isGestureInProgress());
        // Holding the grab keeps an item around the area from taking the finger over during the
        // gesture. It is given back on release, which is also when the journey is saved.
        QVERIFY(area()->keepTouchGrab());
        m_touches->release(1);
        QVERIFY(!area()->isGestureInProgress());
        QVERIFY(!area()->keepTouchGrab());
        QCOMPARE(item->position(), before + QPointF(100, 50));
        QCOMPARE(journey()->placedPlants().size(), 1);
        QCOMPARE(journey()->placedPlants().first().x, item->x());
        QCOMPARE(journey()->placedPlants().first().y, item->y());
    }

    void pinchSteps_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("active");
        QTest::addColumn<double>("expected");
        // The new scale is the old one times the distance after over the distance before: 1.75 *
        // 185 / 175 = 1.85 is above 1.8 and refused, while 1.75 * 178 / 175 = 1.78 is taken.
        QTest::newRow("1.75 to 1.85 is refused") << 1.75 << 175 << 185 << true << 1.75;
        QTest::newRow("1.75 to 1.78 is taken") << 1.75 << 175 << 178 << true << 1.78;
        QTest::newRow("0.52 to 0.45 is refused") << 0.52 << 104 << 90 << true << 0.52;
        // The lower limit itself is allowed: 0.6 * 100 / 120 is exactly 0.5.
        QTest::newRow("0.6 to exactly 0.5 is taken") << 0.6 << 120 << 100 << true << 0.5;
        // Two fingers on one point have a distance of 0, which can't be divided by. The step is
        // skipped, though the gesture counts as a pinch.
        QTest::newRow("no distance before: nothing") << 1.0 << 0 << 50 << true << 1.0;
        QTest::newRow("no active item: nothing") << 1.0 << 100 << 150 << false << 1.0;
    }
    void pinchSteps()
    {
        QFETCH(double, start);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(bool, active);
        QFETCH(double, expected);
        PlantDropItem *item = drop(plant(1, "Fern", "fern.png"), {480, 200});
        item->setPictureScale(start);
        if (!active)
            tapButton(item, "confirm");
        const QPointF position = item->position();
        // Both fingers on the photo, below the item; both move in one event.
        const int shift = (after - before) / 2;
        m_touches->press(1, {300, 450});
        m_touches->press(2, {300 + before, 450});
        // Both fingers move in one event so that the area sees a single step from before to after.
        // Moved one by one, they would give two smaller steps, and the first might be taken where
        // the whole is refused.
        m_touches->moveBoth(1, {300 - shift, 450}, 2, {300 - shift + after, 450});
        // A refused step still belongs to a pinch, so the state depends only on whether there is
        // an active item to scale.
        QCOMPARE(area()->isPinching(), active);
        QCOMPARE(area()->keepTouchGrab(), active);
        m_touches->release(2);
        QVERIFY(!area()->isPinching());
        m_touches->release(1);
        QVERIFY(qAbs(item->pictureScale() - expected) < 1e-9);
        QCOMPARE(item->position(), position);
        // The saved scale is checked only where the pinch changed something, as nothing else in
        // this test saves the item.
        if (expected != start)
            QVERIFY(qAbs(journey()->placedPlants().value(0).scale - expected) < 1e-9);
    }

    void refusedStepIsDroppedNotClamped()
    {
        PlantDropItem *item = drop(plant(1, "Fern", "fern.png"), {480, 200});
        item->setPictureScale(1.75);
        m_touches->press(1, {300, 450});
        m_touches->press(2, {475, 450});
        m_touches->moveBoth(1, {295, 450}, 2, {480, 450}); // 175 -> 185: past 1.8
        QCOMPARE(item->pictureScale(), 1.75);
        m_touches->moveBoth(1, {294, 450}, 2, {482, 450}); // 185 -> 188
        m_touches->releaseAll();
        // The refused step leaves the scale alone but still becomes the distance that the next one
        // is measured from. The result is 1.75 * 188 / 185, about 1.778. Measured from the first
        // distance it would be 1.75 * 188 / 175 = 1.88 and refused again.
        QVERIFY(qAbs(item->pictureScale() - 1.75 * 188 / 185) < 1e-9);
    }

    void oneFingerDoesNotMoveTheItemDuringAPinch()
    {
        PlantDropItem *item = drop(plant(1, "Fern", "fern.png"), {480, 200});
        m_touches->press(1, {480, 200});
        m_touches->press(2, {480, 450});
        m_touches->moveBoth(1, {480, 190}, 2, {480, 470});
        QVERIFY(area()->isPinching());
        const QPointF position = item->position();
        // Finger 1 started on the item and would drag it if it were alone. As long as finger 2 is
        // down, its moves only change the distance.
        m_touches->move(1, {520, 180});
        QCOMPARE(item->position(), position);
        m_touches->releaseAll();
    }

    void doubleTaps_data()
    {
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("second");
        QTest::addColumn<int>("doubleTaps");
        // The two taps are about 14 points apart, inside the limit of 25. In the next row the
        // first tap lands on the item, which must not swallow the count.
        QTest::newRow("on the photo") << QPoint(300, 400) << QPoint(310, 410) << 1;
        QTest::newRow("on a placed item") << QPoint(480, 250) << QPoint(485, 255) << 1;
        QTest::newRow("more than 25 points apart") << QPoint(300, 400) << QPoint(330, 400) << 0;
        // These taps land on a control that lies over the area, so the area never sees them.
        QTest::newRow("over the button, not the area") << QPoint(900, 50) << QPoint(902, 52) << 0;
    }
    void doubleTaps()
    {
        QFETCH(QPoint, first);
        QFETCH(QPoint, second);
        QFETCH(int, doubleTaps);
        drop(plant(1, "Fern", "fern.png"), {480, 250});
        QSignalSpy raised(area(), &DropArea::doubleTapped);
        tap(first);
        tap(second);
        QCOMPARE(raised.count(), doubleTaps);
    }

    void doubleClickIsADoubleTap()
    {
        QSignalSpy raised(area(), &DropArea::doubleTapped);
        QTest::mouseDClick(m_view.get(), Qt::LeftButton, {}, {300, 400});
        QCOMPARE(raised.count(), 1);
    }

    void tapCountRule_data()
    {
        QTest::addColumn<int>("afterMs");
        QTest::addColumn<double>("apart");
        QTest::addColumn<int>("count");
        // Both limits are inclusive: exactly 300 ms and exactly 25 points still count as a double
        // tap, and one step beyond either starts again at 1.
        QTest::newRow("0.3 s and 25 points: a double tap") << 300 << 25.0 << 2;
        QTest::newRow("later than 0.3 s") << 301 << 0.0 << 1;
        QTest::newRow("further than 25 points") << 100 << 25.5 << 1;
    }
    void tapCountRule()
    {
        QFETCH(int, afterMs);
        QFETCH(double, apart);
        QFETCH(int, count);
        TapCounter taps;
        QCOMPARE(taps.press({100, 100}, 5000), 1);
        QCOMPARE(taps.press({100 + apart, 100}, 5000 + afterMs), count);
    }

    // The count goes on to 3 instead of starting over, so a check for exactly 2 is met once in a
    // run of quick taps.
    void thirdTapIsNoDoubleTap()
    {
        TapCounter taps;
        taps.press({0, 0}, 1000);
        QCOMPARE(taps.press({0, 0}, 1100), 2);
        QCOMPARE(taps.press({0, 0}, 1200), 3);
    }

    void brightnessTintsItemsNeverThePhoto_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QColor>("colour");
        // The value times 255 is added to each channel: 0.4 gives 102, so (50, 60, 200) becomes
        // (152, 162, 302) and the last is cut to 255. With -0.4 the first two fall below 0 and
        // stop there, and 200 becomes 98.
        QTest::newRow("0.4 adds 102 of 255, clamped") << 0.4 << QColor(152, 162, 255);
        QTest::newRow("-0.4 takes 102 away, clamped") << -0.4 << QColor(0, 0, 98);
        QTest::newRow("0 leaves the picture alone") << 0.0 << FernColour;
    }
    void brightnessTintsItemsNeverThePhoto()
    {
        QFETCH(double, value);
        QFETCH(QColor, colour);
        PlantDropItem *item = drop(plant(1, "Fern", "fern.png"), {480, 270});
        // Confirmed first so that no button or hint lies over the point that is sampled.
        tapButton(item, "confirm");
        const QPoint onPicture(480, 300);
        const QPoint onPhoto(100, 100);
        // The drop's own match to the photo's light lands first, however
        // slow the machine; the slider's value then replaces it.
        area()->waitForLightMatch();
        area()->adjustBrightness(value);
        QCOMPARE(journey()->brightness(), value);
        // The tint shows only once a new frame is drawn, hence the retry. The photo is read
        // afterwards, from a frame that has the tint.
        QTRY_COMPARE(frame().pixelColor(onPicture), colour);
        QCOMPARE(frame().pixelColor(onPhoto), PhotoColour);
    }

    // Closing the view destroys the items, while the journey keeps what saveItems() wrote. The
    // second openView() must build them again from that record alone, including the brightness
    // that changes while no view exists.
    void recreatedInactiveAtSavedPositionsAndScales()
    {
        PlantDropItem *fern = drop(plant(1, "Fern", "fern.png"), {300, 250});
        fern->setPictureScale(1.4);
        PlantDropItem *rug = drop(object(7, "Rug", "rug.png"), {600, 400});
        area()->saveItems();
        const QPointF fernAt = fern->position();
        const QPointF rugAt = rug->position();
        closeView();
        journey()->setBrightness(0.3);

        openView();
        const QList<PlantDropItem *> items = area()->placedItems();
        QCOMPARE(items.size(), 2);
        // Objects lie underneath the plants.
        QCOMPARE(items[0]->plant()->property("name").toString(), QStringLiteral("Rug"));
        QCOMPARE(items[0]->position(), rugAt);
        QCOMPARE(items[0]->pictureScale(), 1.0);
        QCOMPARE(items[1]->plant()->property("name").toString(), QStringLiteral("Fern"));
        QCOMPARE(items[1]->position(), fernAt);
        QCOMPARE(items[1]->pictureScale(), 1.4);
        for (PlantDropItem *item : items) {
            QVERIFY(!item->isActive());
            QCOMPARE(item->brightness(), 0.3);
        }
        QCOMPARE(area()->activePlant(), nullptr);
    }

    // What the editor's "I'M DONE" waits for: once redrawn, no control shows.
    void deactivatedItemRedrawsWithoutControls()
    {
        PlantDropItem *item = drop(plant(1, "Fern", "fern.png"), {480, 270});
        QVERIFY(findInVisualTree(item, "confirm0")->isVisible());
        // Connected before the item is deactivated, so that a quick redraw isn't missed.
        QSignalSpy redrawn(item, &PlantDropItem::redrawn);
        item->setActive(false);
        QVERIFY(redrawn.wait());
        // All four sides are looked at, not only the one that was shown, since a pair left visible
        // on another side would end up in the saved picture.
        for (int alignment = 0; alignment < 4; ++alignment) {
            QVERIFY(!findInVisualTree(item, "confirm" + QString::number(alignment))->isVisible());
            QVERIFY(!findInVisualTree(item, "cancel" + QString::number(alignment))->isVisible());
        }
    }

    // A picture file that isn't there must not stop the drop. The item is placed and active, shows
    // a box in place of the picture, and its cancel button still removes it; the cause goes to the
    // debug log, which is cleared first so that the text found belongs to this drop.
    void missingPictureShowsAnEmptyBoxAndCanBeRemoved()
    {
        Debugger::clear();
        QSignalSpy removed(area(), &DropArea::itemRemoved);
        PlantDropItem *item = drop(plant(4, "Ghost", "nowhere.png"), {480, 270});
        QVERIFY(Debugger::html().contains(QStringLiteral("Picture file missing")));
        QVERIFY(item->isPictureMissing());
        QVERIFY(findInVisualTree(item, "emptyBox")->isVisible());
        QCOMPARE(area()->activePlant(), item);
        tapButton(item, "cancel");
        QCOMPARE(removed.count(), 1);
        QCOMPARE(area()->placedCount(), 0);
        QCOMPARE(area()->activePlant(), nullptr);
    }

    void dragEndingOutsideTheWindowDropsNothing()
    {
        // Nothing will place this item, so the row becomes its owner and deletes it with the view.
        carry(plant(1, "Fern", "fern.png"))->setParent(m_row);
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, rowPoint());
        QTest::mouseMove(m_view.get(), {480, 270});
        // x 1100 is beyond the 960 wide stage. Going there is not the same as going onto the
        // button in the next test: the area gets no exit, so nothing is placed.
        QTest::mouseMove(m_view.get(), {1100, 270});
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, {1100, 270});
        QCOMPARE(area()->placedCount(), 0);
        QCOMPARE(m_log.lines, (QStringList {"row:dragStart", "row:dragComplete"}));
    }

    void leavingThePhotoPlacesWhereTheFingerLeftIt()
    {
        QSignalSpy placed(area(), &DropArea::itemPlaced);
        PlantDropItem *item = carry(plant(1, "Fern", "fern.png"));
        m_touches->press(9, rowPoint());
        m_touches->move(9, {700, 200});
        m_touches->move(9, {720, 210});
        // The button lies over the area, so the area gets an exit and places the item from there.
        // It uses its last point over the photo, (720, 210), not the button's.
        m_touches->move(9, centreOf(named("button")));
        QCOMPARE(placed.count(), 1);
        const QSizeF box = PlantDropItem::boxSize();
        QCOMPARE(item->position(), QPointF(720 - box.width() / 2, 210 - box.height() / 2));
        // The area ended the drag itself instead of waiting for a drop, so the row hears a
        // completion without "dropped" although the item was placed.
        QCOMPARE(m_log.lines, (QStringList {"row:dragStart", "row:dragComplete"}));
        m_touches->release(9);
        QCOMPARE(placed.count(), 1);
    }

    void sourceFreeingItsDataWhenToldStillGetsTheItemPlaced()
    {
        PlantDropItem *item = makeItem(plant(1, "Fern", "fern.png"));
        auto *data = new DragData;
        data->setDataForFormat(DropArea::DRAG_FORMAT, QVariant::fromValue<QObject *>(item));
        // The data deletes itself as soon as the drag completes, which happens while the area is
        // still handling the exit. The area must therefore have the item in hand before it ends
        // the drag. Using data as the context drops the connection along with it.
        connect(m_manager.get(), &DragDropManager::dragCompleted, data, [data] { delete data; });
        m_touches->press(3, {700, 500});
        // The drag is started by hand with the finger already down, because the row's own press
        // would use its data member, which can't be deleted.
        QVERIFY(m_manager->startDrag(m_row, 3, QPointF(700, 500), data));
        m_touches->move(3, {720, 210});
        m_touches->move(3, centreOf(named("button")));
        QCOMPARE(area()->activePlant(), item);
        m_touches->release(3);
    }

    void escapeOverTheAreaPlacesOnceAndCompletesOnce()
    {
        QSignalSpy placed(area(), &DropArea::itemPlaced);
        QSignalSpy errors(m_manager.get(), &DragDropManager::errorRaised);
        PlantDropItem *item = carry(plant(1, "Fern", "fern.png"));
        m_touches->press(9, rowPoint());
        m_touches->move(9, {500, 300});
        // Escape sends the area an exit, to which it answers by placing the item and ending the
        // drag. The manager then finds the drag already ended and must neither complete it twice
        // nor raise an error.
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QCOMPARE(m_log.lines, (QStringList {"row:dragStart", "row:dragComplete"}));
        QCOMPARE(placed.count(), 1);
        QCOMPARE(area()->activePlant(), item);
        m_touches->release(9);
        QCOMPARE(m_log.lines.size(), 2);
        QCOMPARE(errors.count(), 0);
    }

    void dragWithoutAnItemIsNeverTaken()
    {
        QSignalSpy placed(area(), &DropArea::itemPlaced);
        // The row is new in each view, so this is the only format in its data and there is no item
        // for the area to find.
        m_row->data.setDataForFormat(QStringLiteral("somethingElse"), 1);
        m_touches->press(9, rowPoint());
        m_touches->move(9, {500, 300});
        QVERIFY(!m_manager->isAccepted());
        m_touches->move(9, centreOf(named("button")));
        // Coming back over the area gives it a second chance to accept, which it must refuse as
        // well.
        m_touches->move(9, {500, 300});
        m_touches->release(9);
        QCOMPARE(placed.count(), 0);
        QCOMPARE(m_log.lines, (QStringList {"row:dragStart", "row:dragComplete"}));
    }

    void mouseMovesAndTheWheelScales()
    {
        PlantDropItem *item = drop(plant(1, "Fern", "fern.png"), {480, 270});
        const QPointF before = item->position();
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, {480, 300});
        QTest::mouseMove(m_view.get(), {530, 330});
        QVERIFY(area()->keepMouseGrab());
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, {530, 330});
        QVERIFY(!area()->keepMouseGrab());
        QCOMPARE(item->position(), before + QPointF(50, 30));
        const QPoint onItem = QPoint(530, 360);
        auto wheel = [&](int notches) {
            // A notch is 120 in Qt's angle delta, so the sign of notches sets the direction. The
            // event goes straight to the window at a point on the item, which the move above has
            // brought to a middle of (530, 300).
            QWheelEvent event(onItem, m_view->mapToGlobal(onItem), {}, {0, 120 * notches}, Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(m_view.get(), &event);
        };
        for (int i = 0; i < 12; ++i)
            wheel(1);
        // Twelve notches from a scale of 1 stay within the limit and the thirteenth would pass it.
        // As with a refused pinch, that step is dropped whole, so one notch back leads to the
        // eleventh power.
        QVERIFY(qAbs(item->pictureScale() - std::pow(DropArea::WHEEL_STEP, 12)) < 1e-9);
        wheel(1); // past 1.8: dropped
        QVERIFY(qAbs(item->pictureScale() - std::pow(DropArea::WHEEL_STEP, 12)) < 1e-9);
        wheel(-1);
        QVERIFY(qAbs(item->pictureScale() - std::pow(DropArea::WHEEL_STEP, 11)) < 1e-9);
        QCOMPARE(item->position(), before + QPointF(50, 30));
    }

    void plantCountNeverGoesBelowZero()
    {
        drop(plant(1, "Fern", "fern.png"), {300, 250});
        drop(plant(2, "Palm", "palm.png"), {600, 250});
        area()->saveItems();
        // Removing two items from a count of 1 would give -1. The count has to stop at 0, and so
        // does the setter when it is given a negative number.
        journey()->setTotalPlantsCount(1); // fewer counted than placed
        area()->removeAllItems(true);
        QCOMPARE(journey()->totalPlantsCount(), 0.0);
        journey()->setTotalPlantsCount(journey()->totalPlantsCount() - 1);
        QCOMPARE(journey()->totalPlantsCount(), 0.0);
    }

    // The pair and the hints of a pinched item, measured on the screen in
    // design units from its frame: its box times its scale.
    void controlsAndHintsFollowThePinchedFrame_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("0.5") << 0.5;
        QTest::newRow("0.8") << 0.8;
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.4") << 1.4;
        QTest::newRow("1.8") << 1.8;
    }
    void controlsAndHintsFollowThePinchedFrame()
    {
        QFETCH(double, scale);
        PlantDropItem *item = drop(plant(1, "Fern", "fern.png"), {480, 300});
        item->setPictureScale(scale);
        const QRectF frame = item->mapRectToScene(item->frame());
        const QSizeF box = PlantDropItem::boxSize();
        QCOMPARE(frame.size(), QSizeF(box.width() * scale, box.height() * scale));
        // Reads a button's place whether or not it is visible, which is what lets the loop measure
        // all four sides while only one is shown. The hints below are different: a hidden one
        // gives an empty rectangle and fails the check.
        const auto picture = [item](const QString &name) { return pictureOf(findInVisualTree(item, name)); };
        const auto shown = [item](const char *name) {
            QQuickItem *hint = findInVisualTree(item, QString::fromLatin1(name));
            return hint && hint->isVisible() ? hint->mapRectToScene(QRectF(QPointF(), hint->size())) : QRectF();
        };
        // Gathers the deviations instead of stopping at the first, so that one run reports
        // everything that is out of place.
        DesignMeasure measure;
        for (const int side : {PlantDropItem::CONTROLS_POSITION_TOP, PlantDropItem::CONTROLS_POSITION_RIGHT,
                               PlantDropItem::CONTROLS_POSITION_BOTTOM, PlantDropItem::CONTROLS_POSITION_LEFT}) {
            const QRectF ok = picture("confirm" + QString::number(side));
            const QRectF cancel = picture("cancel" + QString::number(side));
            QVERIFY(!ok.isEmpty() && !cancel.isEmpty());
            const QString at = QStringLiteral("side %1: ").arg(side);
            switch (side) {
            case PlantDropItem::CONTROLS_POSITION_TOP:
                measure.design(at + "gap above the frame", frame.top() - ok.bottom(), PlantDropItem::TOP_GAP);
                measure.design(at + "cancel's gap", frame.top() - cancel.bottom(), PlantDropItem::TOP_GAP);
                // Each button is off the middle by half its own height, so the two meet at the
                // frame's centre line without overlapping.
                measure.design(at + "confirm left of the middle", frame.center().x() - ok.center().x(),
                               DesignMeasure::units(ok.height() / 2));
                measure.design(at + "cancel right of the middle", cancel.center().x() - frame.center().x(),
                               DesignMeasure::units(cancel.height() / 2));
                break;
            case PlantDropItem::CONTROLS_POSITION_RIGHT:
                measure.design(at + "confirm beside the right edge", ok.left() - frame.right(), 0);
                measure.design(at + "cancel beside the right edge", cancel.left() - frame.right(), 0);
                measure.design(at + "confirm above the middle", frame.center().y() - ok.center().y(),
                               DesignMeasure::units(ok.height() / 2));
                break;
            case PlantDropItem::CONTROLS_POSITION_BOTTOM:
                measure.design(at + "confirm below the frame", ok.top() - frame.bottom(), 0);
                measure.design(at + "cancel below the frame", cancel.top() - frame.bottom(), 0);
                measure.design(at + "confirm left of the middle", frame.center().x() - ok.center().x(),
                               DesignMeasure::units(ok.height() / 2));
                break;
            case PlantDropItem::CONTROLS_POSITION_LEFT:
                measure.design(at + "confirm beside the left edge", frame.left() - ok.right(), 0);
                measure.design(at + "cancel beside the left edge", frame.left() - cancel.right(), 0);
                measure.design(at + "cancel below the middle", cancel.center().y() - frame.center().y(),
                               DesignMeasure::units(cancel.height() / 2));
                break;
            }
        }
        const QRectF pinchTop = shown("pinchTop");
        const QRectF pinchBottom = shown("pinchBottom");
        const QRectF move = shown("moveHint");
        QVERIFY(!pinchTop.isEmpty() && !pinchBottom.isEmpty() && !move.isEmpty());
        // With the pinch hints not mirrored, one sits in the top right corner and the other in the
        // bottom left, flush with the frame at each scale.
        measure.design("top pinch hint in the top right corner: right", frame.right() - pinchTop.right(), 0);
        measure.design("top pinch hint in the top right corner: top", pinchTop.top() - frame.top(), 0);
        measure.design("bottom pinch hint in the bottom left corner: left", pinchBottom.left() - frame.left(), 0);
        measure.design("bottom pinch hint in the bottom left corner: bottom", frame.bottom() - pinchBottom.bottom(), 0);
        measure.design("move hint in the middle: x", move.center().x() - frame.center().x(), 0);
        measure.design("move hint in the middle: y", move.center().y() - frame.center().y(), 0);
        QVERIFY2(measure.misses.isEmpty(), qPrintable(measure.misses.join("\n")));
    }

    // Controls of the screen over the photo, as the editor's buttons and
    // slider: the active item's pair and pinch hints keep off them.
    void controlsKeepOffTheScreensButtons_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("mirrored");
        // There is room above the item on the stage itself, but the bar takes it, so the pair
        // changes to the side below.
        QTest::newRow("under the top bar: pair below")
                << QPoint(480, 200) << 1.0 << int(PlantDropItem::CONTROLS_POSITION_BOTTOM) << false;
        QTest::newRow("small, under the top bar: pair below")
                << QPoint(480, 150) << 0.5 << int(PlantDropItem::CONTROLS_POSITION_BOTTOM) << false;
        QTest::newRow("clear of the bar: pair above")
                << QPoint(200, 300) << 1.0 << int(PlantDropItem::CONTROLS_POSITION_TOP) << false;
        // At 1.8 the frame reaches so far that a hint in its usual corner would lie on the button.
        // The hints then swap to the other two corners.
        QTest::newRow("large, by the side button: hints mirrored")
                << QPoint(720, 300) << 1.8 << int(PlantDropItem::CONTROLS_POSITION_BOTTOM) << true;
    }
    void controlsKeepOffTheScreensButtons()
    {
        QFETCH(QPoint, at);
        QFETCH(double, scale);
        QFETCH(int, alignment);
        QFETCH(bool, mirrored);
        QQuickItem *bar = named("bar");
        QQuickItem *button = named("button");
        // keepClear is a QML list property, and this is the way to append to one from C++.
        QQmlListReference keepClear(area(), "keepClear");
        keepClear.append(bar);
        keepClear.append(button);
        // Dropped and scaled away from the bar and the button first; the move that follows is what
        // makes the item choose its side.
        PlantDropItem *item = drop(plant(1, "Fern", "fern.png"), {480, 450});
        item->setPictureScale(scale);
        // Moved there by a finger on its middle.
        m_touches->press(1, {480, 450});
        m_touches->move(1, at);
        m_touches->release(1);
        QCOMPARE(item->controlsAlignment(), alignment);
        QCOMPARE(item->isPinchMirrored(), mirrored);
        const QList<QRectF> clear {bar->mapRectToScene(QRectF(QPointF(), bar->size())),
                                   button->mapRectToScene(QRectF(QPointF(), button->size()))};
        for (const char *name : {"confirm", "cancel"}) {
            QQuickItem *control = findInVisualTree(item, name + QString::number(alignment));
            QVERIFY(control && control->isVisible());
            const QRectF shown = pictureOf(control);
            for (const QRectF &r : clear)
                QVERIFY2(!shown.intersects(r), name);
        }
        for (const char *name : {"pinchTop", "pinchBottom"}) {
            QQuickItem *hint = findInVisualTree(item, name);
            const QRectF shown = hint->mapRectToScene(QRectF(QPointF(), hint->size()));
            for (const QRectF &r : clear)
                QVERIFY2(!shown.intersects(r), name);
        }
        // The confirm button takes the tap.
        tapButton(item, "confirm");
        QVERIFY(!item->isActive());
    }

    // A bay tree and, over it, a bench at 1.8, both confirmed: a tap goes to
    // the picture that shows at the point, never to a clear part of one.
    void tapGoesToWhatShows_data()
    {
        QTest::addColumn<QPoint>("tap");
        QTest::addColumn<QString>("activated");
        QTest::newRow("the trunk, seen through the bench's clear part") << QPoint(480, 250) << "Bay";
        QTest::newRow("the bench's seat") << QPoint(600, 380) << "Bench";
        QTest::newRow("the seat in front of the trunk") << QPoint(480, 330) << "Bench";
        QTest::newRow("clear bench over the photo") << QPoint(620, 200) << "";
        QTest::newRow("clear bench over the clear tree") << QPoint(450, 250) << "";
        QTest::newRow("clear tree beside its trunk") << QPoint(425, 300) << "";
    }
    // The bench is dropped later and lies on top, so a test by frames alone would give it nearly
    // every tap. Its clear part must let the tap through to the trunk, and where both pictures are
    // clear nothing is activated. The tree's middle is at x 480, where the trunk is; x 425 and x
    // 450 are beside it.
    void tapGoesToWhatShows()
    {
        QFETCH(QPoint, tap);
        QFETCH(QString, activated);
        PlantDropItem *bay = drop(plant(1, "Bay", "bay.png"), {480, 300});
        tapButton(bay, "confirm");
        PlantDropItem *bench = drop(object(2, "Bench", "bench.png"), {560, 270});
        bench->setPictureScale(1.8);
        tapButton(bench, "confirm");
        // No item may be active here, because an active one takes a finger anywhere in its frame,
        // clear parts included.
        QVERIFY(!area()->activePlant());
        this->tap(tap);
        PlantDropItem *active = area()->activePlant();
        QCOMPARE(active ? active->name() : QString(), activated);
    }

    // The active item still takes a finger anywhere in its frame: it moves.
    void activeItemMovesByItsClearPart()
    {
        PlantDropItem *bench = drop(object(2, "Bench", "bench.png"), {480, 270});
        const QPointF before = bench->position();
        // This is 50 above the item's middle, in the part of the bench picture that is clear. An
        // inactive bench would let the finger through.
        m_touches->press(1, {480, 220});
        m_touches->move(1, {500, 230});
        m_touches->release(1);
        QCOMPARE(bench->position(), before + QPointF(20, 10));
    }

    void controlsPairsSitBesideTheFrame_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::newRow("top") << PlantDropItem::CONTROLS_POSITION_TOP;
        QTest::newRow("right") << PlantDropItem::CONTROLS_POSITION_RIGHT;
        QTest::newRow("bottom") << PlantDropItem::CONTROLS_POSITION_BOTTOM;
        QTest::newRow("left") << PlantDropItem::CONTROLS_POSITION_LEFT;
    }
    void controlsPairsSitBesideTheFrame()
    {
        QFETCH(int, alignment);
        PlantDropItem item;
        // The sizes are given by hand because this item is in no scene and has no loaded button
        // pictures. With 52 and 50 the confirm button's centre is 26 to one side of the middle and
        // the cancel button's 25 to the other.
        item.setControlSizes({52, 52}, {50, 50});
        item.setPictureScale(1.5);
        const QRectF f = item.frame();
        const QRectF ok = item.confirmRect(alignment);
        const QRectF cancel = item.cancelRect(alignment);
        QVERIFY(!ok.isEmpty());
        switch (alignment) {
        case PlantDropItem::CONTROLS_POSITION_TOP:
            QCOMPARE(ok.bottom(), f.top() - Theme::scale(PlantDropItem::TOP_GAP));
            QCOMPARE(ok.center().x(), f.center().x() - ok.height() / 2);
            QCOMPARE(cancel.center().x(), f.center().x() + cancel.height() / 2);
            break;
        case PlantDropItem::CONTROLS_POSITION_RIGHT:
            QCOMPARE(ok.left(), f.right());
            QCOMPARE(ok.center().y(), f.center().y() - ok.height() / 2);
            QCOMPARE(cancel.center().y(), f.center().y() + cancel.height() / 2);
            break;
        case PlantDropItem::CONTROLS_POSITION_BOTTOM:
            QCOMPARE(ok.top(), f.bottom());
            QCOMPARE(cancel.top(), f.bottom());
            QCOMPARE(ok.center().x(), f.center().x() - ok.height() / 2);
            break;
        case PlantDropItem::CONTROLS_POSITION_LEFT:
            QCOMPARE(ok.right(), f.left());
            QCOMPARE(cancel.right(), f.left());
            QCOMPARE(ok.center().y(), f.center().y() - ok.height() / 2);
            break;
        }
    }

    void eachStepIsUndoneAndRedone_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<EditorHistory::Step>("kind");
        QTest::newRow("drop") << "drop" << EditorHistory::Step::Drop;
        QTest::newRow("move") << "move" << EditorHistory::Step::Move;
        QTest::newRow("pinch") << "pinch" << EditorHistory::Step::Pinch;
        QTest::newRow("wheel") << "wheel" << EditorHistory::Step::Pinch;
        QTest::newRow("confirm") << "confirm" << EditorHistory::Step::Confirm;
        QTest::newRow("remove") << "remove" << EditorHistory::Step::Remove;
        QTest::newRow("brightness") << "brightness" << EditorHistory::Step::Brightness;
        QTest::newRow("duplicate") << "duplicate" << EditorHistory::Step::Duplicate;
        QTest::newRow("mirror") << "mirror" << EditorHistory::Step::Mirror;
    }
    // Each row makes one change, expects exactly one entry in the history, and then compares whole
    // snapshots: undo must give back the state before it and redo the state after it. Who records
    // the step differs. The editor screen does it for a drop, a removal, a confirmation, the
    // brightness, a copy and a flip, so the test calls record() in its place; moves, pinches and
    // wheel turns are recorded from the area's own events.
    void eachStepIsUndoneAndRedone()
    {
        QFETCH(QString, step);
        QFETCH(EditorHistory::Step, kind);
        // Two items, the front one active: every step has something to work on.
        drop(object(7, "Rug", "rug.png"), {300, 350});
        PlantDropItem *item = drop(plant(1, "Fern", "fern.png"), {500, 300});
        EditorHistory history;
        EditorSteps steps(&history);
        steps.start(area(), journey());
        const EditorSnapshot before = steps.snapshot();
        const QPoint onItem = centreOf(item);

        if (step == "drop") {
            drop(plant(2, "Palm", "palm.png"), {700, 250});
            steps.record(kind);
        } else if (step == "move") {
            m_touches->press(1, onItem);
            m_touches->move(1, onItem + QPoint(40, 20));
            m_touches->move(1, onItem + QPoint(80, 30));
            m_touches->release(1);
        } else if (step == "pinch") {
            m_touches->press(1, {300, 450});
            m_touches->press(2, {400, 450});
            // Two moves, from 100 to 120 and on to 140, make a single step, recorded when the
            // pinch ends.
            m_touches->moveBoth(1, {290, 450}, 2, {410, 450});
            m_touches->moveBoth(1, {280, 450}, 2, {420, 450});
            m_touches->release(2);
            m_touches->release(1);
        } else if (step == "wheel") {
            // Three separate events that must be joined into one step. There is no event for the
            // end of a wheel turn, so the step appears only after a pause.
            for (int i = 0; i < 3; ++i) {
                QWheelEvent event(onItem, m_view->mapToGlobal(onItem), {}, {0, 120}, Qt::NoButton, {},
                                  Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(m_view.get(), &event);
            }
            // The turns are one step once the wheel rests.
            QTRY_COMPARE_WITH_TIMEOUT(history.undoCount(), 1, 5000);
        } else if (step == "confirm") {
            tapButton(item, "confirm");
        } else if (step == "remove") {
            tapButton(item, "cancel");
            steps.record(kind);
        } else if (step == "brightness") {
            area()->adjustBrightness(0.24);
            steps.record(kind);
        } else if (step == "duplicate") {
            tapButton(item, "duplicate");
            steps.record(kind);
        } else if (step == "mirror") {
            tapButton(item, "mirror");
            steps.record(kind);
        }
        if (step == "move" || step == "pinch" || step == "confirm") {
            // The area's own events end these steps; the screen records confirm.
            if (step == "confirm")
                steps.record(kind);
        }
        QCOMPARE(history.undoCount(), 1);
        QCOMPARE(history.nextUndo(), std::optional(kind));
        const EditorSnapshot after = steps.snapshot();
        QVERIFY(after != before);

        QVERIFY(steps.undo());
        // Items taken off the photo may be waiting for a deferred delete, which normally needs a
        // running event loop. Sending those events now makes the comparison see the final state.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(steps.snapshot() == before);
        QCOMPARE(area()->placedCount(), int(before.items.size()));
        QCOMPARE(journey()->brightness(), before.brightness);
        QVERIFY(steps.redo());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(steps.snapshot() == after);
        QCOMPARE(area()->placedCount(), int(after.items.size()));
        if (step == "mirror")
            QVERIFY(area()->activePlant() && area()->activePlant()->isMirrored());
    }

    void duplicatePlacesAnActiveCopyBesideTheOriginal()
    {
        PlantDropItem *item = drop(plant(1, "Fern", "fern.png"), {500, 300});
        item->setPictureScale(1.3);
        tapButton(item, "mirror");
        QVERIFY(item->isMirrored());
        // The signal carries the copy, which is the only way the test gets hold of it: the area
        // makes it, not the test.
        QSignalSpy duplicated(area(), &DropArea::itemDuplicated);
        tapButton(item, "duplicate");
        QCOMPARE(duplicated.size(), 1);
        auto *copy = duplicated.first().first().value<PlantDropItem *>();
        QVERIFY(copy && copy != item);
        QCOMPARE(area()->activePlant(), copy);
        QVERIFY(copy->isActive());
        QVERIFY(!item->isActive());
        const qreal offset = Theme::scale(DropArea::DUPLICATE_OFFSET);
        // Moved right and down by the same amount, in stage units, so that the copy doesn't hide
        // the original exactly.
        QCOMPARE(copy->position(), item->position() + QPointF(offset, offset));
        QCOMPARE(copy->pictureScale(), item->pictureScale());
        QVERIFY(copy->isMirrored());
        // Both items show the same plant, so only the placement is copied and the model is shared.
        QCOMPARE(copy->plant(), item->plant());
        QCOMPARE(area()->placedItems().last(), copy);
    }

    void mirroredPictureShowsFlipped()
    {
        // A picture dark on its left half only, so a flip shows; sampled
        // near the edges, clear of the move hint in the middle.
        QImage half(40, 50, QImage::Format_ARGB32);
        half.fill(QColor(250, 250, 250));
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 20; ++x)
                half.setPixelColor(x, y, QColor(10, 10, 10));
        QVERIFY(half.save(AppPaths::privateStorage() + "/plants/half.png"));
        PlantDropItem *item = drop(plant(3, "Half", "half.png"), {480, 300});
        // Measured in the picture's holder, which the flip leaves alone.
        QQuickItem *holder = item->image();
        // Takes the lightness at a fraction of the width, at half height. Before the flip 0.15
        // falls on the dark half (10) and afterwards on the light one (250), while 0.85 goes the
        // other way.
        const auto sample = [&](qreal fx) {
            const QPointF at = holder->mapToScene(QPointF(holder->width() * fx, holder->height() / 2));
            return frame().pixelColor(at.toPoint()).lightness();
        };
        QTRY_VERIFY(sample(0.15) < 100);
        tapButton(item, "mirror");
        QVERIFY(item->isMirrored());
        QTRY_VERIFY(sample(0.15) > 200);
        QVERIFY(sample(0.85) < 100);
        area()->saveItems();
        QVERIFY(journey()->placedPlants().first().mirrored);
    }

    void unknownAlignmentIsAnError()
    {
        Debugger::clear();
        PlantDropItem item;
        // The sides are numbered 0 to 3, so 4 is the first number beyond them. It gives a null
        // rectangle and an entry in the debug log, not a side picked by default.
        QVERIFY(item.confirmRect(4).isNull());
        QVERIFY(Debugger::html().contains(PlantDropItem::ERROR_UNKNOWN_ALIGNMENT));
    }
};

QTEST_MAIN(TestDropArea)
#include "tst_droparea.moc"
