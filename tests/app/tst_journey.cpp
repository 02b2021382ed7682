/*
 * Starts the whole app through AppDriver and walks it with mouse or touch events, checking the
 * journey's data, the rating and what the screen shows. The app is started once; init() brings it
 * back to the home screen before each function, so none depends on where the last one ended. Taps
 * find items by name on the active screen, while popups are sought in the whole window. The launch
 * happens only once, so initTestCase() records it and launchReachesTheHomeScreen() just reads the
 * notes.
 */
#include "AppDriver.h"
#include "AppServices.h"
#include "Bootstrap.h"
#include "LoadingScreen.h"
#include "NavigatorScreen.h"
#include "ScreenHost.h"
#include "ScreenNavigator.h"
#include "controllers/AlertPopup.h"
#include "data/SharedData.h"
#include "rating/RatingController.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_AppPlugin)

// The real app, offline, driven with the mouse through the "Rate My Space" journey.
class TestJourney : public QObject
{
    Q_OBJECT

    AppDriver m_app {QStringLiteral("journey")};

    SharedData *journey() const { return m_app.services()->journey(); }
    RatingController *rating() const { return m_app.services()->rating(); }

    QQuickItem *find(const QString &name) const { return m_app.find(name); }
    QQuickItem *overlayItem(const QString &name) const { return m_app.findInWindow(name); }
    // Taps the middle of the item by mouse, or by touch while m_touch is set. The item must be
    // laid out already; tap() waits for that.
    void tapAt(QQuickItem *item)
    {
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        if (m_touch) {
            // Each temporary sequence sends its event when it is destroyed at the end of the
            // statement, so press and release arrive as two events.
            QTest::touchEvent(m_app.window(), m_touchScreen).press(0, centre);
            QTest::touchEvent(m_app.window(), m_touchScreen).release(0, centre);
        } else {
            QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centre);
        }
    }
    void tap(const QString &name)
    {
        QQuickItem *item = find(name);
        QVERIFY2(item, qPrintable("no item " + name + " on " + m_app.activeId()));
        // A screen just opened may not be laid out yet, and an item without width has no useful
        // middle.
        QTRY_VERIFY(item->isVisible() && item->width() > 0);
        tapAt(item);
    }
    // Gives an empty string for a missing item too, so a comparison fails instead of crashing and
    // QTRY_COMPARE can keep asking.
    QString shown(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QString();
    }
    // Set by a function that wants touch; init() switches it off again.
    bool m_touch = false;
    QPointingDevice *m_touchScreen = QTest::createTouchDevice();
    QStringList m_launchScreens;
    bool m_plainBeforeFirstFrame = false;
    bool m_messageAfterFirstFrame = false;
    void shoot(const QString &name) { m_app.shoot(name); }

    // Rate My Space from the home screen: indoor, medium, 2 small and 1 large.
    void rateIndoorMediumSpace(bool screenshots = false)
    {
        tap("rateTile");
        QVERIFY(m_app.waitFor("ChooseSpaceScreen"));
        if (screenshots)
            shoot("space");
        tap("indoorTile");
        QVERIFY(m_app.waitFor("RoomSizeScreen"));
        if (screenshots)
            shoot("room-size");
        tap("size-medium");
        QVERIFY(m_app.waitFor("ChoosePlantsScreen"));
        // Two small and one large: three plants in two sizes, the numbers the callers count on.
        tap("plus-small");
        tap("plus-small");
        tap("plus-large");
        QTRY_COMPARE(shown("count-small"), QStringLiteral("2"));
        QCOMPARE(shown("count-large"), QStringLiteral("1"));
        if (screenshots)
            shoot("plants");
        tap("rateButton");
        QVERIFY(m_app.waitFor("ImproveRatingScreen"));
    }

    // Back from the left edge, as a finger would.
    void swipeBack()
    {
        QQuickWindow *window = m_app.window();
        const int y = window->height() / 2;
        // Starts 3 pixels from the edge. The moves go from 20 to 500 in steps of 40, thirteen in
        // all, and the last is where the button is released.
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(3, y));
        for (int x = 20; x <= 500; x += 40)
            QTest::mouseMove(window, QPoint(x, y));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(500, y));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_app.start());
        // Notes the active screen's id, leaving out an empty id and a repeat of the last one, so
        // one visit makes one entry.
        const auto record = [this] {
            if (!m_app.activeId().isEmpty() &&
                (m_launchScreens.isEmpty() || m_launchScreens.last() != m_app.activeId()))
                m_launchScreens << m_app.activeId();
        };
        // Called once by hand, since the signal is connected only further down and the loading
        // screen is already active.
        record();
        // The first frame is the loading screen's plain background; the news
        // line comes with the logo right after it.
        auto *loading = qobject_cast<LoadingScreen *>(m_app.active());
        QVERIFY(loading);
        // Must be read before the event loop runs again, or the first frame could already have
        // been shown.
        m_plainBeforeFirstFrame = !loading->firstFrameShown() && !find(QStringLiteral("loadingMessage"));
        connect(loading, &LoadingScreen::firstFrameShownChanged, this, [this, loading] {
            // Once the view has seen the change too.
            QMetaObject::invokeMethod(
                    loading,
                    [this, loading] {
                        // Searched from the loading screen itself, as another screen may be active
                        // by the time this queued call runs.
                        const QQuickItem *message = findInVisualTree(loading, QStringLiteral("loadingMessage"));
                        m_messageAfterFirstFrame = message && !message->property("text").toString().isEmpty();
                    },
                    Qt::QueuedConnection);
        });
        const QMetaObject::Connection recording = connect(m_app.host(), &ScreenHost::activeScreenChanged, this, record);
        QVERIFY(QTest::qWaitForWindowExposed(m_app.window()));
        // Every function starts from the home screen the launch ends on.
        QVERIFY(m_app.waitFor("HomeScreen", 40000));
        // The list must hold the launch alone, not the screens of the functions that follow.
        disconnect(recording);
        shoot("home");
    }
    void cleanupTestCase() { m_app.stop(); }

    // Each function starts a journey of its own from a fresh home screen.
    void init()
    {
        m_touch = false;
        if (m_app.activeId() != QLatin1String("HomeScreen")) {
            QVERIFY(m_app.active());
            m_app.active()->raise(QStringLiteral("GoHome"));
        }
        QVERIFY(m_app.waitFor("HomeScreen"));
        // Going home must leave one entry, not add a home on top of the old screens.
        QCOMPARE(m_app.app()->bootstrap()->navigator()->stack(), QStringList({"HomeScreen"}));
    }

    void launchReachesTheHomeScreen()
    {
        QCOMPARE(m_launchScreens, QStringList({"LoadingScreen", "IntroScreen", "HomeScreen"}));
        QVERIFY(m_plainBeforeFirstFrame);
        QVERIFY(m_messageAfterFirstFrame);
    }

    void rateMySpace()
    {
        rateIndoorMediumSpace(true);
        SharedData *journey = this->journey();
        // The tiles' choices as stored: indoor gives 1 and medium gives 20. Two small and one
        // large make 3 plants, of 2 different sizes.
        QCOMPARE(journey->space(), 1);
        QCOMPARE(journey->roomSize(), 20.0);
        QCOMPARE(journey->totalPlantsCount(), 3.0);
        QCOMPARE(journey->diffPlantsCounter(), 2.0);

        // The same wellbeing score is used for the message here and the gauge below, so the two
        // must agree.
        const QString better = rating()->getRatingCopy(0.16866478870682008).description;
        QCOMPARE(find("message")->property("text").toString(), better);
        QObject *gauge = find("gauge")->property("model").value<QObject *>();
        QVERIFY(gauge);
        // The gauge may take a while to reach its values, so it is polled for up to five seconds.
        QTRY_COMPARE_WITH_TIMEOUT(gauge->property("airquality").toDouble(), 0.5909835893885931, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(gauge->property("wellbeing").toDouble(), 0.16866478870682008, 5000);
        QTRY_VERIFY(gauge->property("titleOpacity").toDouble() == 1.0);
        shoot("rating");

        // The wellbeing key explains its score in a popup over the screen.
        tap("wellbeingLegend");
        QTRY_VERIFY(overlayItem("gotItButton") && overlayItem("gotItButton")->isVisible());
        QCOMPARE(overlayItem("title")->property("text").toString(), QStringLiteral("WELLBEING"));
        QTRY_COMPARE(shownOpacity(overlayItem("gotItButton")), 1.0);
        shoot("wellbeing-help");
        tapAt(overlayItem("gotItButton"));
        // Closing takes the button out of the window's tree, not just out of sight.
        QTRY_VERIFY(!overlayItem("gotItButton"));
    }

    void goingBackShowsTheCountsThatAreRated()
    {
        rateIndoorMediumSpace();
        // Taken before the swipe: going back by itself must not change the rating.
        const double rated = rating()->rating().wellbeing();
        swipeBack();
        QVERIFY(m_app.waitFor("ChoosePlantsScreen"));
        // The rebuilt columns show what the rating used.
        QCOMPARE(shown("count-small"), QStringLiteral("2"));
        QCOMPARE(shown("count-medium"), QStringLiteral("0"));
        QCOMPARE(shown("count-large"), QStringLiteral("1"));
        QCOMPARE(journey()->totalPlantsCount(), 3.0);
        QCOMPARE(rating()->rating().wellbeing(), rated);
        shoot("plants-again");

        // New presses add to the shown counts, and the rating follows.
        tap("plus-medium");
        tap("minus-small");
        QTRY_COMPARE(shown("count-medium"), QStringLiteral("1"));
        QCOMPARE(shown("count-small"), QStringLiteral("1"));
        // Small went from 2 to 1 and medium from 0 to 1. The total stays 3, but there are now
        // three sizes in use instead of two.
        QCOMPARE(journey()->totalPlantsCount(), 3.0);
        QCOMPARE(journey()->diffPlantsCounter(), 3.0);
        tap("rateButton");
        QVERIFY(m_app.waitFor("ImproveRatingScreen"));
        const RatingResult expected = rating()->rating();
        QObject *gauge = find("gauge")->property("model").value<QObject *>();
        QTRY_COMPARE_WITH_TIMEOUT(gauge->property("wellbeing").toDouble(), expected.wellbeing(), 5000);
        QCOMPARE(find("message")->property("text").toString(),
                 rating()->getRatingCopy(expected.wellbeing()).description);
    }

    void goingBackAndAddingAPlantMovesTheRating()
    {
        rateIndoorMediumSpace();
        swipeBack();
        QVERIFY(m_app.waitFor("ChoosePlantsScreen"));
        tap("plus-medium");
        QCOMPARE(journey()->totalPlantsCount(), 4.0);
        tap("rateButton");
        QVERIFY(m_app.waitFor("ImproveRatingScreen"));
        const RatingResult expected = rating()->rating();
        // The number is the score for 2 small and 1 large; a fourth plant has to raise it, not
        // just change it.
        QVERIFY(expected.wellbeing() > 0.16866478870682008);
        QObject *gauge = find("gauge")->property("model").value<QObject *>();
        QTRY_COMPARE_WITH_TIMEOUT(gauge->property("wellbeing").toDouble(), expected.wellbeing(), 5000);
    }

    void homeButtonStartsAFreshJourneyByTouchOutdoors()
    {
        rateIndoorMediumSpace();
        m_touch = true;
        tap("homeButton");
        QVERIFY(m_app.waitFor("HomeScreen"));
        // The new home screen started a fresh journey.
        QCOMPARE(journey()->totalPlantsCount(), 0.0);
        tap("rateTile");
        QVERIFY(m_app.waitFor("ChooseSpaceScreen"));
        tap("outdoorTile");
        QVERIFY(m_app.waitFor("RoomSizeScreen"));
        tap("size-large");
        QVERIFY(m_app.waitFor("ChoosePlantsScreen"));
        // The columns start from nothing again.
        QCOMPARE(shown("count-small"), QStringLiteral("0"));
        QCOMPARE(shown("count-large"), QStringLiteral("0"));
        tap("plus-medium");
        tap("plus-medium");
        tap("minus-medium");
        QTRY_COMPARE(shown("count-medium"), QStringLiteral("1"));
        tap("rateButton");
        QVERIFY(m_app.waitFor("ImproveRatingScreen"));
        QObject *gauge = find("gauge")->property("model").value<QObject *>();
        // Outdoors the air is clean whatever the plants.
        QTRY_COMPARE_WITH_TIMEOUT(gauge->property("airquality").toDouble(), 1.0, 5000);
        // Compared with the controller's own result rather than a fixed number, so the gauge has
        // to follow the rating.
        QTRY_COMPARE_WITH_TIMEOUT(gauge->property("wellbeing").toDouble(), rating()->rating().wellbeing(), 5000);
        QTRY_VERIFY(find("airTick")->isVisible());
        shoot("rating-outdoor");
    }

    void anAlertShowsOverAnyScreenAndItsOkAnswersOnce()
    {
        int answers = 0;
        AlertPopup *alerts = m_app.services()->alerts();
        // The lambda holds a reference to the local counter, so the alert has to be answered
        // before this function ends.
        alerts->show("Warning", "The catalogue could not be read.", [&answers] { ++answers; });
        // Searched from the window's content item because the alert lies outside the active
        // screen.
        QQuickItem *overlay = m_app.window()->contentItem();
        QTRY_VERIFY(findInVisualTree(overlay, "okButton") && findInVisualTree(overlay, "okButton")->isVisible());
        QQuickItem *panel = findInVisualTree(overlay, "alertPanel");
        QQuickItem *ok = findInVisualTree(overlay, "okButton");
        QVERIFY(panel);
        QCOMPARE(findInVisualTree(overlay, "alertTitle")->property("text").toString(), QStringLiteral("WARNING"));
        QCOMPARE(findInVisualTree(overlay, "alertText")->property("text").toString(),
                 QStringLiteral("The catalogue could not be read."));
        // The white panel holds its texts and the OK button.
        const QRectF panelRect = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
        for (const char *name : {"alertTitle", "alertText", "okButton"}) {
            QQuickItem *item = findInVisualTree(overlay, name);
            const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            // The height is tested as well, because an item with a width but no height could still
            // count as contained.
            QVERIFY2(rect.height() > 0 && panelRect.contains(rect), name);
        }
        shoot("alert");
        QTest::mouseClick(m_app.window(), Qt::LeftButton, {},
                          ok->mapToScene(QPointF(ok->width() / 2, ok->height() / 2)).toPoint());
        QTRY_VERIFY(!findInVisualTree(overlay, "okButton"));
        // One click, one answer; and no alert may be left waiting after it.
        QCOMPARE(answers, 1);
        QCOMPARE(alerts->pendingCount(), 0);
    }
};

QTEST_MAIN(TestJourney)
#include "tst_journey.moc"
