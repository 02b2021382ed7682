/*
 * Starts the whole app against an empty temporary data folder and an unreachable server, then
 * drives it with synthetic key presses alone. One Main instance serves all the tests, so each test
 * inherits the state the one before left, and init() brings the app back to the home screen first.
 * The tests move focus with tabTo(), press a key, then wait with waitFor() until the next screen
 * has settled. Controls are recognised by the object name of the window's active focus item, so
 * renaming one in QML breaks the walk.
 */
#include "AppServices.h"
#include "Bootstrap.h"
#include "Main.h"
#include "NavigatorScreen.h"
#include "ScreenHost.h"
#include "TestDevice.h"
#include "VisualTree.h"
#include "data/SharedData.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_AppPlugin)

// The real app, offline, on a desktop keyboard only: Tab and Shift+Tab walk
// the controls with a ring round the one in focus, Enter and Space press,
// the arrows page the looks.
class TestKeyboard : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    // Built in initTestCase() once the environment is set, and released in cleanupTestCase() while
    // the application object still exists.
    std::unique_ptr<Main> m_app;

    QQuickWindow *window() const { return m_app->window(); }
    ScreenHost *host() const { return m_app->bootstrap()->host(); }
    NavigatorScreen *active() const { return host()->activeScreen(); }
    QString activeId() const { return active() ? active()->screenId() : QString(); }
    // The id alone is not enough: keys pressed during a transition could reach a screen that is
    // still moving, so both conditions must hold at the same moment.
    bool waitFor(const QString &screenId, int ms = 15000)
    {
        return QTest::qWaitFor([&] { return activeId() == screenId && !host()->isTransitioning(); }, ms);
    }
    QString focused() const
    {
        const QQuickItem *item = window()->activeFocusItem();
        return item ? item->objectName() : QString();
    }
    // Tab (or Shift+Tab) until the control named has the focus: it must
    // come within one round of the screen's controls.
    bool tabTo(const QString &name, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Focus is checked before each press, so a control that already has it costs no key. The
        // cap of 40 ends the search when the name never comes up.
        for (int i = 0; i < 40 && focused() != name; ++i)
            QTest::keyClick(window(), Qt::Key_Tab, modifiers);
        return focused() == name;
    }
    void shoot(const QString &name)
    {
        const QString dir = qEnvironmentVariable("VERDANTA_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            window()->grabWindow().save(dir + "/keyboard-" + name + ".png");
    }
    bool ringShown() const
    {
        // The ring is searched for below the focused item only, so a ring left showing on another
        // control does not count.
        QQuickItem *item = window()->activeFocusItem();
        const QQuickItem *ring = item ? findInVisualTree(item, QStringLiteral("focusRing")) : nullptr;
        return ring && ring->isVisible();
    }

private slots:
    void initTestCase()
    {
        // Both variables are set before Main is constructed, so they are in place however early
        // the app reads them.
        qputenv("VERDANTA_DATA_DIR", m_data.path().toUtf8());
        // Nothing listens there: the launch is offline.
        qputenv("VERDANTA_API_URL", "http://127.0.0.1:9");
        m_app = std::make_unique<Main>(testDevice());
        QVERIFY(m_app->start());
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        window()->requestActivate();
        QVERIFY(waitFor("HomeScreen", 40000));
    }
    void cleanupTestCase() { m_app.reset(); }

    void init()
    {
        // A test may end on any screen, and raising GoHome when already at home would be an extra
        // navigation.
        if (activeId() != QLatin1String("HomeScreen"))
            active()->raise(QStringLiteral("GoHome"));
        QVERIFY(waitFor("HomeScreen"));
    }

    void tabWalksTheHomeScreenInReadingOrderBothWays()
    {
        QVERIFY(tabTo("styleTile"));
        QVERIFY(ringShown());
        QTest::keyClick(window(), Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("rateTile"));
        QVERIFY(ringShown());
        shoot("home");
        QTest::keyClick(window(), Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("leafButton"));
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, which is why no modifier is
        // passed.
        QTest::keyClick(window(), Qt::Key_Backtab);
        QCOMPARE(focused(), QStringLiteral("rateTile"));
    }

    void aPopupTakesTheFocusAndGivesItBack()
    {
        QVERIFY(tabTo("leafButton"));
        QTest::keyClick(window(), Qt::Key_Space);
        QVERIFY(QTest::qWaitFor(
                [&] { return findInVisualTree(window()->contentItem(), QStringLiteral("gotItButton")); }));
        // Tab stays inside the open dialog.
        QVERIFY(tabTo("gotItButton"));
        QVERIFY(ringShown());
        shoot("about");
        QTest::keyClick(window(), Qt::Key_Return);
        // The dialog may take a moment to leave and the focus to return, so both checks are
        // retried.
        QTRY_VERIFY(!findInVisualTree(window()->contentItem(), QStringLiteral("gotItButton")));
        QTRY_COMPARE(focused(), QStringLiteral("leafButton"));
    }

    void theRateJourneyByKeyboardOnly()
    {
        QVERIFY(tabTo("rateTile"));
        QTest::keyClick(window(), Qt::Key_Return);
        QVERIFY(waitFor("ChooseSpaceScreen"));
        QVERIFY(tabTo("indoorTile"));
        QTest::keyClick(window(), Qt::Key_Space);
        QVERIFY(waitFor("RoomSizeScreen"));
        QVERIFY(tabTo("size-medium"));
        QTest::keyClick(window(), Qt::Key_Enter);
        QVERIFY(waitFor("ChoosePlantsScreen"));
        QVERIFY(tabTo("plus-small"));
        // Focus stays on the plus button after a press: Return adds one small plant and Space a
        // second. With the large one below, the total is 3.
        QTest::keyClick(window(), Qt::Key_Return);
        QTest::keyClick(window(), Qt::Key_Space);
        QVERIFY(tabTo("plus-large"));
        shoot("plant-count");
        QTest::keyClick(window(), Qt::Key_Return);
        SharedData *journey = m_app->services()->journey();
        QCOMPARE(journey->totalPlantsCount(), 3.0);
        QVERIFY(tabTo("rateButton"));
        QTest::keyClick(window(), Qt::Key_Return);
        QVERIFY(waitFor("ImproveRatingScreen"));
    }

    void theArrowsPageTheLooks()
    {
        QVERIFY(tabTo("styleTile"));
        QTest::keyClick(window(), Qt::Key_Return);
        QVERIFY(waitFor("LookAndFeelScreen"));
        QVERIFY(tabTo("looksSlider"));
        QVERIFY(ringShown());
        // Kept from the focus item, so the page checks read the very control that receives the
        // arrows.
        QQuickItem *slider = window()->activeFocusItem();
        QCOMPARE(slider->property("pageShown").toInt(), 0);
        QTest::keyClick(window(), Qt::Key_Right);
        QTRY_COMPARE(slider->property("pageShown").toInt(), 1);
        QTest::keyClick(window(), Qt::Key_Left);
        QTRY_COMPARE(slider->property("pageShown").toInt(), 0);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
