/*
 * Checks the plant and object side lists on screen against a small catalogue that is written to a
 * temporary database for the run. The start-up step sizes the stage, opens that database, loads
 * the journey data and shows the fixture's window. Tests then build overlays in that window and
 * drive them by clicks, touches and invoked methods. Results are read back from QML properties,
 * signal spies and the calls the recording services collect. The window, the services and the
 * selected look are shared between tests, so the clean-up step removes the overlays and selects
 * the first look again. Panels slide and fade, which is why many checks wait for a position or an
 * opacity first.
 */
#include "CatalogueFixture.h"
#include "DesignMeasure.h"
#include "RecordingServices.h"
#include "RecordingTarget.h"
#include "SidebarFixture.h"
#include "data/DB.h"
#include "data/SharedData.h"
#include "data/models/ContentListModel.h"
#include "data/models/Filter.h"
#include "data/models/ListItem.h"
#include "data/models/Look.h"
#include "data/models/Plant.h"
#include "debug/Debugger.h"
#include "dragdrop/DragData.h"
#include "dragdrop/DragDropManager.h"
#include "editor/PlantDropItem.h"
#include "renderers/PlantItemRenderer.h"
#include "sidebars/EditorSidebar.h"
#include "sidebars/SidebarOverlay.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

// The QML module is linked in statically. Without this import nothing refers to the plugin class,
// and the engine could not load the module's types.
Q_IMPORT_QML_PLUGIN(VerdantaPlugin)

namespace {
// Six plants of one look whose filter bits pin down each rule; pictures are
// missing on purpose (the rows must still show).
CatalogueFixture lightLevels()
{
    CatalogueFixture f;
    // The sixth value sorts the list ahead of the name, and the seventh holds the filter bits:
    // Aloe's 5 is 1 + 4, Palm's 6 is 2 + 4, Cactus's 12 is 4 + 8. The last text feeds the
    // information popup. The expected lists in the tests below are worked out from these rows, so
    // a change here has to be carried over there.
    f.plants = {
            {1, "Fern", 1, 1, 0, 1, 2, "", "Likes shade", ""},
            {2, "Aloe", 1, 1, 0, 1, 5, "", "Keeps dry", "Water once a month."},
            {3, "Palm", 1, 1, 0, 3, 6, "", "Fans out", "Bright light, no sun."},
            {4, "Ivy", 1, 1, 0, 1, 4, "", "Trails", ""},
            {5, "Moss", 1, 1, 0, 1, 1, "", "Stays low", ""},
            {6, "Cactus", 1, 1, 0, 2, 12, "", "Spiny", "Full sun all day."},
    };
    // No plant belongs to the second look, which gives the empty-list test its case.
    f.looks = {{1, "Jungle", 1}, {2, "Empty", 2}};
    f.items = {{1, "Lamp"}, {2, "Armchair"}};
    // The ids are single bits, so one number on a plant can hold several light levels at once.
    f.filters = {{1, "Low light"}, {2, "Medium light"}, {4, "Bright indirect"}, {8, "Full sun"}};
    return f;
}

// Builds a look by hand instead of reading it from the database. Just the id and the name are set;
// the id decides which plants are listed, and the name ends up in the panel title.
QSharedPointer<Look> look(double id, const QString &name)
{
    auto l = QSharedPointer<Look>::create();
    l->setId(id);
    l->setName(name);
    return l;
}
} // namespace

// Qt Test runs initTestCase() once, then init() and cleanup() around each test function and each
// of its data rows. Members are destroyed in reverse order, so the fixture goes first, then the
// services, and the temporary directory with the database file last.
class TestSidebars : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Outlives the harness's engine.
    TestServices m_services;
    SidebarFixture m_fixture;
    // Guarded pointers, because a test may delete an overlay itself. The entry then turns null,
    // and the delete in cleanup() does nothing instead of freeing the item twice.
    QList<QPointer<QQuickItem>> m_made;
    // Registered with the application for its lifetime.
    QPointingDevice *m_screen = nullptr;

    SharedData *journey() { return &m_services.journey; }
    // Makes a closed overlay of the given type and hands it to cleanup() for deletion. The caller
    // may use the pointer until its test ends, but does not have to delete it.
    QQuickItem *overlay(const QString &type)
    {
        QQuickItem *made = m_fixture.makeOverlay(type);
        m_made << made;
        return made;
    }
    // Starts the opening and returns at once, while the panel is still sliding in. A test that
    // clicks or measures has to wait for the final opacity or panel position itself.
    QQuickItem *openPlants()
    {
        QQuickItem *plants = overlay(SidebarOverlay::TYPE_PLANTS);
        if (plants)
            QMetaObject::invokeMethod(plants, "open");
        return plants;
    }
    // Turns filter ids into row numbers, since the sidebar's chooseFilter takes a row. The result
    // follows the order of the ids, not of the filters, and an unknown id adds nothing. Callers
    // that take first() therefore need an id that exists.
    QList<int> filterRows(const QList<int> &ids)
    {
        QList<int> rows;
        const FilterList filters = journey()->filters();
        for (int id : ids) {
            for (int row = 0; row < filters.length(); ++row) {
                if (int(filters.at(row)->id()) == id)
                    rows << row;
            }
        }
        return rows;
    }

private slots:
    // If a check fails here, Qt Test skips all the tests, so none runs against a half-loaded
    // catalogue.
    void initTestCase()
    {
        // A fixed stage of 960 x 540 at 160 dpi keeps the scaled sizes the same on whatever
        // machine runs the test.
        Theme::setupStage(960, 540, 160, 160, QString());
        m_screen = QTest::createTouchDevice();
        const QString file = m_dir.filePath("catalogue.sqlite");
        QVERIFY(lightLevels().write(file));
        // The spy is connected before init() so that the signal cannot slip by. wait() reacts to a
        // signal that arrives while it is running, so this step counts on the database reporting
        // back through the event loop.
        QSignalSpy opened((&m_services.database), &DB::databaseSetupSuccess);
        (&m_services.database)->init(file);
        QVERIFY(opened.wait(5000));
        // The load reports through a callback. QTRY_VERIFY keeps the event loop turning until the
        // flag is set.
        bool ready = false;
        journey()->initialize([&] { ready = true; });
        QTRY_VERIFY(ready);
        QCOMPARE(journey()->filters().length(), 4);
        // Selected before the window is shown, and again by cleanup() after each test, so that
        // tests may assume the first look unless they choose another.
        journey()->setSelectedLook(look(1, "Jungle"));
        QVERIFY(m_fixture.show(m_services));
    }
    // Cleared before each data row as well, so a check on the recorded calls sees just those of
    // its own row.
    void init() { m_services.calls.clear(); }
    void cleanup()
    {
        // The overlays go before the look is set back, so that no list of the finished test has to
        // follow the change.
        for (const QPointer<QQuickItem> &made : std::as_const(m_made))
            delete made.data();
        m_made.clear();
        journey()->setSelectedLook(look(1, "Jungle"));
    }

    void panelsTitleAndInstruction_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<bool>("hasFilter");
        QTest::newRow("plants") << SidebarOverlay::TYPE_PLANTS << "LOOK: JUNGLE"
                                << "HOLD DOWN\nON A PLANT TO\nSELECT IT" << true;
        QTest::newRow("objects") << SidebarOverlay::TYPE_OBJECTS << "OBJECTS"
                                 << "HOLD DOWN\nON AN OBJECT TO\nSELECT IT" << false;
    }
    // The texts are read while the overlay is still closed, so they have to be in place before the
    // first opening. The filter button is checked twice: isVisible() also takes the parents into
    // account, so it is false for both types while closed, and only after opening does it tell
    // plants from objects.
    void panelsTitleAndInstruction()
    {
        QFETCH(QString, type);
        QFETCH(QString, title);
        QFETCH(QString, instruction);
        QFETCH(bool, hasFilter);
        QQuickItem *made = overlay(type);
        QVERIFY(made);
        QCOMPARE(SidebarFixture::named(made, "title")->property("text").toString(), title);
        QCOMPARE(SidebarFixture::named(made, "instructionText")->property("text").toString(), instruction);
        QCOMPARE(SidebarFixture::named(made, "filterButton")->isVisible(), false); // closed: nothing shows
        QMetaObject::invokeMethod(made, "open");
        QTRY_VERIFY(made->isVisible());
        QCOMPARE(SidebarFixture::named(made, "filterButton")->isVisible(), hasFilter);
    }

    void defaultLookTitlesAllPlants()
    {
        // Look::none() stands for no chosen look. The title then has no look name to show and
        // falls back to a fixed text.
        journey()->setSelectedLook(Look::none());
        QQuickItem *made = overlay(SidebarOverlay::TYPE_PLANTS);
        QCOMPARE(SidebarFixture::named(made, "title")->property("text").toString(), QStringLiteral("ALL PLANTS"));
    }

    // An empty result must not keep the overlay from opening or hide its instruction.
    void aLookWithoutPlantsShowsAnEmptyListAndTheInstruction()
    {
        journey()->setSelectedLook(look(2, "Empty"));
        QQuickItem *made = overlay(SidebarOverlay::TYPE_PLANTS);
        QVERIFY(made);
        QMetaObject::invokeMethod(made, "open");
        QTRY_VERIFY(made->isVisible());
        QCOMPARE(SidebarFixture::listView(made)->property("count").toInt(), 0);
        QVERIFY(SidebarFixture::named(made, "instructionText")->isVisible());
    }

    // Follows one full cycle. The signal, the toggle and the open state change during the call
    // itself and are checked without waiting, while position and opacity are animated and are
    // waited for.
    void openSlidesThePanelInAndCloseFadesAway()
    {
        QQuickItem *plants = overlay(SidebarOverlay::TYPE_PLANTS);
        QQuickItem *panelSlot = SidebarFixture::named(plants, "panel");
        QVERIFY(!plants->isVisible());
        // An x equal to the stage width puts the panel just outside the right edge, here at 960.
        QCOMPARE(panelSlot->x(), double(Theme::instance()->width()));
        QSignalSpy opened(plants, SIGNAL(overlayOpened()));
        QMetaObject::invokeMethod(plants, "open");
        QCOMPARE(opened.count(), 1);
        QVERIFY(SidebarFixture::panel(plants)->property("toggle").toBool());
        QTRY_COMPARE(plants->opacity(), 1.0);
        // At rest the panel's right edge meets the screen's: a panel 300 wide would stop at 960 -
        // 300 = 660.
        QTRY_COMPARE(panelSlot->x(), Theme::instance()->width() - panelSlot->width());
        m_fixture.grab("sidebars-fixture-open");

        QMetaObject::invokeMethod(plants, "close");
        QVERIFY(!SidebarFixture::panel(plants)->property("toggle").toBool());
        // It fades: still shown right after the close, then gone at no opacity.
        QVERIFY(plants->isVisible());
        QTRY_VERIFY(!plants->isVisible());
        QCOMPARE(plants->opacity(), 0.0);
    }

    void tapLeftOfThePanelClosesATapOnThePanelStaysOnIt()
    {
        QQuickItem *plants = openPlants();
        QQuickItem *panelSlot = SidebarFixture::named(plants, "panel");
        // Clicks are aimed at where an item is now, so the panel has to stand still first.
        QTRY_COMPARE(panelSlot->x(), Theme::instance()->width() - panelSlot->width());
        // Taken before the click and compared after it: a tap on the title must not fall through
        // to the photo underneath.
        const int photoTaps = m_fixture.root()->property("photoTaps").toInt();
        m_fixture.click(SidebarFixture::named(plants, "title"));
        QVERIFY(plants->property("isOpen").toBool());
        QCOMPARE(m_fixture.root()->property("photoTaps").toInt(), photoTaps);
        m_fixture.click(SidebarFixture::named(plants, "closeArea"));
        QVERIFY(!plants->property("isOpen").toBool());
    }

    // Each row gives the filters to choose in turn, the names then listed and the button's label.
    // A plant stays if its number contains the bit of the last choice: for 4 that is Aloe (5), Ivy
    // (4), Cactus (12) and Palm (6), while Fern (2) and Moss (1) drop out.
    void filterKeepsThePlantsWithAllItsBits_data()
    {
        QTest::addColumn<QList<int>>("filterIds");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("label");
        QTest::newRow("no filter: the whole look")
                << QList<int> {} << QStringList {"Aloe", "Fern", "Ivy", "Moss", "Cactus", "Palm"} << "LIGHT LEVEL";
        QTest::newRow("id 4 keeps exactly the plants holding 4")
                << QList<int> {4} << QStringList {"Aloe", "Ivy", "Cactus", "Palm"} << "BRIGHT INDIRECT";
        // Tells replacing from narrowing. Were 2 applied to what 4 had left, only Palm would
        // remain; Fern (2) must come back because the choice starts from the whole look again.
        QTest::newRow("4 then 2 filters the whole look again")
                << QList<int> {4, 2} << QStringList {"Fern", "Palm"} << "MEDIUM LIGHT";
        // Moss holds just bit 1, so it was gone under filter 4 and has to return here.
        QTest::newRow("4 then 1 brings back a plant 4 had taken away")
                << QList<int> {4, 1} << QStringList {"Aloe", "Moss"} << "LOW LIGHT";
        QTest::newRow("8: only the full-sun plant") << QList<int> {8} << QStringList {"Cactus"} << "FULL SUN";
        // 0 stands for the picker's "All plants".
        QTest::newRow("8 then all plants: the whole look again")
                << QList<int> {8, 0} << QStringList {"Aloe", "Fern", "Ivy", "Moss", "Cactus", "Palm"} << "LIGHT LEVEL";
        QTest::newRow("all plants, then 1 still filters")
                << QList<int> {0, 1} << QStringList {"Aloe", "Moss"} << "LOW LIGHT";
    }
    void filterKeepsThePlantsWithAllItsBits()
    {
        QFETCH(QList<int>, filterIds);
        QFETCH(QStringList, shown);
        QFETCH(QString, label);
        QQuickItem *plants = openPlants();
        QQuickItem *sidebar = SidebarFixture::panel(plants);
        QStringList names;
        // Applies the choices one after another without waiting between them and notes the name of
        // each. Only the list after the last choice is compared.
        for (int id : filterIds) {
            if (id == 0) {
                QMetaObject::invokeMethod(sidebar, "showAllPlants");
                names << QStringLiteral("All plants");
                continue;
            }
            const int row = filterRows({id}).first();
            QMetaObject::invokeMethod(sidebar, "chooseFilter", Q_ARG(int, row));
            names << journey()->filters().at(row)->name();
        }
        QQuickItem *list = SidebarFixture::listView(plants);
        // Rows come in the catalogue's order, by size then name.
        QTRY_COMPARE(SidebarFixture::names(list), shown);
        QCOMPARE(sidebar->property("filterLabel").toString(), label);
        QStringList reported;
        for (const QString &name : std::as_const(names))
            reported << "event:Style My Space|Click|Style, Add Plant, Filter by " + name;
        // Comparing the whole list checks the order and the number of reports too. In the row
        // without a filter it must be empty, so opening the panel may not report a choice.
        QCOMPARE(m_services.calls.filter("Filter by"), reported);
    }

    // Goes through the callout by mouse: a choice, a press outside, then the way back to the whole
    // look. After each click it waits for the callout to have opened or gone, because both take
    // time.
    void filterCalloutChoosesAndCloses()
    {
        QQuickItem *plants = openPlants();
        QQuickItem *button = SidebarFixture::named(plants, "filterButton");
        QTRY_COMPARE(SidebarFixture::named(plants, "panel")->x(), Theme::instance()->width() - EditorSidebar::WIDTH());
        m_fixture.click(button);
        QObject *callout = plants->findChild<QObject *>("filterCallout");
        QVERIFY(callout);
        QTRY_VERIFY(callout->property("opened").toBool());
        // The entries of an open popup are shown in the window's overlay layer, not below the
        // sidebar, so the search starts at the window's content item. The number in the name is a
        // position counted from 0, not a filter id: entry 3 is the filter with id 8.
        QQuickItem *fullSun = SidebarFixture::named(m_fixture.root()->window()->contentItem(), "filter-3");
        QVERIFY(fullSun);
        // The callout stays on the screen and below its button.
        const QRectF box = fullSun->mapRectToScene(fullSun->boundingRect());
        QVERIFY(box.top() > button->mapToScene(QPointF(0, button->height())).y());
        QVERIFY(box.right() <= Theme::instance()->width());
        m_fixture.grab("sidebars-fixture-callout");
        m_fixture.click(fullSun);
        QTRY_VERIFY(!callout->property("visible").toBool());
        QTRY_COMPARE(SidebarFixture::names(SidebarFixture::listView(plants)), QStringList {"Cactus"});
        QCOMPARE(button->property("shownLabel").toString(), QStringLiteral("FULL SUN"));

        // A press outside closes it without a choice.
        m_fixture.click(button);
        QTRY_VERIFY(callout->property("opened").toBool());
        // The point lies in the top left corner, away from the callout and the panel. The press
        // may close the callout but not the sidebar, as the filter button is clicked again right
        // after.
        QTest::mouseClick(m_fixture.view(), Qt::LeftButton, {}, QPoint(10, 10));
        QTRY_VERIFY(!callout->property("visible").toBool());
        QCOMPARE(button->property("shownLabel").toString(), QStringLiteral("FULL SUN"));

        // "All plants", the first entry, brings the whole look back.
        m_fixture.click(button);
        QTRY_VERIFY(callout->property("opened").toBool());
        QQuickItem *all = SidebarFixture::named(m_fixture.root()->window()->contentItem(), "filter-all");
        QVERIFY(all);
        QCOMPARE(all->property("label").toString(), QStringLiteral("ALL PLANTS"));
        const QRectF allBox = all->mapRectToScene(all->boundingRect());
        // The entry for the whole look sits above the others. One unit of slack allows for
        // rounding, and the box measured at the first opening still holds because the callout
        // opens at the same place.
        QVERIFY(allBox.bottom() <= box.top() + 1);
        QVERIFY(allBox.top() > button->mapToScene(QPointF(0, button->height())).y());
        m_fixture.click(all);
        QTRY_VERIFY(!callout->property("visible").toBool());
        QTRY_COMPARE(SidebarFixture::names(SidebarFixture::listView(plants)),
                     (QStringList {"Aloe", "Fern", "Ivy", "Moss", "Cactus", "Palm"}));
        QCOMPARE(button->property("shownLabel").toString(), QStringLiteral("LIGHT LEVEL"));
        QVERIFY(m_services.calls.contains("event:Style My Space|Click|Style, Add Plant, Filter by All plants"));
    }

    void filterButtonFitsThePanel()
    {
        QQuickItem *plants = openPlants();
        QQuickItem *button = SidebarFixture::named(plants, "filterButton");
        QQuickItem *panel = SidebarFixture::named(plants, "panel");
        QTRY_COMPARE(panel->x(), Theme::instance()->width() - panel->width());
        // 448 points wide by design, narrowed where the panel inside its
        // 60-unit paddings is narrower; never across the paddings.
        const qreal padding = Theme::scale(60);
        // Mapped into the panel's own coordinates, so the comparison does not depend on where the
        // panel stands. Half a unit either way absorbs rounding.
        const QRectF shown = button->mapRectToItem(panel, QRectF(0, 0, button->width(), button->height()));
        QVERIFY2(shown.left() >= padding - 0.5 && shown.right() <= panel->width() - padding + 0.5,
                 qPrintable(QStringLiteral("%1 to %2 in a panel %3 wide")
                                    .arg(shown.left())
                                    .arg(shown.right())
                                    .arg(panel->width())));
        // For example, a panel 400 wide with paddings of 30 leaves 340, which wins over 448; one
        // 600 wide leaves 540, and the button stays at 448.
        QCOMPARE(button->width(), std::min(448.0, panel->width() - 2 * padding));
    }

    // Fern has a short description but an empty popup text, so its row shows that the popup text
    // alone decides about the button.
    void informationButtonOnlyWhereThePlantHasADescription_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("hasButton");
        QTest::newRow("plant with a popup text") << SidebarOverlay::TYPE_PLANTS << "Aloe" << true;
        QTest::newRow("another plant with one") << SidebarOverlay::TYPE_PLANTS << "Cactus" << true;
        QTest::newRow("plant with an empty popup text") << SidebarOverlay::TYPE_PLANTS << "Fern" << false;
        QTest::newRow("object") << SidebarOverlay::TYPE_OBJECTS << "Lamp" << false;
    }
    void informationButtonOnlyWhereThePlantHasADescription()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(bool, hasButton);
        QQuickItem *made = overlay(type);
        QMetaObject::invokeMethod(made, "open");
        QQuickItem *row = nullptr;
        // Rows are made some time after the overlay opens, so the lookup is repeated until the row
        // is there. The assignment inside the check keeps the row that was found.
        QTRY_VERIFY((row = SidebarFixture::row(SidebarFixture::listView(made), name)));
        auto *accessory = row->property("accessory").value<QQuickItem *>();
        // The row's property and the item found inside the row have to agree: both present or both
        // missing.
        QCOMPARE(accessory != nullptr, hasButton);
        QCOMPARE(SidebarFixture::named(row, "infoButton") != nullptr, hasButton);
        if (hasButton) {
            // A long caption wraps short of the "i", with the gap it keeps from the picture.
            QQuickItem *caption = SidebarFixture::named(row, "caption");
            const qreal captionRight = caption->mapToScene(QPointF(caption->width(), 0)).x();
            // The button's touch area is larger than its picture, by half of hitMargin on each
            // side. Adding that half to the left edge gives the edge of the visible picture; with
            // a margin of 20, it lies 10 further right.
            const qreal margin = accessory->property("hitMargin").toReal() / 2;
            const qreal pictureLeft = accessory->mapToScene(QPointF(margin, 0)).x();
            DesignMeasure m;
            m.atLeast(QStringLiteral("caption to the information picture"), pictureLeft - captionRight, 28);
            QVERIFY2(m.misses.isEmpty(), qPrintable(m.misses.join("\n")));
        }
    }

    void informationButtonOpensTheDescription()
    {
        QQuickItem *plants = openPlants();
        QQuickItem *list = SidebarFixture::listView(plants);
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = SidebarFixture::row(list, "Aloe")));
        QTRY_COMPARE(plants->opacity(), 1.0);
        // Connected to the row before the click, to catch the texts that the row hands on.
        QSignalSpy asked(row, SIGNAL(infoRequested(QString, QString, QUrl)));
        m_fixture.click(row->property("accessory").value<QQuickItem *>());
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.first().at(0).toString(), QStringLiteral("Aloe"));
        QCOMPARE(asked.first().at(1).toString(), QStringLiteral("Water once a month."));
        QVERIFY(m_services.calls.contains("event:Style My Space|Click|Style, Add Plant Aloe, click info"));
        QObject *popup = nullptr;
        // A Qt Quick popup is an object but not an item, so it is found among the row's object
        // children and not among its child items. The class is private to Qt, hence the check by
        // class name.
        for (QObject *child : row->children()) {
            if (child->inherits("QQuickPopup"))
                popup = child;
        }
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("opened").toBool());
        QCOMPARE(popup->findChild<QQuickItem *>("title")->property("text").toString(), QStringLiteral("ALOE"));
        QCOMPARE(popup->findChild<QQuickItem *>("description")->property("text").toString(),
                 QStringLiteral("Water once a month."));
        // invokeMethod matches arguments by type, and an untyped parameter of a QML function is a
        // QVariant, so the value is passed as one.
        QMetaObject::invokeMethod(popup, "dismiss", Q_ARG(QVariant, true));
    }

    // The buttons sit in a cache that the lists share. Filtering must reuse a button, and the end
    // of any list empties the cache, even while another list is open and showing one of them.
    void eachPlantGetsItsButtonOnceUntilAListGoes()
    {
        QQuickItem *plants = openPlants();
        QQuickItem *list = SidebarFixture::listView(plants);
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = SidebarFixture::row(list, "Aloe")));
        // A guarded pointer, so that the later checks notice if the button was deleted.
        QPointer<QQuickItem> button = row->property("accessory").value<QQuickItem *>();
        QVERIFY(button);
        // A filter makes every row anew; the plant keeps its button.
        QMetaObject::invokeMethod(SidebarFixture::panel(plants), "chooseFilter", Q_ARG(int, filterRows({1}).first()));
        QTRY_COMPARE(SidebarFixture::names(list), (QStringList {"Aloe", "Moss"}));
        QCOMPARE(SidebarFixture::row(list, "Aloe")->property("accessory").value<QQuickItem *>(), button.data());
        QVERIFY(PlantItemRenderer::cachedAccessoryCount() > 0);

        QQuickItem *objects = overlay(SidebarOverlay::TYPE_OBJECTS);
        // Deleted here and not in cleanup(), because the end of the list is the event under test.
        // The plant list stays open.
        delete objects;
        QCOMPARE(PlantItemRenderer::cachedAccessoryCount(), 0);
        // The row that shows the button still has it.
        QVERIFY(button);
        QCOMPARE(SidebarFixture::row(list, "Aloe")->property("accessory").value<QQuickItem *>(), button.data());
    }

    void missingPictureLeavesAnEmptyBoxAndAWarning()
    {
        // Connected before the overlay opens, since the warning is written while the rows load
        // their pictures.
        QSignalSpy lines(Debugger::notifier(), &Debugger::lineAdded);
        QQuickItem *plants = openPlants();
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = SidebarFixture::row(SidebarFixture::listView(plants), "Moss")));
        QQuickItem *picture = SidebarFixture::named(row, "picture");
        QTRY_COMPARE(picture->property("status").toInt(), 3); // Image.Error
        // The box keeps its design size although nothing was loaded, so rows with and without a
        // picture line up.
        QCOMPARE(picture->width(), double(Theme::scale(137)));
        QVERIFY(row->height() > picture->height());
        bool warned = false;
        for (const QList<QVariant> &line : std::as_const(lines))
            warned = warned || line.first().toString().contains("[Assets] Picture not found:");
        QVERIFY(warned);
    }

    // The padding follows the counter mode and not the count: a count of 0 has no text but still
    // keeps 54, so its caption stays in line with the counted rows.
    void counterShowsTheCountWithAnX_data()
    {
        QTest::addColumn<double>("count");
        QTest::addColumn<bool>("showCounter");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("leftPadding");
        QTest::newRow("placed three times") << 3.0 << true << "3x" << 54;
        QTest::newRow("placed once") << 1.0 << true << "1x" << 54;
        QTest::newRow("count 0 shows nothing") << 0.0 << true << "" << 54;
        QTest::newRow("without counter mode") << 3.0 << false << "" << 0;
    }
    void counterShowsTheCountWithAnX()
    {
        QFETCH(double, count);
        QFETCH(bool, showCounter);
        QFETCH(QString, text);
        QFETCH(int, leftPadding);
        auto plant = QSharedPointer<Plant>::create();
        plant->setName("Fern");
        plant->setCount(count);
        // Tested without a window or a list. The row gets a plain pointer to the plant, which is
        // declared before it and so is destroyed after it.
        PlantItemRenderer row;
        row.setEntry(plant.data());
        row.setShowCounter(showCounter);
        QCOMPARE(row.counterText(), text);
        QCOMPARE(row.leftPadding(), leftPadding);
        // Objects never count.
        row.setEntry(nullptr);
        QCOMPARE(row.counterText(), QString());
    }

    // The result list uses the same kind of row in counter mode, but a press on it must not arm
    // the long press that starts a drag.
    void resultListCountsAndNeverDrags()
    {
        QQuickItem *result = m_fixture.root()->property("resultList").value<QQuickItem *>();
        ContentListModel saved(Plant::staticMetaObject);
        PlantList placed = journey()->selectedPlants();
        const auto fern = placed.where("name", "Fern").at(0);
        fern->setCount(3);
        saved.setRecords({fern});
        result->setProperty("plants", QVariant::fromValue(&saved));
        result->setVisible(true);
        QQuickItem *list = SidebarFixture::named(result, "plantsListView");
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = SidebarFixture::row(list, "Fern")));
        QCOMPARE(SidebarFixture::named(row, "counter")->property("text").toString(), QStringLiteral("3x"));
        QVERIFY(!SidebarFixture::named(row, "delimiter")->isVisible());
        QSignalSpy longPressed(row, SIGNAL(longPressed()));
        QTest::mousePress(m_fixture.view(), Qt::LeftButton, {}, m_fixture.centre(row));
        QVERIFY(!row->property("longPressArmed").toBool());
        QTest::mouseRelease(m_fixture.view(), Qt::LeftButton, {}, m_fixture.centre(row));
        fern->setCount(2);
        // Read without waiting: a changed count has to reach the shown text within the setCount()
        // call, without a new row.
        QCOMPARE(SidebarFixture::named(row, "counter")->property("text").toString(), QStringLiteral("2x"));
        result->setVisible(false);
        // The model lives in this function, so the list has to let go of it before the function
        // returns.
        result->setProperty("plants", QVariant());
    }

    void longPressAfterTwoTenthsClosesTheOverlay_data()
    {
        QTest::addColumn<bool>("byTouch");
        QTest::newRow("finger") << true;
        QTest::newRow("mouse, as one finger") << false;
    }
    // Follows a drag from the press to a release without a target, once by touch and once by
    // mouse, with the same expectations for both.
    void longPressAfterTwoTenthsClosesTheOverlay()
    {
        QFETCH(bool, byTouch);
        QQuickItem *plants = openPlants();
        QTRY_COMPARE(plants->opacity(), 1.0);
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = SidebarFixture::row(SidebarFixture::listView(plants), "Aloe")));
        DragDropManager *manager = &m_services.dragDrop;
        QSignalSpy longPressed(row, SIGNAL(longPressed()));
        QSignalSpy dragStarted(plants, SIGNAL(dragStarted()));
        const QPoint at = m_fixture.centre(row);
        // Started just before the press, so that it covers the whole time the row is held.
        QElapsedTimer held;
        held.start();
        if (byTouch)
            QTest::touchEvent(m_fixture.view(), m_screen).press(1, at);
        else
            QTest::mousePress(m_fixture.view(), Qt::LeftButton, {}, at);
        // Directly after the press the row is armed, but nothing else may have happened yet: no
        // signal, no drag, and the overlay still open.
        QVERIFY(row->property("longPressArmed").toBool());
        QCOMPARE(longPressed.count(), 0);
        QVERIFY(plants->property("isOpen").toBool());
        QVERIFY(!manager->isDragging());
        QTRY_COMPARE(longPressed.count(), 1);
        QVERIFY2(held.elapsed() >= PlantItemRenderer::LONG_PRESS_MS, qPrintable(QString::number(held.elapsed())));
        QVERIFY(manager->isDragging());
        QCOMPARE(manager->dragSource(), row);
        // It carries a new placed item for the row's entry, with the entry's picture.
        auto *dragged = qobject_cast<PlantDropItem *>(manager->dragData()->objectForFormat("dragPlan"));
        QVERIFY(dragged);
        QCOMPARE(dragged->plantObject(), row->property("entry").value<QObject *>());
        QCOMPARE(dragged->source(), qobject_cast<ListItem *>(row->property("entry").value<QObject *>())->file());
        QVERIFY(!dragged->isActive());
        QCOMPARE(dragStarted.count(), 1);
        QVERIFY(!plants->property("isOpen").toBool());

        // The avatar: half transparent, twice the picture box, centred under the finger.
        QPointer<QQuickItem> avatar = manager->avatar();
        QVERIFY(avatar);
        QCOMPARE(avatar->opacity(), 0.5);
        QCOMPARE(avatar->size(), QSizeF(2 * Theme::scale(137), 2 * Theme::scale(172)));
        // Both points are in window coordinates. Rounding to whole pixels takes out the fractions
        // left by halving the size.
        QCOMPARE(avatar->mapToScene(QPointF(avatar->width() / 2, avatar->height() / 2)).toPoint(), at);
        QTRY_VERIFY(!plants->isVisible());

        // Released where it started: no target, nothing dropped.
        QSignalSpy completed(manager, &DragDropManager::dragCompleted);
        if (byTouch)
            QTest::touchEvent(m_fixture.view(), m_screen).release(1, at);
        else
            QTest::mouseRelease(m_fixture.view(), Qt::LeftButton, {}, at);
        QTRY_COMPARE(completed.count(), 1);
        // The second argument tells whether a target took the drop.
        QCOMPARE(completed.first().at(1).toBool(), false);
        QVERIFY(!manager->isDragging());
        QTRY_VERIFY(avatar.isNull());
    }

    // The same gesture carried through to a drop. The target fills the left half of the stage,
    // clear of the place where the pressed row lies in the panel.
    void heldRowDragsItsEntryOntoThePhoto()
    {
        // Declared before the target that writes into it, so it is still there when the target is
        // destroyed.
        DragLog log;
        RecordingTarget photo(QStringLiteral("photo"), &log, m_fixture.root());
        photo.setSize(QSizeF(Theme::instance()->width() / 2.0, Theme::instance()->height()));
        QQuickItem *plants = openPlants();
        QTRY_COMPARE(plants->opacity(), 1.0);
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = SidebarFixture::row(SidebarFixture::listView(plants), "Aloe")));
        QObject *aloe = row->property("entry").value<QObject *>();
        DragDropManager *manager = &m_services.dragDrop;
        QSignalSpy completed(manager, &DragDropManager::dragCompleted);
        QPoint at = m_fixture.centre(row);
        // A touch sequence is sent when the temporary object goes at the end of the statement. The
        // same point id, 1, ties the later moves and the release to this press.
        QTest::touchEvent(m_fixture.view(), m_screen).press(1, at);
        QTRY_VERIFY(manager->isDragging());
        // Found under the finger once the overlay has gone.
        QTRY_VERIFY(!plants->isVisible());
        // The middle of the left half, which is (240, 270) on the 960 x 540 stage.
        const QPoint onPhoto(Theme::instance()->width() / 4, Theme::instance()->height() / 2);
        // Moves in five equal parts, as a finger would, instead of one jump. The last step lands
        // exactly on the goal.
        for (int step = 1; step <= 5; ++step)
            QTest::touchEvent(m_fixture.view(), m_screen).move(1, at + (onPhoto - at) * step / 5);
        QTRY_VERIFY(log.lines.contains("photo:dragEnter"));
        QCOMPARE(qobject_cast<PlantDropItem *>(manager->dragData()->objectForFormat("dragPlan"))->plantObject(), aloe);
        QTest::touchEvent(m_fixture.view(), m_screen).release(1, onPhoto);
        QTRY_COMPARE(completed.count(), 1);
        QVERIFY(completed.first().at(1).toBool());
        QCOMPARE(log.lines.last(), QStringLiteral("photo:dragDrop"));
        QCOMPARE(log.positions.last().toPoint(), onPhoto);
    }

    void pressThatScrollsIsNoLongPress()
    {
        QQuickItem *plants = openPlants();
        QTRY_COMPARE(plants->opacity(), 1.0);
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = SidebarFixture::row(SidebarFixture::listView(plants), "Fern")));
        QSignalSpy longPressed(row, SIGNAL(longPressed()));
        QPoint at = m_fixture.centre(row);
        QTest::touchEvent(m_fixture.view(), m_screen).press(1, at);
        QVERIFY(row->property("longPressArmed").toBool());
        // Goes up by 12 pixels four times, 48 in all, which is enough for the list to take the
        // touch as scrolling.
        for (int step = 0; step < 4; ++step) {
            at -= QPoint(0, 12);
            QTest::touchEvent(m_fixture.view(), m_screen).move(1, at);
        }
        // Moves reach the row with the next frame, well before the 0.2 s are up.
        QTRY_VERIFY(!row->property("longPressArmed").toBool());
        QCOMPARE(longPressed.count(), 0);
        QTest::touchEvent(m_fixture.view(), m_screen).release(1, at);
        QVERIFY(plants->property("isOpen").toBool());
    }
};

// Supplies main() with an application object and runs the class. The include after it brings in
// the meta-object code that Q_OBJECT needs when a class is declared in a source file.
QTEST_MAIN(TestSidebars)
#include "tst_sidebars.moc"
