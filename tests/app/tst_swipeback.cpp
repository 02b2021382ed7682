/*
 * Loads a test harness with the real navigation into a fresh window for each data row, then sends
 * it synthesised mouse or touch swipes. Tests push screens by raising events, swipe from x = 3,
 * let the transition finish, and read the result from the navigator's stack. Side effects are read
 * from the calls recorded by the shared services and from the static counters of the probe screen.
 * Both outlive a single test, so init() resets them.
 */
#include "AbstractScreen.h"
#include "Assets.h"
#include "Bootstrap.h"
#include "ProbeScreen.h"
#include "RecordingSource.h"
#include "ScreenFactory.h"
#include "ScreenHost.h"
#include "ScreenNavigator.h"
#include "TestServices.h"
#include "Theme.h"
#include "VisualTree.h"
#include "data/SharedData.h"
#include "dragdrop/DragDropManager.h"
#include "editor/DropArea.h"
#include "editor/PlantDropItem.h"

#include <QQmlEngine>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_AppPlugin)
Q_IMPORT_QML_PLUGIN(VerdantaTestPlugin)

// The swipe from the left edge on the real screen views: it must take the
// touch from whatever is under the finger, and pop through the screen's own
// back path.
class TestSwipeBack : public QObject
{
    Q_OBJECT

    TestServices m_services;
    // The window and its root object are valid only between init() and cleanup(). The root belongs
    // to the view and goes with it, so only the view is deleted.
    QQuickView *m_view = nullptr;
    Bootstrap *m_root = nullptr;
    QPointingDevice *m_touchScreen = QTest::createTouchDevice();

    ScreenNavigator *navigator() const { return m_root->navigator(); }
    ScreenHost *host() const { return m_root->host(); }
    NavigatorScreen *active() const { return host()->activeScreen(); }
    // Picks the analytics out of all recorded calls; other calls do not disturb the comparisons.
    QStringList events() const { return m_services.calls.filter(QStringLiteral("event:")); }

    void push(const QStringList &ids)
    {
        // Each event is raised on the screen that is active at that moment, so the transition must
        // be finished before the next one: a path of three ids goes through three screens.
        for (const QString &id : ids) {
            active()->raise(id);
            host()->finishTransition();
        }
    }
    QRect sceneRect(const QString &name) const
    {
        // A missing item gives an empty rectangle, which contains no point, so the checks of the
        // callers fail instead of using a made-up place.
        QQuickItem *item = findInVisualTree(active(), name);
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect() : QRect();
    }
    // A swipe to the right from the given point, in steps, ending with a release.
    void swipe(const QPoint &from, bool touch, int length = 400)
    {
        const int y = from.y();
        if (touch) {
            // Each of these statements sends its own event, when the temporary sequence object is
            // destroyed.
            QTest::touchEvent(m_view, m_touchScreen).press(0, from, m_view);
            // From x = 3 with the default length the moves go to 43, 83 and so on up to 403, and
            // the release comes at 403. When the length is no multiple of 40, the release covers
            // the rest.
            for (int x = from.x() + 40; x <= from.x() + length; x += 40)
                QTest::touchEvent(m_view, m_touchScreen).move(0, QPoint(x, y), m_view);
            QTest::touchEvent(m_view, m_touchScreen).release(0, QPoint(from.x() + length, y), m_view);
        } else {
            QTest::mousePress(m_view, Qt::LeftButton, {}, from);
            for (int x = from.x() + 40; x <= from.x() + length; x += 40)
                QTest::mouseMove(m_view, QPoint(x, y));
            QTest::mouseRelease(m_view, Qt::LeftButton, {}, QPoint(from.x() + length, y));
        }
    }
    void pushProbe(const QString &view = QStringLiteral("ProbeScreenView"))
    {
        // Registers the probe screen with the view asked for, then makes it reachable: a copy of
        // the home entry gets a push event of the same name and is registered again. The home
        // screen must already be registered.
        ScreenFactory probe(navigator(), QStringLiteral("ProbeScreen"),
                            QUrl(QStringLiteral("qrc:/qt/qml/VerdantaTest/swipe/%1.qml").arg(view)));
        probe.create();
        NavigatorEntry home = *navigator()->entry(QStringLiteral("HomeScreen"));
        home.pushEvents.insert(QStringLiteral("ProbeScreen"), QStringLiteral("ProbeScreen"));
        navigator()->registerEntry(home);
        push({"ProbeScreen"});
        QCOMPARE(active()->screenId(), QStringLiteral("ProbeScreen"));
    }
    ProbeScreen *probe() const { return qobject_cast<ProbeScreen *>(active()); }

private slots:
    void initTestCase()
    {
        Theme::setupStage(1920, 1080, 320, 320, QString());
        QSignalSpy loaded(&m_services.assets, &Assets::loaded);
        // Done once, as the services live as long as the test object. The signal has to arrive
        // while wait() is running.
        m_services.assets.load();
        QVERIFY(loaded.wait(10000));
    }
    void init()
    {
        // Runs before each data row, so nothing chosen or counted in one row reaches the next.
        m_services.journey.resetData();
        ProbeScreen::cleanups = 0;
        ProbeScreen::clicks = 0;
        m_view = new QQuickView;
        // Has to come before setSource(), because the QML looks up the services while it is
        // loading.
        m_services.publishOn(m_view->engine());
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_view->setSource(QUrl::fromLocalFile(QStringLiteral(SWIPE_DIR "/SwipeHarness.qml")));
        QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(m_view->errors().value(0).toString()));
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view));
        m_root = qobject_cast<Bootstrap *>(m_view->rootObject());
        QVERIFY(m_root && navigator() && active());
        host()->finishTransition();
        // Calls made while the first screen was starting are not part of any test.
        m_services.calls.clear();
    }
    void cleanup()
    {
        delete m_view;
        m_view = nullptr;
    }

    void swipeOverAControlOnlyPops_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("touch");
        const QStringList space {"ChooseSpaceScreen"};
        // The help button is on the third screen, so these rows also show that a swipe pops one
        // screen and not the whole path.
        const QStringList plants {"ChooseSpaceScreen", "RoomSizeScreen", "ChoosePlantsScreen"};
        QTest::newRow("outdoor tile, mouse") << space << "outdoorTile" << false;
        QTest::newRow("outdoor tile, touch") << space << "outdoorTile" << true;
        QTest::newRow("size help button, mouse") << plants << "help-small" << false;
        QTest::newRow("size help button, touch") << plants << "help-small" << true;
    }
    void swipeOverAControlOnlyPops()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, control);
        QFETCH(bool, touch);
        push(path);
        const QStringList before = navigator()->stack();
        // Start and end on the control, so that a release would click it.
        const QRect rect = sceneRect(control);
        // Low on the control, clear of the header's back button.
        const QPoint start(3, rect.bottom() - 4);
        // The end stays ten pixels inside the control's right edge: with the edge at 200 the
        // length is 200 - 10 - 3 = 187 and the release comes at 190. Below 120 the gesture would
        // be too short to count as a fair swipe, and the next check fails.
        const int length = std::min(400, rect.right() - 10 - start.x());
        QVERIFY2(rect.contains(start) && length >= 120, "the swipe must start and end on the control");
        const QRect back = sceneRect(QStringLiteral("backButton"));
        QVERIFY2(!back.contains(start), "the swipe must not start on the back button");
        // The pointer becomes null if the item is destroyed, so the check after the swipe can tell
        // a deleted control from one that is merely no longer pressed.
        QPointer<QQuickItem> pressed = findInVisualTree(active(), control);
        m_services.calls.clear();

        swipe(start, touch, length);

        // The leaving screen is still there: its control was cancelled, not released.
        QVERIFY(pressed);
        QVERIFY(!pressed->property("pressed").toBool());
        host()->finishTransition();
        // Exactly the top screen is gone.
        QCOMPARE(navigator()->stack(), before.mid(0, before.size() - 1));
        QCOMPARE(events(), QStringList());
        // resetData() in init() leaves 0 here, and a click on the tile would set 2, as the next
        // test shows.
        QCOMPARE(m_services.journey.space(), 0);
        // Searched from the content item and not from the active screen, so that something opened
        // above the screens is found too.
        QVERIFY(!findInVisualTree(m_view->contentItem(), QStringLiteral("description")));
    }

    void aTapOnTheControlStillWorks()
    {
        push({"ChooseSpaceScreen"});
        QTest::mouseClick(m_view, Qt::LeftButton, {},
                          QPoint(20, sceneRect(QStringLiteral("outdoorTile")).center().y()));
        // The counterpart of the swipe test: near the edge, a press and release without travel
        // must still reach the tile, so the missing effects there are due to the swipe.
        QCOMPARE(m_services.journey.space(), 2);
        QCOMPARE(events().size(), 1);
    }

    void swipeAndBackButtonShareTheCleanUp_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::addColumn<QStringList>("analytics");
        QTest::newRow("edge swipe: clean-up, no analytics") << false << QStringList();
        QTest::newRow("back button: clean-up and Back") << true << QStringList {"event:ProbeScreen|Click|Back"};
    }
    void swipeAndBackButtonShareTheCleanUp()
    {
        QFETCH(bool, byButton);
        QFETCH(QStringList, analytics);
        pushProbe();
        // Drops what was recorded while the probe was pushed, leaving only the calls of the way
        // back.
        m_services.calls.clear();
        if (byButton) {
            QQuickItem *back = probe()->header()->findChild<QQuickItem *>(QStringLiteral("backButton"));
            QVERIFY(back);
            QTest::mouseClick(m_view, Qt::LeftButton, {},
                              back->mapToScene(QPointF(back->width() / 2, back->height() / 2)).toPoint());
        } else {
            swipe(QPoint(3, m_view->height() / 2), false);
        }
        host()->finishTransition();
        QCOMPARE(navigator()->stack(), QStringList({"HomeScreen"}));
        // Exactly one: the clean-up is neither left out by the swipe nor run twice by the button.
        QCOMPARE(ProbeScreen::cleanups, 1);
        QCOMPARE(ProbeScreen::clicks, 0);
        QCOMPARE(events(), analytics);
    }

    void noSwipeWhileAGestureIsUnderWay_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<bool>("pops");
        QTest::newRow("none: pops") << "none" << true;
        QTest::newRow("guard held at the press") << "held" << false;
        QTest::newRow("guard taken during the swipe") << "taken" << false;
        QTest::newRow("guard taken and given back") << "released" << true;
        QTest::newRow("guard taken twice, given back once") << "nested" << false;
        QTest::newRow("item keeps its grab") << "kept" << false;
    }
    void noSwipeWhileAGestureIsUnderWay()
    {
        QFETCH(QString, gesture);
        QFETCH(bool, pops);
        pushProbe();
        ProbeScreen *screen = probe();
        // The guard counts: "nested" begins twice and ends once, so 2 - 1 = 1 is still held, while
        // "released" is back at 0 before the press. "kept" leaves the guard alone and uses the
        // grab only.
        if (gesture == "held" || gesture == "released" || gesture == "nested")
            screen->beginGesture();
        if (gesture == "nested")
            screen->beginGesture();
        if (gesture == "released" || gesture == "nested")
            screen->endGesture();
        if (gesture == "kept")
            screen->setKeepGrab(true);
        const int y = m_view->height() / 2;
        QTest::mousePress(m_view, Qt::LeftButton, {}, QPoint(3, y));
        QTest::mouseMove(m_view, QPoint(30, y));
        // Taken after 27 pixels of travel, with the button down, so a check at the press alone
        // would not be enough.
        if (gesture == "taken")
            screen->beginGesture();
        // The moves go on to 390 and the release is at 400, the same long travel in each row, so
        // only the guard or the grab can make the difference.
        for (int x = 70; x <= 400; x += 40)
            QTest::mouseMove(m_view, QPoint(x, y));
        QTest::mouseRelease(m_view, Qt::LeftButton, {}, QPoint(400, y));
        host()->finishTransition();
        // One entry is the home screen alone; two mean that the probe is still on top of it.
        QCOMPARE(navigator()->stack().size(), pops ? 1 : 2);
        QCOMPARE(ProbeScreen::cleanups, pops ? 1 : 0);
    }

    // On the editor's photo a swipe from the edge still pops, but never while
    // a finger or the mouse moves the active item or drags from a list.
    void noSwipeTakesAMoveOrADragOnThePhoto_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<bool>("touch");
        QTest::addColumn<bool>("pops");
        QTest::newRow("nothing active, touch: pops") << "none" << true << true;
        QTest::newRow("nothing active, mouse: pops") << "none" << false << true;
        QTest::newRow("moving the active item, touch") << "move" << true << false;
        QTest::newRow("moving the active item, mouse") << "move" << false << false;
        QTest::newRow("dragging from a row at the edge, touch") << "drag" << true << false;
        QTest::newRow("dragging from a row at the edge, mouse") << "drag" << false << false;
    }
    void noSwipeTakesAMoveOrADragOnThePhoto()
    {
        QFETCH(QString, gesture);
        QFETCH(bool, touch);
        QFETCH(bool, pops);
        pushProbe(QStringLiteral("PhotoProbeScreenView"));
        auto *area = qobject_cast<DropArea *>(findInVisualTree(active(), QStringLiteral("dropArea")));
        QVERIFY(area);
        const int y = m_view->height() / 2;
        PlantDropItem *item = nullptr;
        DragLog log;
        DragDropManager manager;
        if (gesture == "move") {
            item = new PlantDropItem;
            // Centred on the height of the swipe and flush with the left edge, so the press at x =
            // 3 lands on the item.
            item->setPosition(QPointF(0, y - item->height() / 2));
            area->placeItem(item, true);
        } else if (gesture == "drag") {
            auto *row = new RecordingSource(QStringLiteral("row"), &log, &manager, active());
            // The row covers 50 pixels above and below the swipe and starts at x = 0, so the press
            // lands on it.
            row->setPosition(QPointF(0, y - 50));
            row->setSize(QSizeF(100, 100));
        }
        const qreal startX = item ? item->x() : 0;
        swipe(QPoint(3, y), touch);
        host()->finishTransition();
        QCOMPARE(navigator()->stack().size(), pops ? 1 : 2);
        QCOMPARE(ProbeScreen::cleanups, pops ? 1 : 0);
        // The swipe is 400 long; asking for more than 300 leaves room for travel used up before
        // the move begins, but shows that the item followed the pointer.
        if (gesture == "move")
            QVERIFY(item->x() > startX + 300);
        // The exact list shows that the drag began once and ran to its end, with no other call
        // recorded between.
        if (gesture == "drag")
            QCOMPARE(log.lines, (QStringList {"row:dragStart", "row:dragComplete"}));
    }
};

QTEST_MAIN(TestSwipeBack)
#include "tst_swipeback.moc"
