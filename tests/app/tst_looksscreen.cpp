/*
 * Checks with Qt Test how the looks screen loads its looks and plants, reacts to page changes,
 * reports user actions and hands the journey on. A small SQLite catalogue is written and opened
 * once, and the services reading it are shared by the test methods, so init() resets their state
 * before each run. build() creates the screen from QML with a slider, toolbar and info box and
 * lets the first answers arrive. Tests then drive those parts or the screen and compare the
 * journey, the recorded calls and the signals. Answers arrive asynchronously, so checks made
 * before settleDatabase() see the state in between.
 */
#include "CatalogueFixture.h"
#include "LookAndFeelScreen.h"
#include "RecordingNotifier.h"
#include "ScreenBuilder.h"
#include "components/InfoBox.h"
#include "components/Toolbar.h"
#include "controllers/AlertPopup.h"
#include "data/SharedData.h"
#include "data/models/Plant.h"
#include "sliders/LooksSlider.h"

#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

// The plugins are linked statically; these lines keep them in the executable, so that the QML
// import of Verdanta.Screens in build() can be resolved.
Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)

namespace {
// Four looks over eight plants: counted for both spaces, indoor or outdoor,
// "Jungle" has one plant each way, "Single" one plant at all, and two looks
// share the name "Desert".
CatalogueFixture looksCatalogue()
{
    // In the plants' indoor column 1 counts for indoor, 2 for outdoor and 3 for both. Look 2 thus
    // has Cactus and Aloe indoors, Cactus and Agave outdoors. Changing a row shifts the expected
    // lists in several tests.
    CatalogueFixture f;
    // id, name, look, indoor, angles, size
    f.plants = {
            {1, "Fern", 1, 1, 0, 2},  {2, "Palm", 1, 2, 0, 3}, {3, "Cactus", 2, 3, 0, 1}, {4, "Aloe", 2, 1, 0, 1},
            {5, "Agave", 2, 2, 0, 2}, {6, "Ivy", 4, 3, 0, 1},  {7, "Basil", 8, 1, 0, 1},  {8, "Mint", 8, 1, 0, 2},
    };
    // The first number is the id that a plant's look column refers to. The two "Desert" looks have
    // ids 2 and 8, so a test that must tell them apart has to compare ids or plants, not names.
    f.looks = {{1, "Jungle", 1}, {2, "Desert", 2}, {4, "Single", 3}, {8, "Desert", 4}};
    f.filters = {{1, "Low light"}};
    return f;
}

// Keeps order and duplicates, so a comparison also checks the sequence of the pages and that both
// "Desert" looks are there.
QStringList namesOf(const LookList &looks)
{
    QStringList names;
    for (const auto &look : looks)
        names << look->name();
    return names;
}

// Expects records that are Plants: objectCast gives a null pointer for another type, and the
// result is used without a check.
QStringList namesOf(const QList<QSharedPointer<ContentRecord>> &records)
{
    QStringList names;
    for (const auto &record : records)
        names << record.objectCast<Plant>()->name();
    return names;
}
} // namespace

// The looks screen's rules on its own class, with a slider, a toolbar and an
// info box of its own in place of its view, over a small catalogue.
class TestLooksScreen : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_file;
    // Declared after m_dir and therefore destroyed before it, so the database service is gone when
    // the temporary directory is removed.
    TestServices m_services;
    // Built on m_services, so it has to stay declared below it.
    ScreenBuilder m_screens {m_services};
    RecordingNotifier *m_notifier = nullptr;
    std::unique_ptr<LookAndFeelScreen> m_screen;
    // Passed to makePart() by make() and emptied by build() and cleanup(). The raw part pointers
    // below are meaningful only until the next clearing.
    std::vector<std::unique_ptr<QObject>> m_parts;
    LooksSlider *m_slider = nullptr;
    Toolbar *m_toolbar = nullptr;
    InfoBox *m_infoBox = nullptr;

    SharedData *journey() { return &m_services.journey; }
    // Keeps the entries containing "event:", so that other records, such as the "screen:" one made
    // on entering, don't disturb the comparisons.
    QStringList events() const { return m_services.calls.filter("event:"); }

    // The QML type name and T have to name the same type; build() checks the returned pointers
    // before it uses them.
    template<typename T> T *make(const QByteArray &type) { return m_screens.makePart<T>(type, m_parts); }
    // Every read asked for so far has been delivered once a later one is:
    // the catalogue answers in order. Twice over, for the reads that the
    // answers themselves ask for (the looks, then the first look's plants).
    void settleDatabase()
    {
        for (int round = 0; round < 2; ++round) {
            bool answered = false;
            // The filters themselves don't matter here. This read is queued behind the earlier
            // ones, so its answer marks the point where those have been delivered.
            m_services.database.getFilters([&](const QString &, const FilterList &) { answered = true; });
            QTRY_VERIFY(answered);
        }
    }
    // A screen as the navigator builds it, with its parts given before it
    // completes, once the looks and the first look's plants have arrived.
    void build()
    {
        // The screen goes before its parts, since it was given pointers to them.
        m_screen.reset();
        m_parts.clear();
        m_slider = make<LooksSlider>("LooksSlider");
        m_toolbar = make<Toolbar>("Toolbar");
        m_infoBox = make<InfoBox>("InfoBox");
        QVERIFY(m_slider && m_toolbar && m_infoBox);
        QQmlComponent component(m_screens.engine());
        component.setData("import Verdanta.Screens\nLookAndFeelScreen {}\n", QUrl());
        // beginCreate() leaves the object unfinished, so the parts can be set before
        // completeCreate() runs the completion step. With a plain create() the screen would
        // complete without slider, toolbar or info box.
        auto *screen = qobject_cast<LookAndFeelScreen *>(component.beginCreate(m_screens.engine()->rootContext()));
        QVERIFY(screen);
        screen->setScreenId(LookAndFeelScreen::ID);
        screen->setSlider(m_slider);
        screen->setToolbar(m_toolbar);
        screen->setInfoBox(m_infoBox);
        component.completeCreate();
        m_screen.reset(screen);
        settleDatabase();
    }
    // The journey of a rating that leads into the looks: a space and a count.
    void comeFromTheRating(int space)
    {
        // Clears first, so the answers set below are the only ones in the journey. Room size 9 and
        // count 3 differ from the fresh values 20 and 0, which lets a test tell kept answers from
        // reset ones.
        journey()->resetData();
        journey()->setSelectedJourney("Rate");
        journey()->setSpace(space);
        journey()->setRoomSize(9);
        journey()->setTotalPlantsCount(3);
        // This flag is what makes the screen keep the journey; without it, entering starts a fresh
        // one.
        journey()->setLookAndFeelShortcut(true);
    }
    QStringList journeyPlants() { return namesOf(journey()->selectedPlants().records()); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath("looks.sqlite");
        QVERIFY(looksCatalogue().write(m_file));
        // The spy is in place before init() is called, so the success signal can't be missed;
        // wait() then runs the event loop for up to five seconds.
        QSignalSpy opened(&m_services.database, &DB::databaseSetupSuccess);
        m_services.database.init(m_file);
        QVERIFY(opened.wait(5000));
        m_notifier = RecordingNotifier::install();
    }
    // Runs before each test row. The services live as long as the test object, so a journey,
    // camera state or recorded call would otherwise carry over into the next row.
    void init()
    {
        journey()->resetData();
        m_services.cameraService.state = CameraService::Authorisation::NotDetermined;
        m_services.cameraService.settingsAvailable = false;
        m_services.calls.clear();
        m_notifier->reports.clear();
    }
    // Runs after a failed test too. The explicit order matters: left to the members' own
    // destruction, the parts would go before the screen, because m_parts is declared after
    // m_screen.
    void cleanup()
    {
        m_screen.reset();
        m_parts.clear();
    }

    void looksNeedTwoPlantsForTheSpace_data()
    {
        QTest::addColumn<bool>("fromRating");
        QTest::addColumn<int>("space");
        QTest::addColumn<QStringList>("shown");
        // Counts without regard to space are Jungle 2, first Desert 3, Single 1 and second Desert
        // 2, so three pages remain.
        QTest::newRow("from home every plant counts: one plant at all is left out")
                << false << 0 << QStringList {"Jungle", "Desert", "Desert"};
        // Indoors, Jungle has only Fern and Single only Ivy. The first Desert has Cactus and Aloe,
        // the second Basil and Mint.
        QTest::newRow("indoor: one indoor plant is left out, two show")
                << true << 1 << QStringList {"Desert", "Desert"};
        // Outdoors, the first Desert has Cactus and Agave, the second none, and Jungle only Palm,
        // so a single page is left.
        QTest::newRow("outdoor: a look without outdoor plants is missing") << true << 2 << QStringList {"Desert"};
    }
    void looksNeedTwoPlantsForTheSpace()
    {
        QFETCH(bool, fromRating);
        QFETCH(int, space);
        QFETCH(QStringList, shown);
        if (fromRating)
            comeFromTheRating(space);
        build();
        QCOMPARE(namesOf(m_slider->looks()), shown);
        QCOMPARE(m_slider->pageCount(), shown.size());
        // The first look is the journey's at once, with its plants and description.
        QCOMPARE(m_slider->selectedLook(), m_slider->looks().at(0));
        QCOMPARE(journey()->selectedLook(), m_slider->looks().at(0));
        QCOMPARE(m_infoBox->description(), "The " + shown.first() + " look");
        // Selecting the first look while loading is not a user action and must not be reported as
        // a swipe.
        QCOMPARE(events(), QStringList {});
    }

    void enteringFromHomeResetsTheJourneyFromTheRatingKeepsIt_data()
    {
        QTest::addColumn<bool>("fromRating");
        QTest::addColumn<int>("space");
        QTest::addColumn<double>("roomSize");
        QTest::addColumn<double>("count");
        QTest::addColumn<QString>("word");
        QTest::newRow("from home: a fresh styling journey") << false << 0 << 20.0 << 0.0 << "Style";
        QTest::newRow("from the rating: the answers carry on") << true << 1 << 9.0 << 3.0 << "Rate";
    }
    void enteringFromHomeResetsTheJourneyFromTheRatingKeepsIt()
    {
        QFETCH(bool, fromRating);
        QFETCH(int, space);
        QFETCH(double, roomSize);
        QFETCH(double, count);
        QFETCH(QString, word);
        // Both rows start from the rating's answers, so the "from home" row shows that the screen
        // itself resets them: space 1 becomes 0, room size 9 becomes 20, count 3 becomes 0.
        comeFromTheRating(1);
        journey()->setLookAndFeelShortcut(fromRating);
        build();
        QCOMPARE(journey()->space(), space);
        QCOMPARE(journey()->roomSize(), roomSize);
        QCOMPARE(journey()->totalPlantsCount(), count);
        QCOMPARE(journey()->selectedJourney(), word);
        // The flag itself is kept either way.
        QCOMPARE(journey()->lookAndFeelShortcut(), fromRating);
        // The screen's own report has to be the first call recorded; init() emptied the list
        // before the screen was built.
        QCOMPARE(m_services.calls.first(), QStringLiteral("screen:LookAndFeelScreen"));
    }

    void swipesReportTheirDirection_data()
    {
        QTest::addColumn<QList<int>>("settled");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("forward") << QList<int> {1} << QStringList {"Looks, Swipe Left"};
        QTest::newRow("forward twice, then back")
                << QList<int> {1, 2, 1} << QStringList {"Looks, Swipe Left", "Looks, Swipe Left", "Looks, Swipe Right"};
        // The direction follows from comparing the new page with the one shown, not from the
        // distance: 0 to 2 is one "Swipe Left", 2 to 0 one "Swipe Right".
        QTest::newRow("by the indicator from the last page to the first")
                << QList<int> {2, 0} << QStringList {"Looks, Swipe Left", "Looks, Swipe Right"};
        // Page 0 is already shown after loading and gives no event, the first 1 gives one, and the
        // second 1 none.
        QTest::newRow("coming to rest on the page shown is no swipe")
                << QList<int> {0, 1, 1} << QStringList {"Looks, Swipe Left"};
    }
    void swipesReportTheirDirection()
    {
        QFETCH(QList<int>, settled);
        QFETCH(QStringList, labels);
        build();
        // The rows use pages 0 to 2, so three pages are a precondition for them.
        QCOMPARE(m_slider->pageCount(), 3);
        // Drops what building the screen recorded, leaving the swipes alone to be compared.
        m_services.calls.clear();
        for (int page : settled)
            m_slider->pageSettled(page);
        QStringList expected;
        for (const QString &label : labels)
            expected << "event:Style My Space|Swipe|" + label;
        QCOMPARE(events(), expected);
        QCOMPARE(m_slider->pageShown(), settled.last());
    }

    void aPageChangeSelectsItsLookAndReloadsThePlants()
    {
        build();
        QCOMPARE(journeyPlants(), QStringList({"Fern", "Palm"}));
        // Attached after build(), so the selection of the first look isn't counted.
        QSignalSpy changes(m_slider, &LooksSlider::afterChange);
        m_slider->pageSettled(2);
        QCOMPARE(changes.count(), 1);
        // The second "Desert", not the first of that name.
        QCOMPARE(journey()->selectedLook()->id(), 8.0);
        // Both "Desert" looks have this same description, so it is the id above and the plants
        // below that tell which one was chosen.
        QCOMPARE(m_infoBox->description(), QStringLiteral("The Desert look"));
        // The look changes at once, but its plants come from a database read that must be answered
        // first.
        settleDatabase();
        QCOMPARE(journeyPlants(), QStringList({"Basil", "Mint"}));
    }

    // Right after a swipe the journey still holds the previous look's plants:
    // the popup and the e-mail form wait for the shown look's, and an open
    // popup keeps the list it opened with.
    void thePopupsRightAfterASwipeWaitForTheShownLooksPlants()
    {
        build();
        QStringList opened;
        const QObject scope; // ends the connections before the lists they fill
        // The list is read at the moment the signal arrives, so it records what the popup would
        // open with, not what the journey holds later.
        connect(m_screen.get(), &LookAndFeelScreen::plantsPopupRequested, &scope,
                [this, list = &opened] { *list << namesOf(m_screen->popupPlants()->records()).join(","); });
        connect(m_screen.get(), &LookAndFeelScreen::downloadPopupRequested, &scope,
                [this, list = &opened] { *list << "form:" + journeyPlants().join(","); });
        m_slider->pageSettled(1);
        emit m_toolbar->showPlantsTriggered();
        emit m_toolbar->downloadTriggered();
        // No event loop has run since the swipe, so the new plants can't have arrived: the journey
        // still holds Jungle's and neither request has been let through.
        QCOMPARE(journeyPlants(), QStringList({"Fern", "Palm"}));
        QCOMPARE(opened, QStringList {});
        // Both asked for, reported once each.
        QCOMPARE(events().filter("|Click|"), QStringList({"event:Style My Space|Click|Looks, see plants, Desert",
                                                          "event:Style My Space|Click|Looks, email plants, Desert"}));
        settleDatabase();
        // Both waiting requests are released by the one reload. The plants come by size and then
        // name: Aloe and Cactus have size 1, Agave size 2; by id Cactus would be first.
        QCOMPARE(opened, QStringList({"Aloe,Cactus,Agave", "form:Aloe,Cactus,Agave"}));

        opened.clear();
        // The shown look's plants are in now, so the popup opens within this call, with no
        // database round in between.
        emit m_toolbar->showPlantsTriggered();
        QCOMPARE(opened, QStringList {"Aloe,Cactus,Agave"});
        m_slider->pageSettled(2);
        settleDatabase();
        QCOMPARE(journeyPlants(), QStringList({"Basil", "Mint"}));
        // The popup's list is separate from the journey's: the swipe moved the journey to Basil
        // and Mint, while the open popup still lists the look it was opened for.
        QCOMPARE(namesOf(m_screen->popupPlants()->records()), QStringList({"Aloe", "Cactus", "Agave"}));
    }

    // Swiping on before a reload is in: the popup waits for the last one.
    void swipingOnBeforeTheReloadShowsTheLastLook()
    {
        build();
        QStringList opened;
        const QObject scope; // ends the connections before the lists they fill
        connect(m_screen.get(), &LookAndFeelScreen::plantsPopupRequested, &scope,
                [this, list = &opened] { *list << namesOf(m_screen->popupPlants()->records()).join(","); });
        m_slider->pageSettled(1);
        emit m_toolbar->showPlantsTriggered();
        // The request made on page 1 outlives this swipe. Page 1's answer comes first but must not
        // open the popup; one opening, with page 2's plants, is expected.
        m_slider->pageSettled(2);
        settleDatabase();
        QCOMPARE(opened, QStringList {"Basil,Mint"});
    }

    // A try takes the user on; a popup asked for before it does not follow.
    void tryingBeforeTheReloadOpensNoPopupLater()
    {
        build();
        QSignalSpy opened(m_screen.get(), &LookAndFeelScreen::plantsPopupRequested);
        m_slider->pageSettled(1);
        emit m_toolbar->showPlantsTriggered();
        // Sent while the popup request is still waiting for plants, so the try has to cancel it;
        // otherwise the reload below would open the popup.
        emit m_toolbar->tryButtonTriggered();
        settleDatabase();
        QCOMPARE(opened.count(), 0);
    }

    void toolbarActionsNameTheLook_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("request");
        QTest::newRow("see the plants") << "showPlants"
                                        << "Looks, see plants, Desert"
                                        << "plants";
        QTest::newRow("e-mail") << "download"
                                << "Looks, email plants, Desert"
                                << "download";
        QTest::newRow("try") << "tryLook"
                             << "Looks, try look, Desert"
                             << "ChooseVisualScreen";
        // Labels from the popup put the look before the action, those from the toolbar put it
        // after.
        QTest::newRow("e-mail from the plants popup") << "downloadFromPopup"
                                                      << "Looks, Desert, Email Look"
                                                      << "download";
        QTest::newRow("try from the plants popup") << "tryLookFromPopup"
                                                   << "Looks, Desert, Try Look"
                                                   << "ChooseVisualScreen";
        // Closing is reported but asks for nothing further, hence the empty request, which the
        // test turns into an empty list.
        QTest::newRow("the plants popup's cross") << "plantsPopupClosed"
                                                  << "Looks, Desert, Close"
                                                  << "";
    }
    void toolbarActionsNameTheLook()
    {
        QFETCH(QString, action);
        QFETCH(QString, label);
        QFETCH(QString, request);
        build();
        // Page 1 is "Desert" while loading selects "Jungle", so the labels prove that the look now
        // shown is named.
        m_slider->pageSettled(1);
        settleDatabase();
        m_services.calls.clear();
        QStringList requests;
        const QObject scope;
        connect(m_screen.get(), &LookAndFeelScreen::plantsPopupRequested, &scope,
                [list = &requests] { *list << "plants"; });
        connect(m_screen.get(), &LookAndFeelScreen::downloadPopupRequested, &scope,
                [list = &requests] { *list << "download"; });
        connect(m_screen.get(), &NavigatorScreen::eventRaised, &scope,
                [list = &requests](const QString &event) { *list << event; });
        // The first three actions are methods of the toolbar and also cover its connection to the
        // screen; the popup's actions are called on the screen itself.
        QObject *target = m_screen.get();
        if (action == "showPlants" || action == "download" || action == "tryLook")
            target = m_toolbar;
        // The method is looked up by name at run time; an unknown name makes invokeMethod() return
        // false and fails here.
        QVERIFY(QMetaObject::invokeMethod(target, action.toLatin1()));
        QCOMPARE(events(), QStringList {"event:Style My Space|Click|" + label});
        QCOMPARE(requests, request.isEmpty() ? QStringList() : QStringList {request});
    }

    void tryingALook_data()
    {
        using A = CameraService::Authorisation;
        QTest::addColumn<bool>("fromRating");
        QTest::addColumn<int>("camera");
        QTest::addColumn<bool>("settings");
        QTest::addColumn<QString>("pushed");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("alert");
        // Access is denied on purpose: the styling journey must still go on to the choice of
        // photo, without warning or alert.
        QTest::newRow("styling: the choice of photo, no camera asked")
                << false << int(A::Denied) << true << "ChooseVisualScreen" << false << "";
        QTest::newRow("rating journey with camera access: the camera")
                << true << int(A::Authorised) << false << "CameraScreen" << false << "";
        // Being denied leads to the warning only if the settings can be opened; the next row
        // differs in that one value and gets the alert.
        QTest::newRow("rating journey, denied, settings open: warning")
                << true << int(A::Denied) << true << "" << true << "";
        QTest::newRow("rating journey, denied, no settings: alert")
                << true << int(A::Denied) << false << "" << false << "event.permissions.denied";
        // Settings are available here as well, yet a restricted camera gives the alert, with its
        // own code in the text.
        QTest::newRow("rating journey, restricted: alert")
                << true << int(A::Restricted) << true << "" << false << "event.permissions.error";
    }
    void tryingALook()
    {
        QFETCH(bool, fromRating);
        QFETCH(int, camera);
        QFETCH(bool, settings);
        QFETCH(QString, pushed);
        QFETCH(bool, warning);
        QFETCH(QString, alert);
        if (fromRating)
            comeFromTheRating(1);
        // Set after init(), which puts the camera back to NotDetermined, and before the try that
        // depends on it.
        m_services.cameraService.state = CameraService::Authorisation(camera);
        m_services.cameraService.settingsAvailable = settings;
        build();
        QStringList order;
        const QObject scope;
        connect(m_screen.get(), &LookAndFeelScreen::popupsDismissRequested, &scope,
                [list = &order] { *list << "dismiss"; });
        connect(m_screen.get(), &NavigatorScreen::eventRaised, &scope,
                [list = &order](const QString &event) { *list << event; });
        QSignalSpy warnings(m_screen.get(), &LookAndFeelScreen::permissionWarningRequested);
        QSignalSpy alerts(&m_services.alerts, &AlertPopup::requested);
        m_screen->tryLookFromPopup();
        // The popups go first, whatever comes next.
        QCOMPARE(order, pushed.isEmpty() ? QStringList {"dismiss"} : QStringList({"dismiss", pushed}));
        QCOMPARE(warnings.count(), warning ? 1 : 0);
        if (warning)
            QCOMPARE(warnings.first().first().toString(),
                     QStringLiteral("Whoa there! Looks like you haven't granted us to use your camera. "
                                    "Do you want to go to settings and change that?"));
        QCOMPARE(alerts.count(), alert.isEmpty() ? 0 : 1);
        if (!alert.isEmpty()) {
            QCOMPARE(alerts.first().at(1).toString(), QStringLiteral("WHOA!"));
            QCOMPARE(alerts.first().at(2).toString(),
                     "We are sorry, there is a problem to connect to your camera. Be sure you have granted "
                     "permissions to use the camera. (" +
                             alert + ")");
        }
        // The journey holds the look and its plants for the next screens.
        QCOMPARE(journey()->selectedLook(), m_slider->selectedLook());
    }

    // Without looks there is nothing to name, show, send or try.
    void aFailedLooksQueryWarnsReportsAndShowsNothing()
    {
        // Renaming the table makes the looks query fail while the database stays open.
        QVERIFY(CatalogueFixture::exec(m_file, "ALTER TABLE looks RENAME TO gone"));
        QSignalSpy failed(&m_services.database, &DB::queryFailed);
        // build() isn't used, because it completes the screen and settles the database before a
        // test could attach a spy. No info box is set here.
        m_slider = make<LooksSlider>("LooksSlider");
        m_toolbar = make<Toolbar>("Toolbar");
        QQmlComponent component(m_screens.engine());
        component.setData("import Verdanta.Screens\nLookAndFeelScreen {}\n", QUrl());
        auto *screen = qobject_cast<LookAndFeelScreen *>(component.beginCreate(m_screens.engine()->rootContext()));
        QVERIFY(screen);
        m_screen.reset(screen);
        screen->setScreenId(LookAndFeelScreen::ID);
        screen->setSlider(m_slider);
        screen->setToolbar(m_toolbar);
        // Has to be attached before completeCreate(), which starts the loading.
        QSignalSpy warned(screen, &LookAndFeelScreen::looksQueryFailed);
        component.completeCreate();
        QVERIFY(warned.wait(5000));
        // The catalogue file is shared by the tests, so the table gets its name back at once, but
        // not before the failure has arrived.
        QVERIFY(CatalogueFixture::exec(m_file, "ALTER TABLE gone RENAME TO looks"));
        QCOMPARE(warned.first().first().toString(),
                 QStringLiteral("Ouch! There was an error. Please, restart the app or contact us. Thanks."));
        QCOMPARE(m_notifier->reports.size(), 1);
        // Compares the prefix alone, leaving the error text behind it open.
        QVERIFY(m_notifier->reports.first().startsWith("QueryError: "));
        QCOMPARE(m_slider->pageCount(), 0);
        QVERIFY(!m_screen->hasLook());

        m_services.calls.clear();
        // Attached after the failure, so the spies count just what the two toolbar signals cause:
        // without a look, neither a next screen nor a popup.
        QSignalSpy raised(screen, &NavigatorScreen::eventRaised);
        QSignalSpy plants(screen, &LookAndFeelScreen::plantsPopupRequested);
        emit m_toolbar->tryButtonTriggered();
        emit m_toolbar->showPlantsTriggered();
        QCOMPARE(raised.count(), 0);
        QCOMPARE(plants.count(), 0);
    }
};

// Provides main(), which creates the application object and runs the private slots. The class with
// Q_OBJECT is defined in this source file, so its moc output has to be included below it.
QTEST_MAIN(TestLooksScreen)
#include "tst_looksscreen.moc"
