/*
 * Runs the navigator in a shown QQuickView and checks which events change the stack of screens,
 * with which transition, and what gets reported. Each test starts on a new view made from
 * NavigatorHarness.qml, whose root object gives access to the navigator and to the host that holds
 * the active screen. An event is raised on the active screen, the navigator changes its stack, and
 * the host's transition is finished by hand so that the next step need not wait for it. The
 * services outlive the views, so their recorded calls are cleared between tests and wherever only
 * later calls should count.
 */
#include "AbstractScreen.h"
#include "Assets.h"
#include "Bootstrap.h"
#include "LogRecorder.h"
#include "RecordingServices.h"
#include "ScreenHost.h"
#include "ScreenNavigator.h"
#include "TestServices.h"

#include <QQmlEngine>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_AppPlugin)

// The navigator with the app's real graph and test-only screens.
class TestNavigator : public QObject
{
    Q_OBJECT

    TestServices m_services;
    // Created in init() and deleted in cleanup(). m_root is the view's root object and is
    // destroyed with it, so it may be used only between the two.
    QQuickView *m_view = nullptr;
    Bootstrap *m_root = nullptr;

    ScreenNavigator *navigator() const { return m_root->navigator(); }
    ScreenHost *host() const { return m_root->host(); }
    // Asked for anew at each use, because a push or pop puts a different object here. Tests that
    // hold on to a screen across a push do so through a QPointer.
    NavigatorScreen *active() const { return host()->activeScreen(); }

    // Finishing the transition makes the new screen settle at once, so the next event is raised
    // there without waiting out, for instance, the two seconds of the intro's crossfade.
    void raise(const QString &event)
    {
        active()->raise(event);
        host()->finishTransition();
    }
    // Takes events rather than screens, and raises each on the screen that the one before led to:
    // IntroScreen, HomeScreen, GoBack ends on IntroScreen.
    void push(const QStringList &events)
    {
        for (const QString &e : events)
            raise(e);
    }
    QStringList events() const { return m_services.calls.filter(QStringLiteral("event:")); }

private slots:
    void initTestCase()
    {
        QSignalSpy loaded(&m_services.assets, &Assets::loaded);
        m_services.assets.load();
        QVERIFY(loaded.wait(10000));
    }
    void init()
    {
        m_services.calls.clear();
        m_view = new QQuickView;
        // The services and the import path have to be on the engine before setSource(), because
        // the harness resolves its imports and bindings as it loads.
        m_services.publishOn(m_view->engine());
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_view->setSource(QUrl::fromLocalFile(QStringLiteral(VIEWS_DIR "/NavigatorHarness.qml")));
        // value(0) gives an empty error when the list has none, so building the message cannot run
        // past the end of the list.
        QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(m_view->errors().value(0).toString()));
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
        m_root = qobject_cast<Bootstrap *>(m_view->rootObject());
        QVERIFY(m_root && navigator());
        QCOMPARE(navigator()->stack(), QStringList({"LoadingScreen"}));
    }
    void cleanup()
    {
        delete m_view;
        m_view = nullptr;
    }

    void onlyRegisteredScreensWithViewsAreEntries()
    {
        // LookAndFeelScreen is absent here although HomeScreen has an event for it; the tests of a
        // push to an unregistered screen depend on that.
        QCOMPARE(m_root->registeredScreens(),
                 QStringList({"LoadingScreen", "IntroScreen", "HomeScreen", "ChooseSpaceScreen", "RoomSizeScreen",
                              "ChoosePlantsScreen"}));
    }

    void listedPushEventsPushAndOthersDoNothing_data()
    {
        // Each row starts at LoadingScreen, and the expected stack is written root first. An event
        // counts only for the screen that raises it: HomeScreen is pushed from IntroScreen but
        // ignored at LoadingScreen.
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("stack");
        QTest::newRow("listed event pushes")
                << QStringList {"IntroScreen"} << QStringList {"LoadingScreen", "IntroScreen"};
        QTest::newRow("event of another screen's row does nothing")
                << QStringList {"HomeScreen"} << QStringList {"LoadingScreen"};
        QTest::newRow("unknown event does nothing") << QStringList {"event.unknown"} << QStringList {"LoadingScreen"};
        QTest::newRow("listed but unregistered screen does nothing")
                << QStringList {"IntroScreen", "HomeScreen", "LookAndFeelScreen"}
                << QStringList {"LoadingScreen", "IntroScreen", "HomeScreen"};
        QTest::newRow("rate journey") << QStringList {"IntroScreen", "HomeScreen", "ChooseSpaceScreen",
                                                      "RoomSizeScreen", "ChoosePlantsScreen"}
                                      << QStringList {"LoadingScreen",     "IntroScreen",    "HomeScreen",
                                                      "ChooseSpaceScreen", "RoomSizeScreen", "ChoosePlantsScreen"};
        QTest::newRow("GoBack pops one") << QStringList {"IntroScreen", "HomeScreen", "GoBack"}
                                         << QStringList {"LoadingScreen", "IntroScreen"};
        QTest::newRow("GoBack at the root does nothing") << QStringList {"GoBack"} << QStringList {"LoadingScreen"};
    }
    void listedPushEventsPushAndOthersDoNothing()
    {
        QFETCH(QStringList, events);
        QFETCH(QStringList, stack);
        push(events);
        QCOMPARE(navigator()->stack(), stack);
        // The stack holds names while the host holds the actual screen, so both are checked to see
        // that they agree.
        QCOMPARE(active()->screenId(), stack.last());
    }

    void onlyAPushToAnUnregisteredScreenWarns_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("listed, unregistered screen") << QStringList {"IntroScreen", "HomeScreen", "LookAndFeelScreen"}
                                                     << QStringList {"warn|[Navigator] Push to a screen that is not "
                                                                     "registered: LookAndFeelScreen from HomeScreen"};
        // LoadingScreen does not list this event, so it is ignored without a word. Only a listed
        // event whose target is not registered leaves a warning.
        QTest::newRow("event the screen does not list") << QStringList {"RoomSizeScreen"} << QStringList {};
        QTest::newRow("registered screens") << QStringList {"IntroScreen", "HomeScreen"} << QStringList {};
    }
    void onlyAPushToAnUnregisteredScreenWarns()
    {
        QFETCH(QStringList, events);
        QFETCH(QStringList, warnings);
        // Made after init() has built the view, so only lines logged during the pushes are
        // compared.
        LogRecorder log;
        push(events);
        QCOMPARE(log.matching("[Navigator]"), warnings);
    }

    void backButtonPopsOneAndRecordsBack()
    {
        // Makes HomeScreen the root without a transition, so events can be raised on it
        // immediately.
        navigator()->replaceRoot("HomeScreen", ScreenTransition::None, 0);
        push({"ChooseSpaceScreen", "RoomSizeScreen"});
        m_services.calls.clear();
        auto *screen = qobject_cast<AbstractScreen *>(active());
        QVERIFY(screen);
        QQuickItem *back = screen->header()->findChild<QQuickItem *>("backButton");
        QVERIFY(back);
        const QPointF centre = back->mapToScene(QPointF(back->width() / 2, back->height() / 2));
        // A real click at the button's centre, so the button has to be visible to the mouse and
        // connected, not merely present.
        QTest::mouseClick(m_view, Qt::LeftButton, {}, centre.toPoint());
        host()->finishTransition();
        QCOMPARE(navigator()->stack(), QStringList({"HomeScreen", "ChooseSpaceScreen"}));
        // The event carries the name of the screen that was left, not of ChooseSpaceScreen, which
        // is active by now.
        QCOMPARE(events(), QStringList({"event:RoomSizeScreen|Click|Back"}));
    }

    void homeButtonReturnsToANewRootFromAnyDepth()
    {
        navigator()->replaceRoot("HomeScreen", ScreenTransition::Crossfade, 0);
        // The QPointer turns null when the screen is deleted. Its name is still on the stack at
        // that point, so the stack remembers a screen without keeping its object.
        QPointer<NavigatorScreen> firstHome = active();
        push({"ChooseSpaceScreen", "RoomSizeScreen", "ChoosePlantsScreen"});
        QTRY_VERIFY(firstHome.isNull());
        m_services.calls.clear();
        qobject_cast<AbstractScreen *>(active())->onHomeButtonTriggered();
        host()->finishTransition();
        QCOMPARE(navigator()->stack(), QStringList({"HomeScreen"}));
        QCOMPARE(active()->screenId(), QStringLiteral("HomeScreen"));
        QCOMPARE(events(), QStringList({"event:ChoosePlantsScreen|Click|Home"}));
        // The calls were cleared after the first HomeScreen had gone, so this entry can only come
        // from the new one.
        QVERIFY(m_services.calls.contains("screen:HomeScreen"));
    }

    void swipeFromTheLeftEdgePopsWithoutAnalytics()
    {
        navigator()->replaceRoot("HomeScreen", ScreenTransition::None, 0);
        push({"ChooseSpaceScreen"});
        m_services.calls.clear();
        const int y = m_view->height() / 2;
        // The drag starts 3 pixels from the left edge and moves in steps of 40, from 20 to 380,
        // before the release at 400, so that the swipe is seen as movement and not as two distant
        // points.
        QTest::mousePress(m_view, Qt::LeftButton, {}, QPoint(3, y));
        for (int x = 20; x <= 400; x += 40)
            QTest::mouseMove(m_view, QPoint(x, y));
        QTest::mouseRelease(m_view, Qt::LeftButton, {}, QPoint(400, y));
        host()->finishTransition();
        QCOMPARE(navigator()->stack(), QStringList({"HomeScreen"}));
        // The swipe leads to the same stack as the back button would, but unlike the button it
        // reports no event.
        QVERIFY(events().isEmpty());
    }

    void swipeAwayFromTheEdgeDoesNotPop()
    {
        navigator()->replaceRoot("HomeScreen", ScreenTransition::None, 0);
        push({"ChooseSpaceScreen"});
        const int y = m_view->height() / 2;
        // Goes the same way as the edge swipe and travels even further, 500 pixels, so only the
        // starting point can keep it from popping.
        QTest::mousePress(m_view, Qt::LeftButton, {}, QPoint(300, y));
        for (int x = 320; x <= 800; x += 40)
            QTest::mouseMove(m_view, QPoint(x, y));
        QTest::mouseRelease(m_view, Qt::LeftButton, {}, QPoint(800, y));
        QCOMPARE(navigator()->stack(), QStringList({"HomeScreen", "ChooseSpaceScreen"}));
    }

    void screensAreBuiltOnTopAndDestroyedWhenTheyLeave()
    {
        push({"IntroScreen", "HomeScreen"});
        QPointer<NavigatorScreen> home = active();
        push({"ChooseSpaceScreen"});
        // Being covered by another screen is enough to destroy this one; retrying gives a deferred
        // deletion time to happen.
        QTRY_VERIFY(home.isNull());
        raise("GoBack");
        QVERIFY(active() != nullptr);
        QCOMPARE(active()->screenId(), QStringLiteral("HomeScreen"));
        // Coming back builds it anew and reports the screen view again.
        QCOMPARE(m_services.calls.count("screen:HomeScreen"), 2);
    }

    void introIsPushedWithATwoSecondCrossfade()
    {
        QSignalSpy changes(navigator(), &ScreenNavigator::activeScreenChanged);
        // Raised directly instead of through raise(), which would finish the transition and make
        // the isTransitioning() check below fail.
        active()->raise("IntroScreen");
        QCOMPARE(changes.count(), 1);
        // Argument 1 of the signal is the kind of transition and argument 2 its length in
        // milliseconds.
        QCOMPARE(changes.first().at(1).value<ScreenTransition>(), ScreenTransition::Crossfade);
        QCOMPARE(changes.first().at(2).toInt(), 2000);
        QVERIFY(host()->isTransitioning());
        host()->finishTransition();
        active()->raise("HomeScreen");
        QCOMPARE(changes.last().at(1).value<ScreenTransition>(), ScreenTransition::SlideLeft);
    }

    void replacingTheRootLeavesOnlyTheNewRoot()
    {
        push({"IntroScreen"});
        navigator()->replaceRoot("HomeScreen", ScreenTransition::Crossfade, ScreenNavigator::CROSSFADE_MS);
        host()->finishTransition();
        QCOMPARE(navigator()->stack(), QStringList({"HomeScreen"}));
        // GoHome on a stack that already holds only HomeScreen must not add a second one.
        raise("GoHome");
        QCOMPARE(navigator()->stack(), QStringList({"HomeScreen"}));
    }

    void titlesAreUpperCasedAndRefreshOnlyOnChange()
    {
        navigator()->replaceRoot("HomeScreen", ScreenTransition::None, 0);
        auto *screen = qobject_cast<AbstractScreen *>(active());
        // Building the screen may already have refreshed the title, so the checks count from this
        // value.
        const int refreshes = screen->titleRefreshCount();
        screen->setTitle("Room size");
        QCOMPARE(screen->title(), QStringLiteral("ROOM SIZE"));
        QCOMPARE(screen->titleRefreshCount(), refreshes + 1);
        // Both spellings give the text already shown, ROOM SIZE, so neither counts as a change and
        // the count stays one above its start.
        screen->setTitle("Room size");
        screen->setTitle("ROOM SIZE");
        QCOMPARE(screen->titleRefreshCount(), refreshes + 1);
        QQuickItem *title = screen->header()->findChild<QQuickItem *>("headerTitle");
        QCOMPARE(title->property("text").toString(), QStringLiteral("ROOM SIZE"));
    }

    void pausingStopsTheActiveScreen()
    {
        m_root->setRunning(false);
        QVERIFY(!active()->isRunning());
        // A screen pushed while the app is paused must not start by itself. After resuming, the
        // one that runs is IntroScreen, not the screen that was active when the pause began.
        push({"IntroScreen"});
        QVERIFY(!active()->isRunning());
        m_root->setRunning(true);
        QVERIFY(active()->isRunning());
    }
};

QTEST_MAIN(TestNavigator)
#include "tst_navigator.moc"
