/*
 * Drives one SharedData against a catalogue file opened through DB and checks the journey state it
 * holds: settings, offered plants and objects, placed items, the user's photo and the plant counts
 * per space. One DB and one SharedData serve the whole run, so init() resets the state and waits
 * for the reload this starts before each test. Answers from the database arrive through the event
 * loop, so tests wait on a signal, a callback or settled() before they compare. A test that opens
 * another catalogue opens the standard one again as its last step, because the tests after it
 * count on its rows.
 */
#include "CatalogueFixture.h"

#include "controllers/AlertPopup.h"
#include "data/DB.h"
#include "data/SharedData.h"
#include "data/models/Filter.h"
#include "data/models/Item.h"
#include "data/models/Plant.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {
// A model made by hand, with only its id and name set, for placing items without a query.
QSharedPointer<Plant> plant(double id, const QString &name)
{
    auto p = QSharedPointer<Plant>::create();
    p->setId(id);
    p->setName(name);
    return p;
}

QSharedPointer<Item> object(double id, const QString &name)
{
    auto i = QSharedPointer<Item>::create();
    i->setId(id);
    i->setName(name);
    return i;
}

// Sends a query of its own and runs the event loop until the answer comes, since queued answers
// are delivered only while events are processed. Gives false when nothing has come after five
// seconds.
bool settled(DB *db, SharedData *data)
{
    // Every reload is queued behind the ones before it; one more round trip drains them.
    bool done = false;
    db->getFilters([&](const QString &, const FilterList &) { done = true; });
    return QTest::qWaitFor([&] { return done; }, 5000) && data;
}
} // namespace

class TestSharedData : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // The order of these members matters: the DB takes the address of the alerts and the
    // SharedData that of the DB. Members are built from top to bottom and destroyed in reverse, so
    // each one outlives its user.
    AlertPopup m_alerts;
    DB m_db {&m_alerts};
    SharedData m_journey {&m_db};
    SharedData *m_data = &m_journey;

    // Writes the fixture into the temporary folder and points the shared DB at that file. A
    // different name keeps a special catalogue apart from the standard file.
    bool openCatalogue(const CatalogueFixture &fixture, const QString &name = QStringLiteral("catalogue.sqlite"))
    {
        const QString file = m_dir.filePath(name);
        if (!fixture.write(file))
            return false;
        // wait() counts only signals that arrive while it runs, so this relies on init() reporting
        // success from the event loop, after it has returned.
        QSignalSpy success((&m_db), &DB::databaseSetupSuccess);
        (&m_db)->init(file);
        return success.wait(5000);
    }

    // Keeps the order of the offered list, so the comparisons below check the order of the plants
    // as well as which ones are there.
    QStringList offeredPlants() const
    {
        QStringList names;
        for (const auto &p : m_data->selectedPlants())
            names << p->name();
        return names;
    }

private slots:
    // When this fails, Qt Test runs none of the test functions, as they would have no catalogue to
    // read.
    void initTestCase() { QVERIFY(openCatalogue(CatalogueFixture::standard())); }

    void init()
    {
        m_data->resetData();
        // Without this wait, the reload started by the reset could finish inside the test and set
        // off its signal spies or replace its plant list.
        QVERIFY(settled(&m_db, m_data));
    }

    // init() has just run, so these are the values a reset leaves behind, not only those of a new
    // object.
    void startsWithTheJourneyDefaults()
    {
        QCOMPARE(m_data->space(), 0);
        QCOMPARE(m_data->roomSize(), 20.0);
        QCOMPARE(m_data->totalPlantsCount(), 0.0);
        QCOMPARE(m_data->selectedJourney(), QStringLiteral("Style"));
        QVERIFY(!m_data->selectedAngle());
        QCOMPARE(m_data->diffPlantsCounter(), 0.0);
    }

    void initializeLoadsAllPlantsThenFiltersAndCallsBackOnce()
    {
        // A look other than the default gives initialize() something to clear. The id must be 0 as
        // soon as the call returns, before any answer has come.
        m_data->setSelectedLook(QSharedPointer<Look>::create());
        m_data->selectedLook()->setId(4);
        int calls = 0;
        bool returned = false;
        bool insideCall = false;
        m_data->initialize([&] {
            // True only if the callback runs before initialize() has returned, because returned is
            // set on the line after the call. Callers may then rely on their own code after the
            // call running first.
            insideCall = !returned;
            ++calls;
        });
        returned = true;
        QCOMPARE(m_data->selectedLook()->id(), 0.0);
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 5000);
        QVERIFY(!insideCall);
        QCOMPARE(offeredPlants(), (QStringList {"Aloe", "Basil", "Cactus", "Fern", "Palm"})); // flat photo, both spaces
        QCOMPARE(m_data->filters().length(), 3);
        QCOMPARE(m_data->filtersModel()->count(), 3);
        // Drains what is still queued, so that a second callback would show up in the count that
        // follows.
        QVERIFY(settled(&m_db, m_data));
        QCOMPARE(calls, 1);
    }

    void initializeStillCallsBackWhenTheFiltersFail()
    {
        CatalogueFixture broken = CatalogueFixture::standard();
        const QString file = m_dir.filePath("no-filters.sqlite");
        QVERIFY(broken.write(file));
        // The database has to open with its filters table in place. The table is dropped
        // afterwards, so the setup succeeds and just the later query for filters fails.
        QSignalSpy success((&m_db), &DB::databaseSetupSuccess);
        (&m_db)->init(file);
        QVERIFY(success.wait(5000));
        QVERIFY(CatalogueFixture::exec(file, "DROP TABLE filters"));

        bool called = false;
        m_data->initialize([&] { called = true; });
        QTRY_VERIFY_WITH_TIMEOUT(called, 5000);
        QCOMPARE(m_data->filters().length(), 0);
        // The failure stays with the filters: all five plants are still loaded and the callback
        // still comes.
        QCOMPARE(m_data->selectedPlants().length(), 5);
        QVERIFY(openCatalogue(CatalogueFixture::standard()));
    }

    // The flag decides only about the three shortcut values, which is why they are compared with
    // its negation: true expects false, and false expects them still set. All the other
    // expectations are the same for both rows.
    void fullResetRestoresTheJourney_data()
    {
        QTest::addColumn<bool>("resetShortcuts");
        QTest::newRow("full reset clears the journey flags") << true;
        QTest::newRow("reset without shortcuts keeps them") << false;
    }
    void fullResetRestoresTheJourney()
    {
        QFETCH(bool, resetShortcuts);
        // Each value is moved away from its default first, or a reset that skipped it would go
        // unnoticed.
        m_data->setSpace(2);
        m_data->setRoomSize(64);
        m_data->setTotalPlantsCount(5);
        m_data->setDiffPlantsCounter(2);
        // The columns agree with the totals set above: 3 small and 2 large make 5 plants in 2
        // columns.
        m_data->setPlantCount("small", 3);
        m_data->setPlantCount("large", 2);
        m_data->setSelectedJourney("Rate");
        auto look = QSharedPointer<Look>::create();
        look->setId(4);
        m_data->setSelectedLook(look);
        m_data->setSelectedAngle(true);
        m_data->setListDownloaded(true);
        m_data->setBrightness(0.4);
        m_data->cacheUserPhoto(QImage(4, 4, QImage::Format_RGB32));
        m_data->addListItem(1, 2, 1, plant(1, "Fern"));
        m_data->addListItem(3, 4, 1, object(1, "Lamp"));
        m_data->setChooseSpaceShortcut(true);
        m_data->setChooseSpaceShortcutTemplate(true);
        m_data->setLookAndFeelShortcut(true);
        m_data->loadPlants();
        QVERIFY(settled(&m_db, m_data));
        // Space 2, look 4 and the angle narrow the five plants to two, so the reload after the
        // reset gives a visibly different list.
        QCOMPARE(offeredPlants(), (QStringList {"Aloe", "Basil"}));

        // Made after the narrowed list has settled, so the signal it waits for below can only come
        // from the reset's own reload.
        QSignalSpy reloaded(m_data, &SharedData::selectedPlantsChanged);
        m_data->resetData(resetShortcuts);
        QCOMPARE(m_data->space(), 0);
        QCOMPARE(m_data->roomSize(), 20.0);
        QCOMPARE(m_data->totalPlantsCount(), 0.0);
        QCOMPARE(m_data->diffPlantsCounter(), 0.0);
        // The column counts go with the total they add up to.
        QCOMPARE(m_data->plantCounts(), QVariantMap());
        QCOMPARE(m_data->plantCount("small"), 0.0);
        QCOMPARE(m_data->selectedJourney(), QStringLiteral("Style"));
        QCOMPARE(m_data->selectedLook()->id(), 0.0);
        QVERIFY(!m_data->selectedAngle());
        QVERIFY(!m_data->isListDownloaded());
        QVERIFY(!m_data->hasUserPhoto());
        QVERIFY(m_data->getUserPhoto().isNull());
        QCOMPARE(m_data->countAddedItems(), 0);
        QCOMPARE(m_data->brightness(), 0.4); // brightness outlives the journey
        QCOMPARE(m_data->chooseSpaceShortcut(), !resetShortcuts);
        QCOMPARE(m_data->chooseSpaceShortcutTemplate(), !resetShortcuts);
        QCOMPARE(m_data->lookAndFeelShortcut(), !resetShortcuts);

        // The offered plants stay until the reload completes: all plants, no look, flat photo.
        QCOMPARE(offeredPlants(), (QStringList {"Aloe", "Basil"}));
        QVERIFY(reloaded.wait(5000));
        QCOMPARE(offeredPlants(), (QStringList {"Aloe", "Basil", "Cactus", "Fern", "Palm"}));
        m_data->resetData();
        // A reset leaves the brightness alone, so it has to be put back by hand for the tests that
        // follow.
        m_data->setBrightness(0);
    }

    // The space is 0 after the reset, so the first call is a change and the second is not: one
    // signal for two calls. Setting the look that is already held gives no signal at all.
    void accessorsStoreOnlyChanges()
    {
        QSignalSpy space(m_data, &SharedData::spaceChanged);
        QSignalSpy look(m_data, &SharedData::selectedLookChanged);
        m_data->setSpace(1);
        m_data->setSpace(1);
        QCOMPARE(space.size(), 1);
        const QSharedPointer<Look> current = m_data->selectedLook();
        m_data->setSelectedLook(current);
        QCOMPARE(look.size(), 0);
    }

    void loadObjectsFollowsTheAngle()
    {
        QSignalSpy loaded(m_data, &SharedData::selectedObjectsChanged);
        bool called = false;
        m_data->setSelectedAngle(true);
        // The callback must have run by the time the wait for the signal returns, as called is
        // checked without waiting further.
        m_data->loadObjects([&] { called = true; });
        QVERIFY(loaded.wait(5000));
        QVERIFY(called);
        QCOMPARE(m_data->selectedObjects().length(), 3);
        QCOMPARE(m_data->selectedObjectsModel()->count(), 3);
        m_data->setSelectedAngle(false);
        // The callback may be left out. With the angle off the same catalogue gives two objects
        // instead of three.
        m_data->loadObjects();
        QVERIFY(loaded.wait(5000));
        QCOMPARE(m_data->selectedObjects().length(), 2);
    }

    // Two loads are under way at once, for space 1 and then for space 2. The list must end up as
    // the one for space 2, which lacks Fern; an earlier answer must not replace it.
    void theLastReloadToCompleteWins()
    {
        m_data->setSpace(1);
        m_data->loadPlants();
        m_data->setSpace(2);
        m_data->loadPlants();
        QVERIFY(settled(&m_db, m_data));
        QCOMPARE(offeredPlants(), (QStringList {"Aloe", "Basil", "Cactus", "Palm"}));
    }

    // Placed in the order A, B, Lamp, A, this gives A with 2 copies and B with 1. The lamp is
    // among the 4 added items but is neither a saved nor a unique plant.
    void savedPlantsCountCopiesInOrderOfFirstPlacement()
    {
        const auto a = plant(1, "A");
        const auto b = plant(2, "B");
        a->setCount(7); // left over from an earlier call: recomputed from scratch
        m_data->addListItem(0, 0, 1, a);
        m_data->addListItem(0, 0, 1, b);
        m_data->addListItem(0, 0, 1, object(1, "Lamp"));
        m_data->addListItem(0, 0, 1, a);
        const PlantList saved = m_data->getSavedPlants();
        QCOMPARE(saved.length(), 2);
        // Compares pointers: the list hands back the very model that was placed, and the count is
        // written into it. That is why a leftover count must be overwritten; adding to the 7 would
        // give 9.
        QVERIFY(saved[0] == a);
        QCOMPARE(saved[0]->count(), 2.0);
        QVERIFY(saved[1] == b);
        QCOMPARE(saved[1]->count(), 1.0);
        QCOMPARE(m_data->countUniquePlants(), 2);
        QCOMPARE(m_data->countAddedItems(), 4);
        QCOMPARE(m_data->getSavedPlants()[0]->count(), 2.0); // a second call gives the same counts
    }

    // Were plants told apart by pointer, this would give two plants with one copy each instead of
    // one with two.
    void distinctByIdNotByObject()
    {
        // Two models of one catalogue row (from two queries) are one plant.
        m_data->addListItem(0, 0, 1, plant(3, "Fern"));
        m_data->addListItem(0, 0, 1, plant(3, "Fern"));
        QCOMPARE(m_data->countUniquePlants(), 1);
        QCOMPARE(m_data->getSavedPlants()[0]->count(), 2.0);
    }

    // The rows fit one rule: distinct placed plants and counted columns are added up, and the
    // plants are the same while the sum is at most 1. One placed plant and one column make 2, so
    // the answer is false; three copies of one plant make 1, so it is true.
    void arePlantsSame_data()
    {
        QTest::addColumn<QStringList>("placed");
        QTest::addColumn<double>("columns");
        QTest::addColumn<bool>("same");
        QTest::newRow("no plants at all") << QStringList {} << 0.0 << true;
        QTest::newRow("three copies of one plant") << QStringList {"1", "1", "1"} << 0.0 << true;
        QTest::newRow("two different plants") << QStringList {"1", "2"} << 0.0 << false;
        QTest::newRow("one placed plant and one counted column") << QStringList {"1"} << 1.0 << false;
        QTest::newRow("rating journey, one size column") << QStringList {} << 1.0 << true;
        QTest::newRow("rating journey, two size columns") << QStringList {} << 2.0 << false;
    }
    void arePlantsSame()
    {
        QFETCH(QStringList, placed);
        QFETCH(double, columns);
        QFETCH(bool, same);
        for (const QString &id : placed)
            m_data->addListItem(0, 0, 1, plant(id.toDouble(), "P" + id));
        m_data->setDiffPlantsCounter(columns);
        QCOMPARE(m_data->arePlantsSame(), same);
    }

    // Only the plants are taken off the total: 7 less the 3 placed plants is 4, and the 2 objects
    // do not matter. Without the argument the items go but the total stays at 4.
    void leavingTheEditorTakesItsPlantsOutOfTheCount()
    {
        m_data->setTotalPlantsCount(7);
        for (int i = 0; i < 3; ++i)
            m_data->addListItem(0, 0, 1, plant(i + 1, "P"));
        for (int i = 0; i < 2; ++i)
            m_data->addListItem(0, 0, 1, object(i + 1, "O"));
        m_data->removeAllItems(true);
        QCOMPARE(m_data->totalPlantsCount(), 4.0);
        QCOMPARE(m_data->countAddedItems(), 0);

        m_data->addListItem(0, 0, 1, plant(1, "P"));
        m_data->removeAllItems();
        QCOMPARE(m_data->totalPlantsCount(), 4.0);
    }

    // The three numbers differ, so arguments stored in the wrong field would be noticed. The plant
    // must not appear among the objects.
    void placedRecordKeepsWhereAndHowLargeTheItemIs()
    {
        m_data->addListItem(12, 34, 1.5, plant(1, "Fern"));
        const QList<PlacedItem> placed = m_data->placedPlants();
        QCOMPARE(placed.size(), 1);
        QCOMPARE(placed[0].x, 12.0);
        QCOMPARE(placed[0].y, 34.0);
        QCOMPARE(placed[0].scale, 1.5);
        QVERIFY(m_data->placedObjects().isEmpty());
    }

    void userPhoto()
    {
        QImage photo(8, 6, QImage::Format_RGB32);
        photo.fill(Qt::green);
        m_data->cacheUserPhoto(photo);
        // The key is read before the photo is, because reading the photo without an argument
        // changes it. A key kept from before such a read is out of date.
        const QString firstKey = m_data->photoKey();
        QCOMPARE(m_data->getUserPhoto(), photo);
        QVERIFY(m_data->photoKey() != firstKey); // filed again under a new key
        QCOMPARE(m_data->getUserPhoto(), photo);
        QCOMPARE(m_data->getUserPhoto(false), photo);
        QCOMPARE(m_data->getUserPhoto(false), photo);
        m_data->removeUserPhoto();
        QVERIFY(m_data->getUserPhoto().isNull());
        QVERIFY(m_data->photoKey().isEmpty());
        m_data->removeUserPhoto(); // nothing left to remove
        QVERIFY(!m_data->hasUserPhoto());
    }

    // The tooMany callback needs enough plants in both spaces: 3 and 3 will do, while 2 in either
    // one is too few even beside 5 in the other.
    void countPlantsInSpaces_data()
    {
        QTest::addColumn<int>("indoor");
        QTest::addColumn<int>("outdoor");
        QTest::addColumn<QString>("expected");
        QTest::newRow("5 indoor, 2 outdoor") << 5 << 2 << "tooLess";
        QTest::newRow("3 indoor, 3 outdoor") << 3 << 3 << "tooMany";
        QTest::newRow("2 indoor, 5 outdoor") << 2 << 5 << "tooLess";
    }
    void countPlantsInSpaces()
    {
        QFETCH(int, indoor);
        QFETCH(int, outdoor);
        QFETCH(QString, expected);
        CatalogueFixture f = CatalogueFixture::standard();
        f.plants.clear();
        int id = 1;
        // The id runs on through both loops and into the last plant, so no two rows share one.
        for (int i = 0; i < indoor; ++i, ++id)
            f.plants.append({id, "In" + QString::number(i), 64, 1});
        for (int i = 0; i < outdoor; ++i, ++id)
            f.plants.append({id, "Out" + QString::number(i), 64, 2});
        // Belongs to another look than the 64 selected below, so it must not be counted.
        f.plants.append({id, "Other look", 1, 3});
        QVERIFY(openCatalogue(f, "spaces.sqlite"));
        auto look = QSharedPointer<Look>::create();
        look->setId(64);
        m_data->setSelectedLook(look);

        QStringList calls;
        m_data->countPlantsInSpaces([&] { calls << "tooLess"; }, [&] { calls << "tooMany"; });
        // Neither callback may run before the call returns. The later settled() gives a wrong
        // second callback time to arrive, so the list must hold exactly the expected name.
        QVERIFY(calls.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(calls.size(), 1, 5000);
        QVERIFY(settled(&m_db, m_data));
        QCOMPARE(calls, QStringList {expected});
        QVERIFY(openCatalogue(CatalogueFixture::standard()));
    }

    // A space is named only when the other has no plants at all. With 5 and 2 neither is named,
    // yet the choice is not offered either; that takes enough in both, as with 3 and 3.
    void countLookSpacesNamesTheOnlySpace_data()
    {
        QTest::addColumn<int>("indoor");
        QTest::addColumn<int>("outdoor");
        QTest::addColumn<int>("only");
        QTest::addColumn<bool>("both");
        QTest::newRow("indoor plants only: indoor") << 2 << 0 << int(Enum::INDOOR) << false;
        QTest::newRow("outdoor plants only: outdoor") << 0 << 4 << int(Enum::OUTDOOR) << false;
        QTest::newRow("some of each: none") << 5 << 2 << int(Enum::NOSPACE) << false;
        QTest::newRow("three of each: the question") << 3 << 3 << int(Enum::NOSPACE) << true;
        QTest::newRow("no plants: none") << 0 << 0 << int(Enum::NOSPACE) << false;
    }
    void countLookSpacesNamesTheOnlySpace()
    {
        QFETCH(int, indoor);
        QFETCH(int, outdoor);
        QFETCH(int, only);
        QFETCH(bool, both);
        CatalogueFixture f = CatalogueFixture::standard();
        f.plants.clear();
        int id = 1;
        for (int i = 0; i < indoor; ++i, ++id)
            f.plants.append({id, "In" + QString::number(i), 64, 1});
        for (int i = 0; i < outdoor; ++i, ++id)
            f.plants.append({id, "Out" + QString::number(i), 64, 2});
        // In the row without plants this is the whole catalogue, and the counts must still be 0
        // and 0.
        f.plants.append({id, "Other look", 1, 3});
        QVERIFY(openCatalogue(f, "spaces.sqlite"));
        auto look = QSharedPointer<Look>::create();
        look->setId(64);
        m_data->setSelectedLook(look);

        // Stays empty until the callback has run, which tells an answer of zero plants from no
        // answer yet.
        std::optional<LookSpaces> counted;
        m_data->countLookSpaces([&](const LookSpaces &spaces) { counted = spaces; });
        QTRY_VERIFY_WITH_TIMEOUT(counted.has_value(), 5000);
        QVERIFY(settled(&m_db, m_data));
        // QCOMPARE wants both sides to have the same type, hence the conversions here and below.
        QCOMPARE(counted->indoor(), qsizetype(indoor));
        QCOMPARE(counted->outdoor(), qsizetype(outdoor));
        QCOMPARE(int(counted->onlySpace()), only);
        QCOMPARE(counted->offersBoth(), both);
        QVERIFY(openCatalogue(CatalogueFixture::standard()));
    }
};

// Starts a QCoreApplication without a GUI. That is enough here, as QImage, unlike QPixmap, works
// without one.
QTEST_GUILESS_MAIN(TestSharedData)
#include "tst_shareddata.moc"
