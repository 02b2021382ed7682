/*
 * Runs the plant editor screen against real services and a drop area, sidebar overlay, gauge and
 * tooltip that the test creates itself, then checks what each user action leaves behind. Actions
 * go in through drop(), key presses, emitted signals or direct calls. Results are read back from
 * the shared journey, the gauge and tooltip titles, the screen's flags and the recorded service
 * calls. The services outlive the individual tests, so init() resets the journey before each run
 * and build() makes a new screen with new parts. A test sets the journey's space, photo or earlier
 * items before build(), then acts on the finished screen.
 */
#include "PlantEditorScreen.h"
#include "ScreenBuilder.h"
#include "Theme.h"
#include "UserPhotoProvider.h"
#include "components/RatingGauge.h"
#include "data/SharedData.h"
#include "data/models/Item.h"
#include "data/models/Plant.h"
#include "dragdrop/DragData.h"
#include "dragdrop/DragDropEvent.h"
#include "editor/DropArea.h"
#include "editor/PlantDropItem.h"
#include "rating/RatingController.h"
#include "rating/RatingTooltipTimeline.h"
#include "sidebars/SidebarOverlay.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

// With static QML plugins nothing else refers to the plugin class, so the linker could drop it and
// the QML types created by name below would not be found.
Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)

namespace {
// Returned as the base record, the form drop() and the journey take. The concrete class made here
// is what separates a plant, which counts, from an object, which does not.
QSharedPointer<ContentRecord> plant(double id, const QString &name)
{
    auto entry = QSharedPointer<Plant>::create();
    entry->setId(id);
    entry->setName(name);
    return entry;
}

// Same shape as plant() but built on Item, for the cases where something is placed without
// changing the plant count.
QSharedPointer<ContentRecord> object(double id, const QString &name)
{
    auto entry = QSharedPointer<Item>::create();
    entry->setId(id);
    entry->setName(name);
    return entry;
}
} // namespace

// The editor screen's rules on its own class, with a photo area, lists, a
// gauge and a tooltip of the test's own in place of its view.
class TestEditorScreen : public QObject
{
    Q_OBJECT

    TestServices m_services;
    // Holds on to m_services, so it must stay declared after it: members are built in declaration
    // order.
    ScreenBuilder m_screens {m_services};
    // Given raw pointers to the objects in m_parts, so build() and cleanup() reset it before they
    // clear that vector.
    std::unique_ptr<PlantEditorScreen> m_screen;
    // Owns the parts that make() creates. The raw pointers below point into it and are usable only
    // from build() until the next build() or cleanup().
    std::vector<std::unique_ptr<QObject>> m_parts;
    DropArea *m_area = nullptr;
    SidebarOverlay *m_plantsOverlay = nullptr;
    RatingGauge *m_gauge = nullptr;
    RatingTooltipTimeline *m_tooltip = nullptr;

    SharedData *journey() { return &m_services.journey; }
    // Narrows the recorded service calls to the user action events. build() empties the record, so
    // a test sees only what happened after the screen was complete.
    QStringList events() const { return m_services.calls.filter("event:"); }

    // The QML type name is passed apart from the C++ class because the two can differ:
    // RatingTooltipTimeline is made under the name RatingTooltipModel.
    template<typename T> T *make(const QByteArray &type) { return m_screens.makePart<T>(type, m_parts); }
    // A screen as the navigator builds it, with its parts given before it completes.
    void build()
    {
        // The screen goes before its parts, because it still points at those of the previous
        // build.
        m_screen.reset();
        m_parts.clear();
        m_area = make<DropArea>("PlantDropArea");
        m_plantsOverlay = make<SidebarOverlay>("SidebarOverlay");
        m_gauge = make<RatingGauge>("RatingGauge");
        m_tooltip = make<RatingTooltipTimeline>("RatingTooltipModel");
        QVERIFY(m_area && m_plantsOverlay && m_gauge && m_tooltip);
        QQmlComponent component(m_screens.engine());
        component.setData("import Verdanta.Screens\nPlantEditorScreen {}\n", QUrl());
        // beginCreate() makes the object but holds back its completion, which leaves room for the
        // setters below. A plain create() would complete the screen before it had an area, a gauge
        // or a tooltip.
        auto *screen = qobject_cast<PlantEditorScreen *>(component.beginCreate(m_screens.engine()->rootContext()));
        QVERIFY(screen);
        screen->setScreenId(PlantEditorScreen::ID);
        screen->setDropArea(m_area);
        screen->setPlantsOverlay(m_plantsOverlay);
        screen->setGauge(m_gauge);
        screen->setTooltip(m_tooltip);
        // Completion runs here, with all the parts in place and whatever the test has already put
        // in the journey.
        component.completeCreate();
        m_screen.reset(screen);
        // Calls made while the screen was starting up are dropped, so tests can compare the whole
        // event list exactly.
        m_services.calls.clear();
    }
    // Drops a new item of the entry on the photo, as a finished drag does.
    PlantDropItem *drop(const QSharedPointer<ContentRecord> &entry, const QPointF &at = {400, 300})
    {
        auto *item = new PlantDropItem;
        item->setPlant(entry);
        DragData data;
        // The item travels as a QObject pointer under the area's own format key, so the area has
        // to find it by that key and cast it back.
        data.setDataForFormat(DropArea::DRAG_FORMAT, QVariant::fromValue<QObject *>(item));
        DragDropEvent event;
        event.type = DragDropEvent::DRAG_DROP;
        event.data = &data;
        event.isDropped = true;
        event.hasLocalPosition = true;
        event.localX = at.x();
        event.localY = at.y();
        // The event and its data live on the stack, which is enough because the area is called
        // directly and not through the event loop.
        m_area->dropTargetEvent(event);
        return item;
    }
    QString tooltipFor(double wellbeing) const { return m_services.rating.getRatingCopy(wellbeing).tooltip; }

private slots:
    // Runs once before all tests, so the stage size is set before any part is built.
    void initTestCase() { Theme::setupStage(1920, 1080, 320, 320, QString()); }
    // Runs before each test and each data row. The journey and the screenshot cache belong to the
    // shared services, so without this a plant count or picture from one row would leak into the
    // next.
    void init()
    {
        journey()->resetData();
        journey()->setBrightness(0);
        m_services.screenshots.dispose();
    }
    void cleanup()
    {
        m_screen.reset();
        m_parts.clear();
    }

    // The rows cover both spaces and the case of no choice: only space 1 gets the indoor greeting,
    // while 0 shares the outdoor one with 2.
    void firstPlantCountsSavesAndGreets_data()
    {
        QTest::addColumn<int>("space");
        QTest::addColumn<QString>("greeting");
        QTest::newRow("indoor: air quality") << 1 << PlantEditorScreen::FIRST_PLANT_INDOOR;
        QTest::newRow("outdoor: wellbeing") << 2 << PlantEditorScreen::FIRST_PLANT_OUTDOOR;
        QTest::newRow("no space chosen: wellbeing") << 0 << PlantEditorScreen::FIRST_PLANT_OUTDOOR;
    }
    void firstPlantCountsSavesAndGreets()
    {
        QFETCH(int, space);
        QFETCH(QString, greeting);
        journey()->setSpace(space);
        // Two plants are already counted but no item is placed. The greeting must therefore depend
        // on this being the first plant in the editor and not on the total being zero; the drop
        // takes the total from 2 to 3 while the journey records one item.
        journey()->setTotalPlantsCount(2);
        build();
        QVERIFY(m_screen->isLegendShown());
        QVERIFY(!m_screen->isContinueShown());
        QVERIFY(!m_screen->isSliderShown());

        drop(plant(1, "Fern"));
        QCOMPARE(journey()->totalPlantsCount(), 3.0);
        QCOMPARE(journey()->countAddedItems(), 1);
        QCOMPARE(m_tooltip->title(), greeting);
        QVERIFY(m_screen->isContinueShown());
        QVERIFY(m_screen->isSliderShown());
        // The gauge heads for the rating of the new count.
        QCOMPARE(m_gauge->title(), m_services.rating.getRatingCopy(m_services.rating.rating().wellbeing()).title);
        QCOMPARE(events(), QStringList {"event:Style My Space|Click|Style, Add Plant Fern"});
    }

    // The first plant shows the greeting, so a second is needed before the tooltip comes from the
    // rating copy for the current wellbeing.
    void laterPlantsShowTheBandTooltip()
    {
        journey()->setSpace(1);
        build();
        drop(plant(1, "Fern"));
        drop(plant(2, "Palm"));
        QCOMPARE(journey()->totalPlantsCount(), 2.0);
        QCOMPARE(journey()->countUniquePlants(), 2);
        QCOMPARE(m_tooltip->title(), tooltipFor(m_services.rating.rating().wellbeing()));
    }

    // The count, the journey's records and the gauge follow every undo and
    // redo; a duplicate counts like a dropped plant.
    void undoAndRedoCarryTheCountAndTheGauge()
    {
        journey()->setSpace(1);
        build();
        QVERIFY(!m_screen->canUndo() && !m_screen->canRedo());
        // The titles for no plants and for one plant are kept as they appear, so the undo steps
        // can be checked against what the gauge really showed.
        const QString emptyTitle = m_gauge->title();
        drop(plant(1, "Fern"));
        const QString oneTitle = m_gauge->title();
        drop(plant(2, "Palm"));
        // The Palm was dropped last and is the active item, so the copy shares its entry. That
        // gives three plants and three records but only two unique plants.
        m_area->activePlant()->duplicate();
        QCOMPARE(journey()->totalPlantsCount(), 3.0);
        QCOMPARE(journey()->countAddedItems(), 3);
        QCOMPARE(journey()->countUniquePlants(), 2);
        QVERIFY(m_screen->canUndo());

        // Each undo takes back one step: the duplicate, then the Palm, then the Fern, so the count
        // goes 3, 2, 1, 0.
        m_screen->undo();
        QCOMPARE(journey()->totalPlantsCount(), 2.0);
        QCOMPARE(journey()->countAddedItems(), 2);
        m_screen->undo();
        QCOMPARE(journey()->totalPlantsCount(), 1.0);
        QCOMPARE(journey()->countAddedItems(), 1);
        QCOMPARE(m_gauge->title(), oneTitle);
        m_screen->undo();
        QCOMPARE(journey()->totalPlantsCount(), 0.0);
        QCOMPARE(m_gauge->title(), emptyTitle);
        QVERIFY(!m_screen->canUndo());
        QVERIFY(m_screen->canRedo());

        // Three redos replay all three steps, after which there is nothing left to redo.
        m_screen->redo();
        m_screen->redo();
        m_screen->redo();
        QCOMPARE(journey()->totalPlantsCount(), 3.0);
        QCOMPARE(journey()->countAddedItems(), 3);
        QCOMPARE(m_gauge->title(), m_services.rating.getRatingCopy(m_services.rating.rating().wellbeing()).title);
        QVERIFY(!m_screen->canRedo());
    }

    void firstDropOfAnObjectChangesNothing()
    {
        journey()->setSpace(1);
        build();
        // An object must leave the rating as it was, so the gauge title before the drop is the
        // expected one after it.
        const QString gaugeTitle = m_gauge->title();
        drop(object(7, "Rug"));
        QCOMPARE(journey()->totalPlantsCount(), 0.0);
        // Not saved until the next save of the area.
        QCOMPARE(journey()->countAddedItems(), 0);
        QVERIFY(!m_screen->isContinueShown());
        QVERIFY(!m_screen->isSliderShown());
        QCOMPARE(m_tooltip->title(), QString());
        QCOMPARE(m_gauge->title(), gaugeTitle);
        // The area already holds the rug although the journey has no record of it yet, so the two
        // counts can differ for a while.
        QCOMPARE(m_area->placedCount(), 1);
        // The first plant after it still greets, and saves both.
        drop(plant(1, "Fern"));
        QCOMPARE(m_tooltip->title(), PlantEditorScreen::FIRST_PLANT_INDOOR);
        QCOMPARE(journey()->countAddedItems(), 2);
    }

    // Both rows start with two plants and a rug. Removing the Palm takes the count from 2 to 1,
    // and removing the rug leaves it at 2.
    void removal_data()
    {
        QTest::addColumn<bool>("removePlant");
        QTest::addColumn<double>("count");
        QTest::newRow("a plant leaves the count") << true << 1.0;
        QTest::newRow("an object leaves the count alone") << false << 2.0;
    }
    void removal()
    {
        QFETCH(bool, removePlant);
        QFETCH(double, count);
        build();
        drop(plant(1, "Fern"));
        PlantDropItem *rug = drop(object(7, "Rug"));
        PlantDropItem *palm = drop(plant(2, "Palm"));
        QCOMPARE(journey()->totalPlantsCount(), 2.0);
        const QString tooltip = m_tooltip->title();
        PlantDropItem *removed = removePlant ? palm : rug;
        // The Palm was dropped last and is already active, so only the rug needs the switch.
        if (!removePlant) {
            // The object is made the active item first, as a tap does.
            palm->confirm();
            removed->pictureTouchEnded();
        }
        QCOMPARE(m_area->activePlant(), removed);
        removed->cancel();
        QCOMPARE(journey()->totalPlantsCount(), count);
        // Three items were placed and one removed, so two records remain whichever kind was taken
        // away.
        QCOMPARE(journey()->countAddedItems(), 2);
        QCOMPARE(m_tooltip->title(), tooltip);
        QVERIFY(m_screen->isContinueShown());
    }

    void keysMoveScaleRemoveAndConfirmTheActiveItem()
    {
        build();
        // Returns whether the area used the key, so a test can also check that a key was left
        // alone.
        const auto press = [this](int key) {
            return m_area->handleEditingKey(QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
        };
        PlantDropItem *fern = drop(plant(1, "Fern"));
        QCOMPARE(m_area->activePlant(), fern);
        const QPointF start = fern->position();
        QVERIFY(press(Qt::Key_Right));
        QVERIFY(press(Qt::Key_Down));
        QCOMPARE(fern->position(), start + QPointF(DropArea::KEY_STEP, DropArea::KEY_STEP));
        QVERIFY(press(Qt::Key_Left));
        QVERIFY(press(Qt::Key_Up));
        QCOMPARE(fern->position(), start);

        const qreal scale = fern->pictureScale();
        QVERIFY(press(Qt::Key_Plus));
        // QCOMPARE compares floating point values with a small tolerance, so rounding from scaling
        // up and back down does not fail these checks.
        QCOMPARE(fern->pictureScale(), scale * DropArea::WHEEL_STEP);
        QVERIFY(press(Qt::Key_Minus));
        QCOMPARE(fern->pictureScale(), scale);
        // Never past the pinch limits.
        for (int i = 0; i < 100; ++i)
            press(Qt::Key_Plus);
        QVERIFY(fern->pictureScale() <= DropArea::MAX_SCALE);
        for (int i = 0; i < 100; ++i)
            press(Qt::Key_Minus);
        QVERIFY(fern->pictureScale() >= DropArea::MIN_SCALE);

        QVERIFY(press(Qt::Key_Return));
        // Confirming leaves no active item, and without one the arrow key is not handled.
        QVERIFY(!m_area->activePlant());
        QVERIFY(!press(Qt::Key_Right));

        PlantDropItem *palm = drop(plant(2, "Palm"));
        QCOMPARE(m_area->activePlant(), palm);
        QVERIFY(press(Qt::Key_Delete));
        // The confirmed Fern stays on the photo, so deleting the active Palm takes the count from
        // 2 to 1.
        QCOMPARE(journey()->totalPlantsCount(), 1.0);
    }

    void removalNeverTakesTheCountBelowZero()
    {
        build();
        PlantDropItem *fern = drop(plant(1, "Fern"));
        // Something else took the plants out of the count meanwhile.
        journey()->setTotalPlantsCount(0);
        // The Fern is still placed while the count is already 0, so a plain subtraction would give
        // -1.
        fern->cancel();
        QCOMPARE(journey()->totalPlantsCount(), 0.0);
        // Leaving takes plants out of the count too, so it must respect the same floor. Calling
        // both steps runs the exit whether or not the screen waits for an answer.
        m_screen->goBack();
        m_screen->resumeGoingBack();
        QCOMPARE(journey()->totalPlantsCount(), 0.0);
    }

    void backTakesTheEditorsPlantsOutOfTheCount()
    {
        journey()->setTotalPlantsCount(3);
        build();
        drop(plant(1, "Fern"));
        drop(object(7, "Rug"));
        drop(plant(2, "Palm"));
        // The three earlier plants plus the Fern and the Palm make 5; the rug adds nothing.
        // Leaving takes off only the editor's own two, back to 3.
        QCOMPARE(journey()->totalPlantsCount(), 5.0);
        QSignalSpy raised(m_screen.get(), &NavigatorScreen::eventRaised);
        m_screen->goBack();
        // The user is asked first; leaving runs the clean-up.
        QVERIFY(raised.isEmpty());
        m_screen->resumeGoingBack();
        QCOMPARE(journey()->totalPlantsCount(), 3.0);
        QCOMPARE(journey()->countAddedItems(), 0);
        QCOMPARE(raised.size(), 1);
        QCOMPARE(raised.at(0).at(0).toString(), NavigatorScreen::GO_BACK);
    }

    // Only a photo with something on it asks before it is left; an object
    // counts before the journey has saved it.
    void backAsksOnlyWhenSomethingIsPlaced_data()
    {
        QTest::addColumn<QString>("placed");
        QTest::addColumn<bool>("leave");
        QTest::addColumn<bool>("asks");
        QTest::newRow("nothing: goes back at once") << "" << true << false;
        QTest::newRow("a plant, leave") << "plant" << true << true;
        QTest::newRow("a plant, keep styling") << "plant" << false << true;
        QTest::newRow("an object not yet saved, keep styling") << "object" << false << true;
    }
    void backAsksOnlyWhenSomethingIsPlaced()
    {
        QFETCH(QString, placed);
        QFETCH(bool, leave);
        QFETCH(bool, asks);
        build();
        if (placed == "plant")
            drop(plant(1, "Fern"));
        else if (placed == "object")
            drop(object(7, "Rug"));
        // Taken before the question so that staying can be compared with them. For the rug both
        // are 0, although an item is placed.
        const double count = journey()->totalPlantsCount();
        const int saved = journey()->countAddedItems();
        QSignalSpy raised(m_screen.get(), &NavigatorScreen::eventRaised);
        QSignalSpy asked(m_screen.get(), &PlantEditorScreen::leaveQuestionRequested);
        m_screen->goBack();
        QCOMPARE(asked.size(), asks ? 1 : 0);
        if (asks) {
            QCOMPARE(asked.first().first().toString(),
                     QStringLiteral("Leave this space? Your plants and objects will be removed."));
            QVERIFY(raised.isEmpty());
            QVERIFY(m_screen->isGoingBackHeld());
            // A second swipe while the question shows asks nothing more.
            m_screen->goBack();
            QCOMPARE(asked.size(), 1);
            // Either answer releases the hold, but only resuming raises the event that leaves the
            // screen.
            leave ? m_screen->resumeGoingBack() : m_screen->cancelGoingBack();
            QVERIFY(!m_screen->isGoingBackHeld());
        }
        QCOMPARE(raised.size(), leave ? 1 : 0);
        // Checked after leaving as well: the journey's records are gone by then, while the area
        // still holds its item.
        QCOMPARE(m_area->placedCount() > 0, !placed.isEmpty());
        if (leave) {
            QCOMPARE(journey()->countAddedItems(), 0);
            QCOMPARE(journey()->totalPlantsCount(), 0.0);
            return;
        }
        // Kept: nothing changed, and a later answer does not leave.
        QCOMPARE(journey()->totalPlantsCount(), count);
        QCOMPARE(journey()->countAddedItems(), saved);
        // The question has been answered, so a late resume finds nothing held and must raise no
        // event.
        m_screen->resumeGoingBack();
        QCOMPARE(raised.size(), 0);
    }

    void comingBackToPlacedItemsShowsTheWayOn()
    {
        // The record is added before build() so that the screen finds it on completion. The plant
        // count is kept separately from the records and has to be set to match.
        journey()->addListItem(10, 20, 1, plant(1, "Fern"));
        journey()->setTotalPlantsCount(1);
        build();
        QVERIFY(!m_screen->isLegendShown());
        QVERIFY(m_screen->isContinueShown());
        QVERIFY(m_screen->isSliderShown());
        QCOMPARE(m_area->placedCount(), 1);
        // No greeting the second time round.
        drop(plant(2, "Palm"));
        QCOMPARE(m_tooltip->title(), tooltipFor(m_services.rating.rating().wellbeing()));
    }

    void doubleTapHidesAndShowsTheButtonsOnceTheLegendIsGone()
    {
        build();
        // While the legend shows, a double tap must do nothing at all: no toggle, no title and no
        // event.
        emit m_area->doubleTapped();
        QVERIFY(m_screen->buttonsShown());
        QVERIFY(!m_screen->buttonsToggled());
        QCOMPARE(m_screen->title(), QString());
        QCOMPARE(events(), QStringList());

        m_screen->addPlantsTouched();
        QVERIFY(!m_screen->isLegendShown());
        // Drops whatever touching the add button recorded, so the final list holds only the double
        // taps.
        m_services.calls.clear();
        emit m_area->doubleTapped();
        QVERIFY(!m_screen->buttonsShown());
        QCOMPARE(m_screen->title(), QStringLiteral("TAP TWICE TO SHOW BUTTONS"));
        emit m_area->doubleTapped();
        QVERIFY(m_screen->buttonsShown());
        QCOMPARE(m_screen->title(), QString());
        // Hiding and showing each record the same event, so two effective taps give two entries.
        QCOMPARE(events(), QStringList(2, "event:Style My Space|Click|Style, Double Click"));
    }

    void brightnessReachesTheJourneyAndEveryPlacedItem()
    {
        build();
        PlantDropItem *fern = drop(plant(1, "Fern"));
        // Two values in a row, as from a moving slider; the journey and the placed item must both
        // end on the last, 0.24.
        m_screen->brightnessChanged(0.2);
        m_screen->brightnessChanged(0.24);
        QCOMPARE(journey()->brightness(), 0.24);
        // Filtered because the Fern's drop has recorded an event of its own.
        QCOMPARE(fern->brightness(), 0.24);
        // A value from the slider is no user action of its own: the slider says when the user moved it.
        QVERIFY(events().filter("brightness").isEmpty());
        m_screen->brightnessMoved();
        QCOMPARE(events().filter("brightness"), QStringList {"event:Style My Space|Click|Style, brightness control"});
    }

    void doneWithoutAPictureStaysInTheEditor()
    {
        build();
        QSignalSpy raised(m_screen.get(), &NavigatorScreen::eventRaised);
        QSignalSpy taken(m_screen.get(), &PlantEditorScreen::screenshotTaken);
        // The area is on no window here, so nothing can be rendered.
        m_screen->done();
        // The attempt may end only after events have been processed, so this keeps the event loop
        // running until the screen is no longer finishing or the wait times out.
        QTRY_VERIFY(!m_screen->isFinishing());
        QCOMPARE(taken.size(), 0);
        QCOMPARE(raised.size(), 0);
        QVERIFY(!m_services.screenshots.hasCache());
        // The user's tap is recorded even though no picture came of it.
        QCOMPARE(events(), QStringList {"event:Style My Space|Click|Style, Im Done"});
    }

    void photoIsTheUsersElseTheBlankRoomOfTheSpace_data()
    {
        QTest::addColumn<int>("space");
        QTest::addColumn<bool>("userPhoto");
        QTest::addColumn<QString>("ending");
        QTest::newRow("indoor, no photo") << 1 << false << "/assets/images/blanks/2x/blank-room_indoor.jpg";
        QTest::newRow("outdoor, no photo") << 2 << false << "/assets/images/blanks/2x/blank-room_outdoor.jpg";
        QTest::newRow("no space, no photo") << 0 << false << "/assets/images/blanks/2x/blank-room_outdoor.jpg";
        // The ending stays empty because this row takes the image provider path below and never
        // compares it.
        QTest::newRow("indoor, the user's photo") << 1 << true << "";
    }
    void photoIsTheUsersElseTheBlankRoomOfTheSpace()
    {
        QFETCH(int, space);
        QFETCH(bool, userPhoto);
        QFETCH(QString, ending);
        journey()->setSpace(space);
        QImage photo(64, 36, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        if (userPhoto)
            journey()->cacheUserPhoto(photo);
        build();
        const QUrl source = m_screen->photoSource();
        if (!userPhoto) {
            QVERIFY2(source.isLocalFile() && source.toString().endsWith(ending), qPrintable(source.toString()));
            // Checks that the asset is really on disk, which a matching file name alone would not
            // show.
            QVERIFY(QFile::exists(source.toLocalFile()));
            return;
        }
        QCOMPARE(source.scheme(), QStringLiteral("image"));
        // In an image URL the host part names the provider. QUrl turns hosts into lower case, so
        // this comparison needs an id without capitals.
        QCOMPARE(source.host(), UserPhotoProvider::PROVIDER_ID);
        // The engine hands back only the base class, and the cast is unchecked: it relies on this
        // id being registered with a UserPhotoProvider.
        auto *provider =
                static_cast<UserPhotoProvider *>(m_screens.engine()->imageProvider(UserPhotoProvider::PROVIDER_ID));
        QSize size;
        // The URL path starts with a slash that is not part of the image id, so it is cut off
        // before the provider is asked directly. The empty requested size asks for no scaling, so
        // the reported size must be the original 64 by 36.
        const QImage shown = provider->requestImage(source.path().mid(1), &size, QSize());
        QCOMPARE(size, photo.size());
        QCOMPARE(shown.pixelColor(3, 3), QColor(Qt::darkGreen));
        // The photo stays in the journey for the next visit.
        QVERIFY(journey()->hasUserPhoto());
    }
};

// Supplies main() with an application object and its event loop. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestEditorScreen)
#include "tst_editorscreen.moc"
