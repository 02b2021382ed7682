/*
 * Checks how the questionnaire's screens read and write one shared journey. A test sets the
 * journey up, builds a screen on the test's services, calls the methods its view would call, then
 * reads the outcome back from the journey, the screen's signals and the recorded event calls.
 * Screens hand results to each other through the journey alone, so several tests build a second
 * screen to see what the first one left behind. The services live as long as the test object,
 * which is why the journey and the call log are put back before each test row. The intro timing
 * and cover checks use static functions and need no screen.
 */
#include "ChoosePlantsScreen.h"
#include "ChooseSpaceScreen.h"
#include "Helpers.h"
#include "HomeScreen.h"
#include "ImproveRatingScreen.h"
#include "IntroScreen.h"
#include "RecordingServices.h"
#include "RoomSizeScreen.h"
#include "ScreenBuilder.h"
#include "controllers/AlertPopup.h"
#include "data/SharedData.h"
#include "rating/RatingController.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// The two QML modules are linked in as static plugins. These macros refer to them so that the
// linker keeps them; without that their types could not be found when a screen is built.
Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)

// The questionnaire's rules, on the screens' own classes without their views,
// with the test's own services.
class TestQuestionnaire : public QObject
{
    Q_OBJECT

    TestServices m_services;
    // Holds on to m_services, so it is declared after it: members are built in this order and
    // destroyed in reverse, which keeps the services alive longer than the builder.
    ScreenBuilder m_screens {m_services};

    SharedData *journey() { return &m_services.journey; }
    // The log is shared by several kinds of recorded call, told apart by a prefix. The filter
    // keeps the entries containing "event:" in the order they were made, so tests can compare
    // whole lists.
    QStringList events() const { return m_services.calls.filter("event:"); }

private slots:
    // QtTest runs this before each test function and again before each data row, so no row sees
    // the counts, space or shortcuts of the one before. "Rate" is the starting journey; tests that
    // need "Style" set it themselves.
    void init()
    {
        journey()->resetData();
        journey()->setSelectedJourney("Rate");
        // Cleared last, so that whatever the set-up above may record is not taken for an event of
        // the test.
        m_services.calls.clear();
    }

    // QtTest pairs this with plantCounts() by its name and runs that once per row, with the
    // columns fetched by name and type.
    void plantCounts_data()
    {
        // A press is a sign followed by a size key: "+small" is one tap on the plus button of the
        // small column.
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("sizes");
        QTest::addColumn<bool>("same");
        // Three plants are counted, but only small and large are above zero, so the total is 3 and
        // the number of sizes is 2.
        QTest::newRow("2 small and 1 large: two sizes, not the same")
                << QStringList {"+small", "+small", "+large"} << 3.0 << 2.0 << false;
        QTest::newRow("5 medium: one size, the same")
                << QStringList {"+medium", "+medium", "+medium", "+medium", "+medium"} << 5.0 << 1.0 << true;
        QTest::newRow("plus and minus twice over cancel")
                << QStringList {"+small", "-small", "+small", "-small"} << 0.0 << 0.0 << true;
        // A minus at zero must not store -1. If it did, the three presses here would leave a total
        // of -3 instead of 0.
        QTest::newRow("minus at zero leaves the journey alone")
                << QStringList {"-small", "-small", "-medium"} << 0.0 << 0.0 << true;
        // The ignored minus must not disturb another size either: large goes to 1, small stays at
        // 0, large goes to 2, which gives a total of 2 in one size.
        QTest::newRow("minus at zero after counting elsewhere")
                << QStringList {"+large", "-small", "+large"} << 2.0 << 1.0 << true;
        // With no plants there are zero sizes, and that still counts as "the same".
        QTest::newRow("nothing counted") << QStringList {} << 0.0 << 0.0 << true;
    }
    void plantCounts()
    {
        QFETCH(QStringList, presses);
        QFETCH(double, total);
        QFETCH(double, sizes);
        QFETCH(bool, same);
        const auto screen = m_screens.build<ChoosePlantsScreen>();
        QVERIFY(screen);
        for (const QString &press : presses) {
            // The first character picks the button and mid(1) passes the rest, "small" for
            // "+small", as the size key.
            if (press.startsWith('+'))
                screen->plus(press.mid(1));
            else
                screen->minus(press.mid(1));
        }
        // QCOMPARE on doubles allows a tiny relative difference, but against an expected 0 the
        // relative margin is nothing, so those rows demand exactly zero.
        QCOMPARE(journey()->totalPlantsCount(), total);
        QCOMPARE(journey()->diffPlantsCounter(), sizes);
        QCOMPARE(journey()->arePlantsSame(), same);
        for (const QString &key : ChoosePlantsScreen::SIZE_KEYS)
            QVERIFY(screen->count(key) >= 0);
    }

    // Coming back to the plant counts (from the rating, or forward again from
    // the room size) builds a new screen: it must show what will be rated.
    void rebuiltScreenShowsTheCountsThatAreRated_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        // One value per size, in the order of SIZE_KEYS: {2, 0, 1} is two small, no medium and one
        // large.
        QTest::addColumn<QList<double>>("columns");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("sizes");
        QTest::newRow("back without a press: the earlier counts")
                << QStringList {"+small", "+small", "+large"} << QStringList {} << QList<double> {2, 0, 1} << 3.0
                << 2.0;
        // The second screen goes on from 2, 0, 1: one more small and one medium make 3, 1, 1, so
        // the total is 5 and three sizes are in use.
        QTest::newRow("new presses add to the shown counts")
                << QStringList {"+small", "+small", "+large"} << QStringList {"+small", "+medium"}
                << QList<double> {3, 1, 1} << 5.0 << 3.0;
        // Medium starts at 1; the first minus takes it to 0 and the second changes nothing. The
        // large plant then makes the total 1 in one size.
        QTest::newRow("minus takes from a shown count, then stops at zero")
                << QStringList {"+medium"} << QStringList {"-medium", "-medium", "+large"} << QList<double> {0, 0, 1}
                << 1.0 << 1.0;
        // Two sizes are in use before the second screen. Taking large from 1 to 0 must lower the
        // number of sizes to 1 as well as the total.
        QTest::newRow("a size counted down to zero leaves the sizes")
                << QStringList {"+small", "+large"} << QStringList {"-large"} << QList<double> {1, 0, 0} << 1.0 << 1.0;
    }
    void rebuiltScreenShowsTheCountsThatAreRated()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QList<double>, columns);
        QFETCH(double, total);
        QFETCH(double, sizes);
        const auto press = [](ChoosePlantsScreen &screen, const QStringList &presses) {
            for (const QString &p : presses)
                p.startsWith('+') ? screen.plus(p.mid(1)) : screen.minus(p.mid(1));
        };
        {
            // The inner block ends this screen's life before the next is built, so the counts can
            // reach the second screen only through what outlives the first.
            const auto first = m_screens.build<ChoosePlantsScreen>();
            QVERIFY(first);
            press(*first, before);
        }
        // Read before the second screen is built: if building it changed the journey, the shown
        // sum would be compared with the earlier total and not with the changed one.
        const double ratedTotal = journey()->totalPlantsCount();
        const auto again = m_screens.build<ChoosePlantsScreen>();
        QVERIFY(again);
        double shown = 0;
        for (const QString &key : ChoosePlantsScreen::SIZE_KEYS) {
            shown += again->counts().value(key).toDouble();
            // A new screen starts with each minus enabled, even for a size shown as 0, such as
            // medium in the first row. A minus is switched off by a press at zero, not by the
            // count itself.
            QVERIFY2(again->isMinusEnabled(key), qPrintable(key));
        }
        QCOMPARE(shown, ratedTotal);
        press(*again, after);
        QList<double> got;
        for (const QString &key : ChoosePlantsScreen::SIZE_KEYS)
            got << again->counts().value(key).toDouble();
        QCOMPARE(got, columns);
        QCOMPARE(journey()->totalPlantsCount(), total);
        QCOMPARE(journey()->diffPlantsCounter(), sizes);
    }

    // Building the home screen is enough to clear the counts; no tile is pressed. The plant screen
    // built afterwards must start from zero rather than from the earlier small and medium.
    void homeScreenClearsTheCounts()
    {
        {
            const auto screen = m_screens.build<ChoosePlantsScreen>();
            QVERIFY(screen);
            screen->plus("small");
            screen->plus("medium");
        }
        const auto home = m_screens.build<HomeScreen>();
        QVERIFY(home);
        const auto fresh = m_screens.build<ChoosePlantsScreen>();
        QVERIFY(fresh);
        // Compares the whole map, so the three sizes must be present with a zero each, and no
        // other key may be there.
        QCOMPARE(fresh->counts(), (QVariantMap {{"small", 0.0}, {"medium", 0.0}, {"large", 0.0}}));
        QCOMPARE(journey()->totalPlantsCount(), 0.0);
        QCOMPARE(journey()->diffPlantsCounter(), 0.0);
        // One press after the clearing must give 1 in one size. Had the old small and medium
        // survived underneath, this would give 3 in three sizes.
        fresh->plus("large");
        QCOMPARE(journey()->totalPlantsCount(), 1.0);
        QCOMPARE(journey()->diffPlantsCounter(), 1.0);
    }

    // A screen on top when the journey is reset shows the reset at once.
    void shownCountsFollowTheJourneyState()
    {
        const auto screen = m_screens.build<ChoosePlantsScreen>();
        QVERIFY(screen);
        screen->plus("medium");
        // Created after the press, so that a recorded change can only come from the reset. At
        // least one signal is asked for, not an exact number.
        QSignalSpy changed(screen.get(), &ChoosePlantsScreen::countsChanged);
        journey()->resetData();
        QVERIFY(!changed.isEmpty());
        QCOMPARE(screen->counts().value("medium").toDouble(), 0.0);
    }

    // The first minus at zero leaves the count at 0 and is still reported as an event, but
    // switches its own button off. A plus on the same size switches it on again.
    void minusAtZeroDisablesItselfAndReportsTheFirstPress()
    {
        const auto screen = m_screens.build<ChoosePlantsScreen>();
        QVERIFY(screen);
        QVERIFY(screen->isMinusEnabled("small"));
        screen->minus("small");
        QVERIFY(!screen->isMinusEnabled("small"));
        QCOMPARE(screen->counts().value("small").toDouble(), 0.0);
        QCOMPARE(events(), QStringList({"event:Rate My Space|Click|Rate, number small, minus"}));
        screen->plus("small");
        QVERIFY(screen->isMinusEnabled("small"));
    }

    // The journey's word appears twice in an event: in the category ("Style My Space") and at the
    // start of the label ("Style, ..."). The rest of the label names the control pressed.
    void plantCountEventsCarryTheJourneyWord()
    {
        journey()->setSelectedJourney("Style");
        const auto screen = m_screens.build<ChoosePlantsScreen>();
        QVERIFY(screen);
        screen->plus("medium");
        QSignalSpy help(screen.get(), &ChoosePlantsScreen::helpRequested);
        screen->help("large");
        // The signal's first argument is a map describing the help; its title is the size key in
        // capitals.
        QCOMPARE(help.first().first().toMap().value("title").toString(), QStringLiteral("LARGE"));
        QSignalSpy raised(screen.get(), &NavigatorScreen::eventRaised);
        screen->rate();
        // The screen does not open the next one itself. It raises an event whose first argument is
        // the name of the screen to go to.
        QCOMPARE(raised.first().first().toString(), QStringLiteral("ImproveRatingScreen"));
        // The whole list is compared in order, so building the screen must add no event of its
        // own.
        QCOMPARE(events(), QStringList({"event:Style My Space|Click|Style, number medium, plus",
                                        "event:Style My Space|Click|Style, number large, ?",
                                        "event:Style My Space|Click|Style, rate my space"}));
    }

    void roomSizePictures_data()
    {
        QTest::addColumn<int>("space");
        QTest::addColumn<QString>("base");
        // Space 0 means nothing has been chosen. For the pictures it falls in with indoor, whereas
        // the air-quality text treats it as outdoor.
        QTest::newRow("no space chosen: indoor set") << 0 << "btn-space-indoor";
        QTest::newRow("indoor") << 1 << "btn-space-indoor";
        QTest::newRow("outdoor only for space 2") << 2 << "btn-space-outdoor";
    }
    void roomSizePictures()
    {
        QFETCH(int, space);
        QFETCH(QString, base);
        // Set before the screen is built, so the pictures are already right when they are first
        // read.
        journey()->setSpace(space);
        const auto screen = m_screens.build<RoomSizeScreen>();
        QVERIFY(screen);
        const QVariantList sizes = screen->sizes();
        QCOMPARE(sizes.size(), 3);
        // The list runs from small to large: its first entry ends in "-s" and its last in "-l",
        // both on the base name for the space.
        QCOMPARE(sizes.at(0).toMap().value("picture").toString(), base + "-s");
        QCOMPARE(sizes.at(2).toMap().value("picture").toString(), base + "-l");
    }

    void roomSizeWritesTheArea_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("area");
        // The journey stores the floor area, not the key: the sides are multiplied, so 3 by 3
        // gives 9, 4 by 5 gives 20 and 8 by 8 gives 64.
        QTest::newRow("small 3x3") << "small" << 9.0;
        QTest::newRow("medium 4x5") << "medium" << 20.0;
        QTest::newRow("large 8x8") << "large" << 64.0;
    }
    void roomSizeWritesTheArea()
    {
        QFETCH(QString, key);
        QFETCH(double, area);
        const auto screen = m_screens.build<RoomSizeScreen>();
        QVERIFY(screen);
        QSignalSpy raised(screen.get(), &NavigatorScreen::eventRaised);
        screen->chooseSize(key);
        QCOMPARE(journey()->roomSize(), area);
        QCOMPARE(raised.first().first().toString(), QStringLiteral("ChoosePlantsScreen"));
        QCOMPARE(events(), QStringList({"event:Rate My Space|Click|Rate, size, " + key}));
    }

    // The rows spell out an order of precedence: the template shortcut first, then the rating
    // shortcut, then the state of the camera. An empty "pushed" or "alert" means that no screen or
    // no alert is expected.
    void spaceRouting_data()
    {
        QTest::addColumn<bool>("shortcutTemplate");
        QTest::addColumn<bool>("shortcut");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<int>("camera");
        QTest::addColumn<bool>("settings");
        QTest::addColumn<QString>("pushed");
        QTest::addColumn<QString>("alert");
        QTest::addColumn<bool>("warning");
        using A = CameraService::Authorisation;
        QTest::newRow("template wins even with the shortcut")
                << true << true << true << int(A::Authorised) << false << "PlantEditorScreen"
                << "" << false;
        // The rating route does not use the camera, so denied access makes no difference here.
        QTest::newRow("rating journey goes to the room size")
                << false << true << true << int(A::Denied) << false << "RoomSizeScreen"
                << "" << false;
        QTest::newRow("styling with camera access")
                << false << false << true << int(A::Authorised) << false << "CameraScreen"
                << "" << false;
        // Denied access has two endings. If the settings can be opened, the screen asks for a
        // warning; if not, as in the next row, an alert is all that is left.
        QTest::newRow("denied, settings can open: warning") << false << false << true << int(A::Denied) << true << ""
                                                            << "" << true;
        QTest::newRow("denied, no settings: alert") << false << false << true << int(A::Denied) << false << ""
                                                    << "event.permissions.denied" << false;
        // Restricted access leads to the alert even though the settings could be opened, unlike
        // denied access.
        QTest::newRow("restricted: alert") << false << false << true << int(A::Restricted) << true << ""
                                           << "event.permissions.error" << false;
        QTest::newRow("no camera service: alert") << false << false << false << int(A::NotDetermined) << true << ""
                                                  << "event.not.supported" << false;
    }
    void spaceRouting()
    {
        QFETCH(bool, shortcutTemplate);
        QFETCH(bool, shortcut);
        QFETCH(bool, supported);
        QFETCH(int, camera);
        QFETCH(bool, settings);
        QFETCH(QString, pushed);
        QFETCH(QString, alert);
        QFETCH(bool, warning);
        // A reference to the fake inside the shared services. init() does not put it back, so each
        // row must set all three fields or it would inherit those of the row before.
        FakeCameraService &fake = m_services.cameraService;
        fake.supported = supported;
        fake.state = CameraService::Authorisation(camera);
        fake.settingsAvailable = settings;
        // The shortcuts and the camera state are in place before the screen is built, so it makes
        // no difference whether it reads them then or on the press.
        journey()->setChooseSpaceShortcutTemplate(shortcutTemplate);
        journey()->setChooseSpaceShortcut(shortcut);

        const auto screen = m_screens.build<ChooseSpaceScreen>();

        QVERIFY(screen);
        QSignalSpy raised(screen.get(), &NavigatorScreen::eventRaised);
        QSignalSpy warnings(screen.get(), &ChooseSpaceScreen::permissionWarningRequested);
        QSignalSpy alerts(&m_services.alerts, &AlertPopup::requested);
        // A tile is named by its own title, so the test asks the screen for it rather than
        // repeating the text.
        screen->chooseTile(screen->indoorTitle());

        // The chosen space is stored in every row, including those where the route ends in a
        // warning or an alert.
        QCOMPARE(journey()->space(), 1);
        // When no event was raised this compares an empty string, so one line covers both the rows
        // that push a screen and those that must not.
        QCOMPARE(raised.isEmpty() ? QString() : raised.first().first().toString(), pushed);
        QCOMPARE(warnings.count(), warning ? 1 : 0);
        if (alert.isEmpty()) {
            QCOMPARE(alerts.count(), 0);
        } else {
            QCOMPARE(alerts.count(), 1);
            QCOMPARE(alerts.first().at(1).toString(), QStringLiteral("WHOA!"));
            // The alert's text ends with its code in brackets, for example
            // "(event.not.supported)", and that ending tells the three alerts apart. The title is
            // the same for all of them.
            QVERIFY(alerts.first().at(2).toString().endsWith("(" + alert + ")"));
        }
    }

    void spaceTilesSetTheSpaceAndReport()
    {
        // The shortcut sends the press on to the room size, so the result does not depend on the
        // camera state the routing rows left in the fake.
        journey()->setChooseSpaceShortcut(true);
        const auto screen = m_screens.build<ChooseSpaceScreen>();
        QVERIFY(screen);
        screen->chooseTile(screen->outdoorTitle());
        QCOMPARE(journey()->space(), 2);
        QCOMPARE(events(), QStringList({"event:Rate My Space|Click|Rate, Indoor/Outdoor, Outdoor"}));
    }

    void homeTilesResetThenSetTheirJourney()
    {
        journey()->setSpace(2);
        journey()->setTotalPlantsCount(4);
        const auto home = m_screens.build<HomeScreen>();
        QVERIFY(home);
        // Building the home screen has already reset the journey: space is back to 0 and the room
        // size to 20, the same area as the medium room.
        QCOMPARE(journey()->space(), 0);
        QCOMPARE(journey()->roomSize(), 20.0);
        // Set again so that the tile's own reset can be seen, separately from the one made by
        // building the screen.
        journey()->setSpace(1);
        home->chooseRate();
        QCOMPARE(journey()->space(), 0);
        QVERIFY(journey()->chooseSpaceShortcut());
        QCOMPARE(journey()->selectedJourney(), QStringLiteral("Rate"));
        home->chooseStyle();
        // Rate switches this shortcut on and Style must switch it off again. Left on, it would
        // send a styling user to the room size instead of the camera.
        QVERIFY(!journey()->chooseSpaceShortcut());
        QVERIFY(!journey()->lookAndFeelShortcut());
        QCOMPARE(journey()->selectedJourney(), QStringLiteral("Style"));
        QCOMPARE(events(), QStringList({"event:Home Screen|Click|Home, Rate my space",
                                        "event:Home Screen|Click|Home, Style my space"}));
    }

    void improveRatingShowsTheBandOfWellbeing()
    {
        journey()->setSpace(1);
        // The rating inputs are written straight into the journey: three plants of two sizes in an
        // indoor room of area 20.
        journey()->setRoomSize(20);
        journey()->setTotalPlantsCount(3);
        journey()->setDiffPlantsCounter(2);
        const auto screen = m_screens.build<ImproveRatingScreen>();
        QVERIFY(screen);
        QCOMPARE(screen->airQuality(), 0.5909835893885931);
        QCOMPARE(screen->wellbeing(), 0.16866478870682008);
        // The message is looked up from the wellbeing value, not from the air quality, so the same
        // value is given to the rating's own lookup for comparison.
        QCOMPARE(screen->message(), m_services.rating.getRatingCopy(0.16866478870682008).description);
        QVERIFY(!screen->hasBackButton());
        QSignalSpy raised(screen.get(), &NavigatorScreen::eventRaised);
        screen->addNewPlants();
        // Adding plants from here marks the shortcut as well as raising the event for the next
        // screen.
        QVERIFY(journey()->lookAndFeelShortcut());
        QCOMPARE(raised.first().first().toString(), QStringLiteral("LookAndFeelScreen"));
        QCOMPARE(events().last(), QStringLiteral("event:Rate My Space|Click|Rate, your rating, add new"));
    }
    void introFrameDurations_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("seconds");
        // Positions count from zero, so the first frame is 0 and the eighteenth is 17.
        QTest::newRow("first frame") << 0 << 0.1;
        QTest::newRow("third frame") << 2 << 0.2;
        QTest::newRow("fifth frame") << 4 << 0.1;
        QTest::newRow("sixth frame") << 5 << 0.2;
        QTest::newRow("seventeenth frame") << 16 << 0.5;
        QTest::newRow("last frame stands") << 17 << 2.0;
        // Position 17 is the last one with a time of its own; past it the duration falls back to a
        // twelfth of a second.
        QTest::newRow("a nineteenth frame") << 18 << 1.0 / 12.0;
    }
    void introFrameDurations()
    {
        QFETCH(int, position);
        QFETCH(double, seconds);
        QCOMPARE(IntroScreen::frameDuration(position), seconds);
    }

    // The frames in the rows above from 0 to 17 add up to 3.1 seconds, so the other twelve must
    // share 1.3 seconds. Changing one frame's time means changing another, or this total.
    void introLastsFourPointFourSeconds()
    {
        double total = 0;
        for (int i = 0; i < 18; ++i)
            total += IntroScreen::frameDuration(i);
        // Tenths have no exact binary form and their rounding errors add up, so the sum is
        // compared with a margin.
        QVERIFY(qAbs(total - 4.4) < 1e-9);
    }

    void introCoversTheStage_data()
    {
        QTest::addColumn<QSizeF>("frame");
        QTest::addColumn<QSizeF>("stage");
        QTest::addColumn<QRectF>("rect");
        QTest::newRow("same proportions") << QSizeF(1280, 720) << QSizeF(960, 540) << QRectF(0, 0, 960, 540);
        // The picture is scaled by the larger of the two ratios: 1024/1280 is 0.8 and 768/720 is
        // about 1.067. That gives a width of 1365.33, and half of the extra 341.33 goes to each
        // side, hence x at -170.67.
        QTest::newRow("4:3 stage: overhang split left and right")
                << QSizeF(1280, 720) << QSizeF(1024, 768) << QRectF(-170.66666666666669, 0, 1365.3333333333335, 768);
        QTest::newRow("tall stage: overhang split top and bottom")
                << QSizeF(1280, 720) << QSizeF(1280, 1000) << QRectF(-248.88888888888891, 0, 1777.7777777777778, 1000);
    }
    void introCoversTheStage()
    {
        QFETCH(QSizeF, frame);
        QFETCH(QSizeF, stage);
        QFETCH(QRectF, rect);
        const QRectF cover = IntroScreen::coverRect(frame, stage);
        QVERIFY2(qAbs(cover.x() - rect.x()) < 1e-6 && qAbs(cover.width() - rect.width()) < 1e-6 &&
                         qAbs(cover.height() - rect.height()) < 1e-6,
                 qPrintable(
                         QString("%1,%2 %3x%4").arg(cover.x()).arg(cover.y()).arg(cover.width()).arg(cover.height())));
        // The check above leaves out y. In these rows the cover is as high as the stage, so
        // containing the stage also pins y to 0. Touching edges count as contained.
        QVERIFY(cover.contains(QRectF(QPointF(), stage)));
    }

    void airQualityExplanationFollowsTheSpace_data()
    {
        QTest::addColumn<int>("space");
        QTest::addColumn<QString>("start");
        QTest::newRow("indoor explains the filtering") << 1 << "Plants improve the air indoors";
        QTest::newRow("outdoor notes the clean air") << 2 << "You've started with 100% air quality";
        // Only space 1 gets the indoor text; 0 and 2 share the other one.
        QTest::newRow("no space counts as outdoor") << 0 << "You've started with 100% air quality";
    }
    void airQualityExplanationFollowsTheSpace()
    {
        QFETCH(int, space);
        QFETCH(QString, start);
        journey()->setSpace(space);
        QSignalSpy requested(&m_services.helpers, &Helpers::explanationRequested);
        // Called on the helpers directly, without a screen. The popup's content arrives as the
        // signal's arguments: title, text and picture name.
        m_services.helpers.createAirQualityPopup();
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.first().at(0).toString(), QStringLiteral("Air Quality"));
        QVERIFY(requested.first().at(1).toString().startsWith(start));
        QCOMPARE(requested.first().at(2).toString(), QStringLiteral("ico-air-big"));
    }
};

// Creates the application object and runs the private slots. The class is declared in a .cpp file,
// so its generated moc code has to be included after it.
QTEST_MAIN(TestQuestionnaire)
#include "tst_questionnaire.moc"
