/*
 * Checks the order of events, the error reports and the hit testing of the drag manager with real
 * touch and mouse input on a small window. Tests describe a gesture as a list of words; run()
 * turns each into input for the window, the sources and targets write what they hear into one
 * DragLog, and the test compares its lines with the expected ones. Both sources, both targets and
 * the manager are built anew by init(), because each test depends on a fresh log and on no finger
 * being down.
 */
#include "RecordingSource.h"
#include "RecordingTarget.h"
#include "TouchDriver.h"
#include "dragdrop/DragData.h"
#include "dragdrop/DragDropManager.h"
#include "dragdrop/StageHitTest.h"

#include <QPointingDevice>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

namespace {
// The middles of the two sources, which init() stacks in the left column: S from y 0 to 100 and S2
// from y 100 to 200.
const QPoint SourcePoint(50, 50);
const QPoint SecondSourcePoint(50, 150);
// Places are window points. A and A' lie on target A, B and B' on target B, E and E' on empty
// ground between the sources and the targets, and O at x 450 is outside the 400 wide window. A
// change to the layout in init() has to keep these true.
const QHash<QString, QPoint> Places {
        {"A", {250, 50}},  {"A'", {260, 60}},  {"B", {250, 200}}, {"B'", {270, 220}},
        {"E", {150, 250}}, {"E'", {160, 270}}, {"O", {450, 50}},
};
} // namespace

// A manager that lets the test call its internal completion step.
class OpenManager : public DragDropManager
{
public:
    using DragDropManager::completeDrag;
};

class TestDragDropManager : public QObject
{
    Q_OBJECT
    std::unique_ptr<QQuickWindow> m_window;
    // The sources hold this as a raw pointer, so it is created before them and no input may arrive
    // once it is gone.
    std::unique_ptr<OpenManager> m_manager;
    DragLog m_log;
    RecordingSource *m_source = nullptr;
    RecordingSource *m_secondSource = nullptr;
    RecordingTarget *m_targetA = nullptr;
    RecordingTarget *m_targetB = nullptr;
    QQuickItem *m_layer = nullptr;

    // Which pointer drives the drag the steps act on.
    bool m_mouse = false;
    int m_touchId = 1;
    // The last point the pointer was sent to, because a mouse release needs a position while a
    // touch release needs only the finger's id.
    QPoint m_at;
    std::optional<TouchDriver> m_touches;

    // Also makes this pointer the one that moveTo() and release() act on. After "touch S" and
    // "touch S2" the later steps therefore move finger 2, while finger 1 stays down until
    // cleanup().
    void press(bool mouse, int id, const QPoint &at)
    {
        m_mouse = mouse;
        m_touchId = id;
        m_at = at;
        if (mouse)
            QTest::mousePress(m_window.get(), Qt::LeftButton, {}, at);
        else
            m_touches->press(id, at);
    }
    void moveTo(const QPoint &at)
    {
        m_at = at;
        if (m_mouse)
            QTest::mouseMove(m_window.get(), at);
        else
            m_touches->move(m_touchId, at);
    }
    void release()
    {
        if (m_mouse)
            QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, m_at);
        else
            m_touches->release(m_touchId);
    }
    // The first word of a step is the verb and the second its place. A press on S uses id 1 and a
    // press on S2 uses id 2, so the two touches count as different fingers. A place after "move"
    // must be a key of Places.
    void run(const QStringList &steps)
    {
        for (const QString &step : steps) {
            const QStringList words = step.split(' ');
            const QString verb = words.value(0);
            if (verb == "touch" || verb == "mouse")
                press(verb == "mouse", words.value(1) == "S2" ? 2 : 1,
                      words.value(1) == "S2" ? SecondSourcePoint : SourcePoint);
            else if (verb == "move")
                moveTo(Places.value(words.value(1)));
            else if (verb == "release")
                release();
            else if (verb == "escape")
                QTest::keyClick(m_window.get(), Qt::Key_Escape);
            else if (verb == "back")
                QTest::keyClick(m_window.get(), Qt::Key_Back);
            else if (verb == "cancel") {
                // A cancel ends the whole touch sequence, not one finger, so it carries no points
                // and goes straight to the window.
                QTouchEvent cancel(QEvent::TouchCancel, TouchDriver::device());
                QCoreApplication::sendEvent(m_window.get(), &cancel);
            } else
                QFAIL(qPrintable("unknown step " + step));
        }
    }

private slots:
    // The window comes first, as the touch driver and the items need it, then the manager, then
    // the sources that keep a pointer to it. The items are children of the content item and are
    // deleted with the window.
    void init()
    {
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(400, 300);
        m_touches.emplace(m_window.get());
        m_manager = std::make_unique<OpenManager>();
        m_log = {};
        m_mouse = false;
        QQuickItem *root = m_window->contentItem();
        m_source = new RecordingSource("S", &m_log, m_manager.get(), root);
        m_source->setSize({100, 100});
        m_secondSource = new RecordingSource("S2", &m_log, m_manager.get(), root);
        m_secondSource->setPosition({0, 100});
        m_secondSource->setSize({100, 100});
        m_targetA = new RecordingTarget("A", &m_log, root);
        m_targetA->setPosition({200, 0});
        m_targetA->setSize({100, 100});
        m_targetB = new RecordingTarget("B", &m_log, root);
        m_targetB->setPosition({200, 150});
        m_targetB->setSize({100, 100});
        // B stays in the refusing role, so a drag over it gets enter and move events but can't end
        // in a drop.
        m_targetB->accepts = false;
        // The avatar layer covers the whole window above everything. It draws nothing itself, so
        // the hit test still finds the targets below it.
        m_layer = new QQuickItem(root);
        m_layer->setSize({400, 300});
        m_layer->setZ(1000);
        m_manager->setPopupLayer(m_layer);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        // Lift every finger still down, so the next test starts with none.
        m_touches.reset();
        // The manager goes only after the fingers are lifted, since the releases still pass
        // through the items to it.
        m_manager.reset();
        m_window.reset();
    }

    void eventOrders_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("events");
        // A accepts on enter; B never does.
        QTest::newRow("onto an accepting target, released there")
                << QStringList {"touch S", "move A", "move A'", "release"}
                << QStringList {"S:dragStart", "A:dragEnter", "A:dragMove", "A:dragDrop", "S:dragComplete dropped"};
        QTest::newRow("by mouse onto an accepting target")
                << QStringList {"mouse S", "move A", "move A'", "release"}
                << QStringList {"S:dragStart", "A:dragEnter", "A:dragMove", "A:dragDrop", "S:dragComplete dropped"};
        QTest::newRow("released over no target")
                << QStringList {"touch S", "move E", "release"} << QStringList {"S:dragStart", "S:dragComplete"};
        QTest::newRow("released over a target that did not accept: no exit")
                << QStringList {"touch S", "move B", "move B'", "release"}
                << QStringList {"S:dragStart", "B:dragEnter", "B:dragMove", "S:dragComplete"};
        // The exit is logged on the way from A to E. The step from E to E' adds no line, as there
        // is no target on either side of it.
        QTest::newRow("from a target to none, then nothing until release")
                << QStringList {"touch S", "move A", "move E", "move E'", "release"}
                << QStringList {"S:dragStart", "A:dragEnter", "A:dragExit", "S:dragComplete"};
        // The old target hears its exit before the new one hears its enter. B refuses, so the
        // completion carries no "dropped".
        QTest::newRow("from one target to another")
                << QStringList {"touch S", "move A", "move B", "release"}
                << QStringList {"S:dragStart", "A:dragEnter", "A:dragExit", "B:dragEnter", "S:dragComplete"};
        // Unlike a release over a target that refused, a cancel by key does send the exit. The
        // move and the release that follow must add nothing, although the finger is still down.
        QTest::newRow("Escape over a target")
                << QStringList {"touch S", "move A", "escape", "move A'", "release"}
                << QStringList {"S:dragStart", "A:dragEnter", "A:dragExit", "S:dragComplete"};
        QTest::newRow("Back over a target")
                << QStringList {"touch S", "move A", "back", "release"}
                << QStringList {"S:dragStart", "A:dragEnter", "A:dragExit", "S:dragComplete"};
        // The second press ends the first drag completely, exit and completion included, before S2
        // hears its start. The last two steps belong to finger 2.
        QTest::newRow("a new drag while one is under way")
                << QStringList {"touch S", "move A", "touch S2", "move E", "release"}
                << QStringList {"S:dragStart",    "A:dragEnter",  "A:dragExit",
                                "S:dragComplete", "S2:dragStart", "S2:dragComplete"};
        // Outside the window A gets no exit, yet the release there counts as no drop.
        QTest::newRow("mouse released off the window drops nothing")
                << QStringList {"mouse S", "move A", "move O", "release"}
                << QStringList {"S:dragStart", "A:dragEnter", "S:dragComplete"};
        // Coming back logs a dragMove and not a second dragEnter: A remained the target, and
        // stayed accepted, while the mouse was outside.
        QTest::newRow("mouse back from off the window still drops")
                << QStringList {"mouse S", "move A", "move O", "move A'", "release"}
                << QStringList {"S:dragStart", "A:dragEnter", "A:dragMove", "A:dragDrop", "S:dragComplete dropped"};
        // A system cancel sends no exit to the target, which sets it apart from Escape and Back.
        QTest::newRow("a cancelled touch drops nothing")
                << QStringList {"touch S", "move A", "cancel"}
                << QStringList {"S:dragStart", "A:dragEnter", "S:dragComplete"};
    }
    void eventOrders()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, events);
        run(steps);
        QCOMPARE(m_log.lines, events);
        // However the gesture ended, the manager must be idle again: no drag, no finger (-1) and
        // no error.
        QVERIFY(!m_manager->isDragging());
        QCOMPARE(m_manager->touchPointID(), -1);
        QCOMPARE(m_manager->lastErrorKind(), DragDropManager::ErrorKind::None);
    }

    void positionsAreInTheTargetsCoordinates()
    {
        // A's corner is at (200, 0), so window point (250, 50) becomes (50, 50) and (260, 60)
        // becomes (60, 60). Point E would be (-50, 250) in A's terms and must not show up.
        run({"touch S", "move A", "move A'", "move E"});
        // Enter and move at the finger; the exit at the last point over the target.
        QCOMPARE(m_log.positions, (QList<QPointF> {{50, 50}, {60, 60}, {60, 60}}));
        release();
    }

    void errors_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        const int argument = int(DragDropManager::ErrorKind::Argument);
        QTest::newRow("no source") << "start without source" << argument << DragDropManager::ERROR_NO_SOURCE;
        QTest::newRow("no data") << "start without data" << argument << DragDropManager::ERROR_NO_DATA;
        QTest::newRow("no source and no data: the source first")
                << "start without both" << argument << DragDropManager::ERROR_NO_SOURCE;
        QTest::newRow("source off the stage")
                << "start off stage" << argument << DragDropManager::ERROR_SOURCE_OFF_STAGE;
        QTest::newRow("accept by a target the finger is not over")
                << "accept B over A" << argument << DragDropManager::ERROR_ACCEPT;
        QTest::newRow("accept after the exit") << "accept A after exit" << argument << DragDropManager::ERROR_ACCEPT;
        QTest::newRow("complete while idle") << "complete idle" << int(DragDropManager::ErrorKind::IllegalOperation)
                                             << DragDropManager::ERROR_NOT_ACTIVE;
    }
    // Each call must return false, store its kind and message and raise the signal exactly once.
    // Where a drag is under way, release() comes before the checks, so the stored error has to
    // outlive the end of that drag.
    void errors()
    {
        QFETCH(QString, call);
        QFETCH(int, kind);
        QFETCH(QString, message);
        DragData data;
        // It has no parent and so no window, which is what puts it off the stage.
        QQuickItem offStage;
        QSignalSpy raised(m_manager.get(), &DragDropManager::errorRaised);
        bool ok = true;
        if (call == "start without source")
            ok = m_manager->startDrag(nullptr, 1, SourcePoint, &data);
        else if (call == "start without data")
            ok = m_manager->startDrag(m_source, 1, SourcePoint, nullptr);
        else if (call == "start without both")
            ok = m_manager->startDrag(nullptr, 1, SourcePoint, nullptr);
        else if (call == "start off stage")
            ok = m_manager->startDrag(&offStage, 1, SourcePoint, &data);
        else if (call == "accept B over A") {
            run({"touch S", "move A"});
            ok = m_manager->acceptDrag(m_targetB);
            release();
        } else if (call == "accept A after exit") {
            run({"touch S", "move A", "move E"});
            ok = m_manager->acceptDrag(m_targetA);
            release();
        } else if (call == "complete idle")
            ok = m_manager->completeDrag(false);
        QVERIFY(!ok);
        QCOMPARE(int(m_manager->lastErrorKind()), kind);
        QCOMPARE(m_manager->lastError(), message);
        QCOMPARE(raised.count(), 1);
    }

    // The order inside startDrag() shows here: the running drag is cancelled first and the
    // arguments are checked afterwards. The null data is refused, but the first drag is gone all
    // the same.
    void failedStartHasCancelledTheEarlierDrag()
    {
        run({"touch S", "move A"});
        QVERIFY(!m_manager->startDrag(m_secondSource, 2, SecondSourcePoint, nullptr));
        QCOMPARE(m_log.lines, (QStringList {"S:dragStart", "A:dragEnter", "A:dragExit", "S:dragComplete"}));
        QVERIFY(!m_manager->isDragging());
        release();
    }

    void cancelWhileIdleIsNoError()
    {
        QSignalSpy raised(m_manager.get(), &DragDropManager::errorRaised);
        m_manager->cancelDrag();
        m_manager->cancelDrag(true);
        QCOMPARE(raised.count(), 0);
        QVERIFY(m_log.lines.isEmpty());
    }

    // With true the manager drops its target before completing, so A hears nothing. Compare the
    // Escape row of eventOrders(), where the exit is sent.
    void cancelForgettingTheTargetSendsItNoExit()
    {
        run({"touch S", "move A"});
        m_manager->cancelDrag(true);
        QCOMPARE(m_log.lines, (QStringList {"S:dragStart", "A:dragEnter", "S:dragComplete"}));
        release();
        QCOMPARE(m_log.lines.size(), 3);
    }

    // A target that ends the drag from its exit handler and places the item
    // there, as the photo of the editor does, whatever sent the exit.
    void targetEndingTheDragFromItsExit_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("Escape") << QStringList {"touch S", "move A", "move A'", "escape"};
        QTest::newRow("Back") << QStringList {"touch S", "move A", "move A'", "back"};
        QTest::newRow("leaving the target") << QStringList {"touch S", "move A", "move A'", "move E"};
        QTest::newRow("leaving for another target") << QStringList {"touch S", "move A", "move A'", "move B"};
    }
    void targetEndingTheDragFromItsExit()
    {
        QFETCH(QStringList, steps);
        QList<QPointF> placedAt;
        // The handler calls back into the manager in the middle of its own exit. That must give
        // one exit, one completion and no error, and when leaving for B also no enter there. The
        // event has to keep its position after the drag has ended: A' in A's coordinates, (60,
        // 60).
        m_targetA->onExit = [&](const DragDropEvent &event) {
            event.manager->cancelDrag(true);
            placedAt << event.localPosition();
        };
        QSignalSpy raised(m_manager.get(), &DragDropManager::errorRaised);
        run(steps);
        QCOMPARE(m_log.lines,
                 (QStringList {"S:dragStart", "A:dragEnter", "A:dragMove", "A:dragExit", "S:dragComplete"}));
        QCOMPARE(placedAt, QList<QPointF> {QPointF(60, 60)});
        QCOMPARE(raised.count(), 0);
        QVERIFY(!m_manager->isDragging());
        release();
        QCOMPARE(m_log.lines.size(), 5);
    }

    // A drag takes both grabs and afterwards puts back what was set before. The mouse grab was on
    // before the press and stays on; the touch grab was off and goes off again.
    void sourceKeepsThePointerWhileItDrags()
    {
        m_source->setKeepMouseGrab(true);
        run({"touch S", "move A"});
        QVERIFY(m_source->keepTouchGrab());
        QVERIFY(m_source->keepMouseGrab());
        release();
        QVERIFY(!m_source->keepTouchGrab());
        QVERIFY(m_source->keepMouseGrab());
    }

    void secondFingerChangesNothing()
    {
        run({"touch S", "move A"});
        const QStringList before = m_log.lines;
        // Finger 7 is driven directly, because press() would make it the pointer that the later
        // run() steps move.
        m_touches->press(7, Places["E"]);
        m_touches->move(7, Places["B"]);
        m_touches->move(7, Places["E'"]);
        m_touches->release(7);
        QCOMPARE(m_log.lines, before);
        QCOMPARE(m_manager->touchPointID(), 1);
        QCOMPARE(m_manager->dropTarget(), m_targetA);
        QVERIFY(m_manager->isAccepted());
        run({"move A'", "release"});
        QCOMPARE(m_log.lines.last(), QStringLiteral("S:dragComplete dropped"));
    }

    void avatarFollowsOnThePopupLayerAndIsNeverHit_data()
    {
        QTest::addColumn<bool>("enabledBefore");
        QTest::newRow("touchable avatar") << true;
        QTest::newRow("untouchable avatar") << false;
    }
    // The 80 by 80 avatar with an offset of -40 is centred on the finger: at (10, 10) for the
    // press at (50, 50) and at (210, 10) over A. It has contents, so it would be hit if the drag
    // did not take it out of the hit test. Afterwards its parent and its enabled state must be as
    // before.
    void avatarFollowsOnThePopupLayerAndIsNeverHit()
    {
        QFETCH(bool, enabledBefore);
        QQuickItem avatar;
        avatar.setFlag(QQuickItem::ItemHasContents);
        avatar.setSize({80, 80});
        avatar.setEnabled(enabledBefore);
        m_source->avatar = &avatar;
        m_source->avatarOffset = {-40, -40};
        run({"touch S"});
        QCOMPARE(avatar.parentItem(), m_layer);
        QCOMPARE(avatar.position(), QPointF(SourcePoint) - QPointF(40, 40));
        run({"move A"});
        // The avatar lies under the finger, yet the target below it is found.
        QCOMPARE(avatar.position(), QPointF(Places["A"]) - QPointF(40, 40));
        QCOMPARE(StageHitTest::itemAt(m_window.get(), Places["A"]), m_targetA);
        QCOMPARE(m_log.lines.last(), QStringLiteral("A:dragEnter"));
        run({"release"});
        QCOMPARE(avatar.parentItem(), nullptr);
        QCOMPARE(avatar.isEnabled(), enabledBefore);
        // The avatar lives on this function's stack and the source outlives it.
        m_source->avatar = nullptr;
    }

    void hitTestSkipsWhatDrawsNothingAndWhatIsHidden()
    {
        // A full-window container above everything, drawing nothing itself.
        auto *container = new QQuickItem(m_window->contentItem());
        // Without ItemHasContents the container is passed over, even though it accepts mouse
        // buttons. The cover spans x 200 to 250 and y 0 to 50, so (210, 10) lies on it and on A;
        // hiding it uncovers A again. Where nothing that draws lies under the point, the result is
        // null.
        container->setSize({400, 300});
        container->setAcceptedMouseButtons(Qt::LeftButton);
        QCOMPARE(StageHitTest::itemAt(m_window.get(), Places["A"]), m_targetA);
        // A child that draws covers the target.
        auto *cover = new QQuickItem(container);
        cover->setFlag(QQuickItem::ItemHasContents);
        cover->setPosition({200, 0});
        cover->setSize({50, 50});
        QCOMPARE(StageHitTest::itemAt(m_window.get(), QPointF(210, 10)), cover);
        cover->setVisible(false);
        QCOMPARE(StageHitTest::itemAt(m_window.get(), QPointF(210, 10)), m_targetA);
        QCOMPARE(StageHitTest::itemAt(m_window.get(), Places["E"]), nullptr);
    }
};

QTEST_MAIN(TestDragDropManager)
#include "tst_dragdropmanager.moc"
