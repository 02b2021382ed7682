/*
 * Drives the debug console with real mouse input and checks it through its QML items, their place
 * in the scene and the pixels of grabbed frames. The tests write lines through Debugger or set the
 * DebugConsole singleton, then look items up by object name and poll with the QTRY macros until
 * the scene has caught up. One app instance, started in initTestCase, serves the whole run;
 * cleanup resets the console's window state between tests but leaves the log's lines in place, so
 * each test searches for a text of its own. Three measures meet here: the console's own units,
 * points on the stage (units times the scale) and device pixels in grabbed images.
 */
#include "AppDriver.h"
#include "AppServices.h"
#include "Helpers.h"
#include "TestLogCategory.h"
#include "debug/DebugConsole.h"
#include "debug/Debugger.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <thread>

// Statically linked QML modules have to be named in the executable, or the linker may drop them
// and their QML types cannot be loaded.
Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_AppPlugin)

// The log console in the real app, offline: it follows the log, clears,
// opens at the end and stays above the popups.
class TestDebugConsole : public QObject
{
    Q_OBJECT

    AppDriver m_app {QStringLiteral("console")};

    QQuickWindow *window() const { return m_app.window(); }
    QQuickItem *find(const QString &name) const { return m_app.findInWindow(name); }
    // Uses the found item unchecked, so the console's view must already exist; initTestCase waits
    // for the first frame for that reason.
    QString shownText() const { return find(QStringLiteral("consoleText"))->property("text").toString(); }
    QQuickItem *logView() const { return find(QStringLiteral("consoleLogView")); }
    // Mapping to the scene applies the item's scale and position, so the result is in points on
    // the stage. A missing item gives an empty rectangle, which lets a QTRY comparison go on
    // polling.
    QRectF sceneRect(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
    }
    QSizeF stage() const { return window()->contentItem()->size(); }
    // Pixels of the grabbed window within rect (in points) close to colour.
    int pixelsNear(const QRectF &rect, const QColor &colour) const
    {
        const QImage shot = window()->grabWindow();
        const qreal ratio = window()->devicePixelRatio();
        // The grabbed image is in device pixels: at ratio 2, a rect at 10,5 of 20 x 8 points
        // becomes 20,10 of 40 x 16. Rounding goes outwards, and the intersection keeps pixelColor
        // inside the image; with no overlap the loops do not run and the count is 0.
        const QRect area = QRectF(rect.topLeft() * ratio, rect.size() * ratio).toAlignedRect() & shot.rect();
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // The tolerance must stay well below the gap between the colours being told apart.
                // The link colours differ by 17 in each channel (0x88 to 0x99), so with 6 on
                // either side no pixel counts as both.
                if (std::abs(c.red() - colour.red()) <= 6 && std::abs(c.green() - colour.green()) <= 6 &&
                    std::abs(c.blue() - colour.blue()) <= 6)
                    ++count;
            }
        return count;
    }
    bool atEnd() const
    {
        QQuickItem *view = logView();
        // The furthest scroll position: content of 900 in a view of 300 ends at 600. Content
        // shorter than the view would give a negative value, so it ends at 0.
        const qreal end = std::max<qreal>(0, view->property("contentHeight").toReal() - view->height());
        return qAbs(view->property("contentY").toReal() - end) < 1;
    }
    // A failed check returns from this helper only: the calling test is marked as failed but
    // carries on with its next line.
    void click(const QString &name) { QVERIFY2(m_app.press(name), qPrintable("no visible " + name)); }
    void shoot(const QString &name) { m_app.shoot(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_app.start());
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        // The console's view is built once the first frame is up.
        QTRY_VERIFY(m_app.app()->bootstrap()->firstFrameShown());
    }
    // Runs after every test function and every data row. The console is a singleton, so a scale or
    // fit left behind would change the sizes the next test measures.
    void cleanup()
    {
        DebugConsole *console = DebugConsole::instance();
        console->closeWindow();
        console->setFitStage(false);
        // The scale goes back before resetGeometry, because the size that gives depends on the
        // scale.
        console->setScale(1);
        console->setHoveredLink(QString());
        console->resetGeometry();
    }
    void cleanupTestCase() { m_app.stop(); }

    void opensScrolledToTheEnd()
    {
        // Written before the window is shown, and enough lines to overflow the view, so that
        // opening it has to scroll.
        for (int i = 0; i < 80; ++i)
            Debugger::info(lcTest(), "[Test] Earlier line", i);
        DebugConsole::instance()->showWindow();
        QTRY_VERIFY(shownText().contains(QStringLiteral("Earlier line")));
        // Without this, atEnd would also pass on a log that fits its view, where the end is 0.
        QTRY_VERIFY(logView()->property("contentY").toReal() > 0);
        QTRY_VERIFY(atEnd());
    }

    void labelsFitAboveTheLog_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("Log") << "consoleLog";
        QTest::newRow("Clear") << "consoleClear";
        QTest::newRow("Copy") << "consoleCopy";
    }
    void labelsFitAboveTheLog()
    {
        QFETCH(QString, label);
        DebugConsole::instance()->showWindow();
        QTRY_VERIFY(find(label) && find(label)->isVisible());
        QQuickItem *text = find(label);
        const QRectF rect = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
        const QRectF log = logView()->mapRectToScene(QRectF(0, 0, logView()->width(), logView()->height()));
        QVERIFY2(rect.bottom() <= log.top(), "the log area covers the label");
        // The implicit size is the room the text needs; an item smaller than that would cut it off
        // or let it spill over.
        QVERIFY(text->width() >= text->property("implicitWidth").toReal());
        QVERIFY(text->height() >= text->property("implicitHeight").toReal());
    }

    void followsTheLogLive_data()
    {
        QTest::addColumn<bool>("fromWorker");
        QTest::newRow("lines from the app's thread") << false;
        QTest::newRow("lines from a worker thread") << true;
    }
    void followsTheLogLive()
    {
        QFETCH(bool, fromWorker);
        DebugConsole::instance()->showWindow();
        // The view has to stand at its end before the new lines come, since following is what is
        // tested.
        QTRY_VERIFY(atEnd());
        // The tag keeps the two rows apart: the first row's lines are still in the log when the
        // second one runs.
        const QString tag = fromWorker ? QStringLiteral("worker") : QStringLiteral("app");
        auto logSome = [tag] {
            for (int i = 0; i < 40; ++i)
                Debugger::warn(lcTest(), QStringLiteral("[Test] New line from the %1 thread, %2").arg(tag).arg(i));
        };
        // Joining at once means all 40 lines have been written before the checks; only their
        // arrival in the view is still waited for.
        if (fromWorker)
            std::thread(logSome).join();
        else
            logSome();
        QTRY_VERIFY(shownText().contains("New line from the " + tag + " thread, 39"));
        QTRY_VERIFY(atEnd());
        shoot("live-" + tag);
    }

    void clearEmptiesTheShownLog()
    {
        Debugger::info(lcTest(), "[Test] Before the clear");
        DebugConsole::instance()->showWindow();
        QTRY_VERIFY(shownText().contains(QStringLiteral("Before the clear")));
        click(QStringLiteral("consoleClear"));
        QTRY_VERIFY(!shownText().contains(QStringLiteral("Before the clear")));
        Debugger::info(lcTest(), "[Test] After the clear");
        QTRY_VERIFY(shownText().contains(QStringLiteral("After the clear")));
    }

    // The window is drawn at the console's scale from its top-left corner:
    // outline, labels and log grow together, and the size stays in the
    // window's own units.
    void theWindowIsDrawnAtItsScale_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1") << 1.0;
        QTest::newRow("2") << 2.0;
        QTest::newRow("0.75") << 0.75;
    }
    void theWindowIsDrawnAtItsScale()
    {
        QFETCH(qreal, scale);
        DebugConsole *console = DebugConsole::instance();
        console->setScale(scale);
        // Comes after setScale, since the default size is bounded by the stage divided by the
        // scale. On a 960 x 540 stage, scale 2 leaves 480 x 270 units, so 400 x 350 becomes 400 x
        // 270.
        console->resetGeometry();
        console->setPosition(QPointF(12, 8));
        console->showWindow();
        QTRY_VERIFY(find(QStringLiteral("debugConsole")) && find(QStringLiteral("debugConsole"))->isVisible());
        const QSizeF size = console->size();
        QCOMPARE(console->scale(), scale);
        // Bounded by the room the stage leaves at this scale.
        QCOMPARE(size, QSizeF(std::min(stage().width() / scale, 400.0), std::min(stage().height() / scale, 350.0)));
        // The position is in stage points and is not scaled, only the size is: 400 x 270 units at
        // scale 2 cover 800 x 540 points from 12,8.
        QTRY_COMPARE(sceneRect(QStringLiteral("debugConsole")), QRectF(QPointF(12, 8), size * scale));
        QQuickItem *label = find(QStringLiteral("consoleClear"));
        QCOMPARE(sceneRect(QStringLiteral("consoleClear")).height(), label->height() * scale);
        const QRectF log = sceneRect(QStringLiteral("consoleLogView"));
        // The log is 12 units narrower than the window, and that margin scales too: (400 - 12) * 2
        // = 776 points.
        QCOMPARE(log.width(), (size.width() - 12) * scale);
        shoot(QStringLiteral("scale-%1").arg(scale));

        // A drag on the resize box grows the window by the pointer's way on the stage.
        const QPointF corner = QPointF(12, 8) + QPointF(size.width() - 5, size.height() - 5) * scale;
        // The press lands 5 units inside the bottom right corner, on the resize box at any of the
        // scales.
        QTest::mousePress(window(), Qt::LeftButton, {}, corner.toPoint());
        // The pointer moves inwards, 30 left and 20 up, so the window shrinks.
        QTest::mouseMove(window(), (corner - QPointF(30, 20)).toPoint());
        QTest::mouseRelease(window(), Qt::LeftButton, {}, (corner - QPointF(30, 20)).toPoint());
        // Pointer travel is in points and the size in units: at scale 2 the window loses 15 x 10.
        const QSizeF shrunk = size - QSizeF(30, 20) / scale;
        // The expected size stops at the console's minimum. The tolerance is 1.5 points turned
        // into units, as toPoint rounds both ends of the drag.
        QTRY_VERIFY2(qAbs(console->size().width() - std::max(shrunk.width(), console->minimumSize().width())) <
                             1.5 / scale,
                     qPrintable(QStringLiteral("%1").arg(console->size().width())));
        QVERIFY(qAbs(console->size().height() - std::max(shrunk.height(), console->minimumSize().height())) <
                1.5 / scale);
    }

    // fitStage makes the window cover the stage whatever its scale, and
    // gives back the size it had when switched off.
    void fitStageCoversTheStage_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("scale 1") << 1.0;
        QTest::newRow("scale 2") << 2.0;
    }
    void fitStageCoversTheStage()
    {
        QFETCH(qreal, scale);
        DebugConsole *console = DebugConsole::instance();
        console->setScale(scale);
        console->resetGeometry();
        // Taken before fitStage is set, to compare with the size given back at the end.
        const QSizeF before = console->size();
        console->setFitStage(true);
        console->showWindow();
        // In the console's units: a 960 x 540 stage at scale 2 gives 480 x 270, which drawn twice
        // as large covers the stage exactly.
        QCOMPARE(console->size(), stage() / scale);
        QTRY_COMPARE(sceneRect(QStringLiteral("debugConsole")), QRectF(QPointF(0, 0), stage()));
        // Its text buttons keep their place at the top left, drawn at the scale.
        QCOMPARE(sceneRect(QStringLiteral("consoleLog")).topLeft(), QPointF(3 * scale, 0));
        shoot(QStringLiteral("fit-stage-%1").arg(scale));
        console->setFitStage(false);
        QCOMPARE(console->size(), before);
        QTRY_COMPARE(sceneRect(QStringLiteral("debugConsole")).size(), before * scale);
    }

    // A link in the log turns to the hover colour under the pointer and back.
    void aLinkTakesTheHoverColourUnderThePointer()
    {
        const QColor normal(0x88, 0x99, 0xAA);
        const QColor hover(0x99, 0xAA, 0xBB);
        DebugConsole *console = DebugConsole::instance();
        // Larger letters have more pixels in the plain colour rather than blended edges, which
        // pixelsNear needs.
        console->setScale(3);
        console->resetGeometry();
        console->clear();
        Debugger::info(lcTest(), "[Test] Address:", "https://example.org/console-link");
        console->showWindow();
        QTRY_VERIFY(shownText().contains(QStringLiteral("console-link")));
        QQuickItem *text = find(QStringLiteral("consoleText"));
        // Where the address stands in the shown text.
        QString plain;
        // getText returns the characters without markup, so an index into it is also a valid
        // position for positionToRectangle. The text property may hold markup and would give other
        // offsets.
        QMetaObject::invokeMethod(text, "getText", Q_RETURN_ARG(QString, plain), Q_ARG(int, 0), Q_ARG(int, 10000));
        const int at = int(plain.indexOf(QStringLiteral("https://example.org/console-link")));
        QVERIFY2(at >= 0, qPrintable(plain));
        // Four letters of it on one line: the log wraps a long line anywhere.
        const auto cursorAt = [text](int position) {
            QRectF rect;
            QMetaObject::invokeMethod(text, "positionToRectangle", Q_RETURN_ARG(QRectF, rect), Q_ARG(int, position));
            return rect;
        };
        QRectF first;
        QRectF last;
        // The address has 32 characters, so p + 4 reaches at + 31 at most and stays within it. A
        // valid first rectangle doubles as the sign that a stretch was found and ends the loop.
        for (int p = at; p < at + 28 && !first.isValid(); ++p) {
            // Equal y means both positions are on one line; after a wrap the rectangle between
            // them would not frame the letters.
            if (qFuzzyCompare(cursorAt(p).y(), cursorAt(p + 4).y()) && cursorAt(p + 4).x() > cursorAt(p).x()) {
                first = cursorAt(p);
                last = cursorAt(p + 4);
            }
        }
        QVERIFY(first.isValid());
        const QRectF glyphs = text->mapRectToScene(QRectF(first.topLeft(), QPointF(last.right(), first.bottom())));
        // The pointer away from the log, wherever an earlier test left it.
        QTest::mouseMove(window(), QPoint(1, int(window()->height()) - 1));
        // Hovering is reported through events, so the old state must be seen to clear before the
        // plain colour is measured.
        QTRY_VERIFY(text->property("hoveredLink").toString().isEmpty());
        QTRY_VERIFY(pixelsNear(glyphs, normal) > 0);
        QCOMPARE(pixelsNear(glyphs, hover), 0);

        QTest::mouseMove(window(), glyphs.center().toPoint());
        QTRY_COMPARE(text->property("hoveredLink").toString(), QStringLiteral("https://example.org/console-link"));
        // Its edges, blended with the log's grey, may come near the plain colour.
        QTRY_VERIFY(pixelsNear(glyphs, hover) > 0);
        shoot(QStringLiteral("link-hover"));

        QTest::mouseMove(window(), QPoint(1, int(window()->height()) - 1));
        QTRY_VERIFY(text->property("hoveredLink").toString().isEmpty());
        QTRY_VERIFY(pixelsNear(glyphs, normal) > 0);
        QCOMPARE(pixelsNear(glyphs, hover), 0);
    }

    void staysAboveAnOpenPopupAndItsOverlay()
    {
        m_app.services()->helpers()->createWellbeingPopup();
        QTRY_VERIFY(find(QStringLiteral("gotItButton")) && find(QStringLiteral("gotItButton"))->isVisible());
        DebugConsole::instance()->showWindow();
        Debugger::info(lcTest(), "[Test] Over the popup");
        QTRY_VERIFY(shownText().contains(QStringLiteral("Over the popup")));
        // Once the popup has faded in fully.
        QQuickItem *panel = find(QStringLiteral("gotItButton"));
        // Climbs from the button to the ancestor whose grandparent is the window's content item:
        // the popup's own item inside the overlay, whose opacity shows the fade.
        while (panel->parentItem() && panel->parentItem()->parentItem() != window()->contentItem())
            panel = panel->parentItem();
        QTRY_COMPARE(panel->opacity(), 1.0);
        // Drawn above the 89 % black overlay: the drag bar keeps its own grey.
        QQuickItem *console = find(QStringLiteral("debugConsole"));
        const QPointF bar = console->mapToScene(QPointF(console->width() - 20, 4));
        // Each retry grabs a new frame. Under the overlay the bar's 0x20 (32) would sink to about
        // 4, so an exact match proves the drawing order.
        QTRY_VERIFY(window()->grabWindow().pixelColor((bar * window()->devicePixelRatio()).toPoint()) ==
                    QColor(0x20, 0x20, 0x20));
        shoot("over-popup");

        // And it takes the input: its Clear works with the modal popup open.
        click(QStringLiteral("consoleClear"));
        QTRY_VERIFY(!shownText().contains(QStringLiteral("Over the popup")));
        click(QStringLiteral("gotItButton"));
        // The popup must be gone before the test ends, as cleanup does not close it.
        QTRY_VERIFY(!find(QStringLiteral("gotItButton")));
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in a source file rather
// than a header.
QTEST_MAIN(TestDebugConsole)
#include "tst_debugconsole.moc"
