/*
 * Runs the whole application in two processes, one after the other, over one data directory. The
 * child drives the editor with synthesised mouse input, flushes its save, prints what is on the
 * photo as one line of JSON and then blocks. The parent reads that line from the child's standard
 * output, kills it, starts the application itself and compares the restored editor with the JSON.
 * Both slots exist in both processes, and an environment variable decides which of them skips
 * itself. The helpers work on the active screen, so each needs startApp() to have succeeded first.
 */
#include "AppServices.h"
#include "Bootstrap.h"
#include "Main.h"
#include "PlantEditorScreen.h"
#include "ScreenHost.h"
#include "TestDevice.h"
#include "Theme.h"
#include "VisualTree.h"
#include "data/DB.h"
#include "data/SharedData.h"
#include "data/models/ListItem.h"
#include "dragdrop/DragDropManager.h"
#include "editor/DropArea.h"
#include "editor/EditorSave.h"
#include "editor/PlantDropItem.h"
#include "sidebars/SidebarOverlay.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <algorithm>
#include <iostream>

// These name the plugin classes of statically linked QML modules, so that the linker keeps them
// and the engine can find their types.
Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_AppPlugin)

namespace {
// Set in the child run: the one that styles a space and is then killed.
constexpr const char *ChildVariable = "VERDANTA_RESUME_CHILD";
// QtTest writes its own log to standard output too; this prefix, trailing space included, is how
// the parent picks out the one line it needs.
constexpr const char *ReadyLine = "STYLED ";
} // namespace

// The real app styles a space with three items, one of them mirrored and one
// pinched, and is killed (SIGKILL) in the editor; started again it asks
// whether to continue, and CONTINUE opens the same editor: the same items by
// catalogue id, where they were, as large and as mirrored, and the same count.
// The styling half runs in a child process of this test, so that the kill
// is a real one. VERDANTA_TEST_DEVICE runs it as another device.
class TestResumeJourney : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    // Created by startApp() and dropped by cleanup(). Being declared after m_data, it is also
    // destroyed first, so the directory outlasts the application that uses it.
    std::unique_ptr<Main> m_app;

    ScreenHost *host() const { return m_app->bootstrap()->host(); }
    NavigatorScreen *active() const { return host()->activeScreen(); }
    // An empty id stands for no active screen, which lets waitFor() poll while nothing is shown
    // yet.
    QString activeId() const { return active() ? active()->screenId() : QString(); }
    PlantEditorScreen *editor() const { return qobject_cast<PlantEditorScreen *>(active()); }
    SharedData *journey() const { return m_app->services()->journey(); }
    QQuickWindow *window() const { return m_app->window(); }
    QQuickItem *find(const QString &name) const { return findInVisualTree(active(), name); }
    // The id alone is not enough: during a transition the items may still move, and a point worked
    // out from them would be out of date when it is clicked.
    bool waitFor(const QString &screenId, int ms = 15000)
    {
        return QTest::qWaitFor([&] { return activeId() == screenId && !host()->isTransitioning(); }, ms);
    }
    static QPoint centreOf(const QQuickItem *item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    void click(const QPoint &point) { QTest::mouseClick(window(), Qt::LeftButton, {}, point); }
    DropArea *area() const { return qobject_cast<DropArea *>(find(QStringLiteral("dropArea"))); }

    void startApp()
    {
        m_app = std::make_unique<Main>(testDevice());
        QVERIFY(m_app->start());
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        QVERIFY(waitFor(QStringLiteral("HomeScreen"), 40000));
    }

    // The items on the photo back to front, as the test compares them.
    QJsonArray placed() const
    {
        QJsonArray items;
        for (const PlantDropItem *item : area()->placedItems()) {
            // Position, scale and mirroring are read from the item itself, so both processes
            // describe what is shown and not what was saved. Each placed item must carry a
            // ListItem.
            items.append(QJsonObject {{"id", item->plant().objectCast<ListItem>()->id()},
                                      {"plant", item->isPlant()},
                                      {"x", item->x()},
                                      {"y", item->y()},
                                      {"scale", item->pictureScale()},
                                      {"mirrored", item->isMirrored()}});
        }
        return items;
    }

    // Opens a side list with its add button and carries its first row to the point.
    void dropFromList(const QString &button, const QString &overlayName, const QPoint &to)
    {
        QQuickItem *add = find(button);
        QVERIFY(add && add->isVisible());
        QTest::mouseClick(window(), Qt::LeftButton, {}, centreOf(add));
        auto *overlay = qobject_cast<SidebarOverlay *>(find(overlayName));
        QVERIFY(overlay);
        QTRY_VERIFY(overlay->isOpen() && overlay->opacity() == 1.0);
        QTRY_VERIFY(overlay->panel() && overlay->panel()->property("loaded").toBool());
        QQuickItem *panel = findInVisualTree(overlay, QStringLiteral("panel"));
        // The panel has arrived when its right edge meets the right edge of the stage: with a
        // stage 1024 wide and a panel 300 wide, at x = 724. Rows measured earlier would give a
        // wrong press point.
        QTRY_COMPARE(panel->x(), double(Theme::instance()->width()) - panel->width());
        QQuickItem *row = nullptr;
        // The rows may not exist yet, so each retry searches again. The order of the child items
        // need not be the order on screen, so the first row is the visible one with the smallest
        // y; the class check passes over other children of the content item.
        QTRY_VERIFY((row = [&]() -> QQuickItem * {
            QQuickItem *list = findInVisualTree(overlay, QStringLiteral("plantsListView"));
            QQuickItem *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
            QQuickItem *first = nullptr;
            for (QQuickItem *child : content ? content->childItems() : QList<QQuickItem *>()) {
                if (child->inherits("PlantItemRenderer") && child->isVisible() && (!first || child->y() < first->y()))
                    first = child;
            }
            return first;
        }()));
        const QPoint from = centreOf(row);
        QTest::mousePress(window(), Qt::LeftButton, {}, from);
        // No move is sent before this point: holding the press still is what starts the drag.
        QTRY_VERIFY_WITH_TIMEOUT(m_app->services()->dragDrop()->isDragging(), 3000);
        // The list gets out of the way before the photo takes the drag.
        QTRY_VERIFY(!overlay->isVisible());
        // Division of a QPoint rounds each coordinate, so eight steps can miss the target by a few
        // pixels: a distance of 303 gives steps of 38 and ends at 304. The extra move after the
        // loop lands exactly on the point.
        const QPoint step = (to - from) / 8;
        for (int i = 1; i <= 8; ++i)
            QTest::mouseMove(window(), from + step * i);
        QTest::mouseMove(window(), to);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, to);
        QVERIFY(!m_app->services()->dragDrop()->isDragging());
    }
    void tapControl(const char *kind)
    {
        PlantDropItem *item = area()->activePlant();
        QVERIFY(item);
        // The name of a control ends in the item's current alignment number, so "mirror" at
        // alignment 2 is looked up as "mirror2". The number is read at each tap because it belongs
        // to the item's present state.
        QQuickItem *control =
                findInVisualTree(item, QString::fromLatin1(kind) + QString::number(item->controlsAlignment()));
        QVERIFY2(control && control->isVisible(), kind);
        click(centreOf(control));
    }

private slots:
    void initTestCase()
    {
        // The child keeps the value it inherits from the parent, and so saves into the very
        // directory the parent's application reads later. Setting it here in both processes would
        // separate the two runs.
        if (qEnvironmentVariableIsEmpty(ChildVariable))
            qputenv("VERDANTA_DATA_DIR", m_data.path().toUtf8());
        // A loopback address keeps both runs from depending on a real server.
        qputenv("VERDANTA_API_URL", "http://127.0.0.1:9");
    }
    void cleanup() { m_app.reset(); }

    // The child's part: style a space, say what is on the photo, and wait to be killed.
    void styleAndWait()
    {
        // Without this skip the parent would run the slot as well and stay in the event loop at
        // its end.
        if (qEnvironmentVariableIsEmpty(ChildVariable))
            QSKIP("Run by continuesWhereTheKilledAppLeftOff in a child process.");
        startApp();
        click(centreOf(find(QStringLiteral("styleTile"))));
        QVERIFY(waitFor(QStringLiteral("LookAndFeelScreen")));
        // Raising the event goes on without choosing anything on the screen; this is also why the
        // space has to be set by hand before the editor opens.
        active()->raise(QStringLiteral("ChooseVisualScreen"));
        QVERIFY(waitFor(QStringLiteral("ChooseVisualScreen")));
        journey()->setSpace(1);
        active()->raise(PlantEditorScreen::ID);
        QVERIFY(waitFor(PlantEditorScreen::ID));
        QVERIFY(area());

        const int w = window()->width();
        const int h = window()->height();
        // The three targets are fractions of the window and lie well apart. Both plant drops take
        // the first row of the same list, so the two can share an id, and only the position then
        // tells them apart.
        dropFromList(QStringLiteral("addPlantsButton"), QStringLiteral("plantsOverlay"), {w * 3 / 10, h / 2});
        QTRY_COMPARE(area()->placedCount(), 1);
        tapControl("mirror");
        tapControl("confirm");
        dropFromList(QStringLiteral("addObjectsButton"), QStringLiteral("objectsOverlay"), {w / 2, h * 6 / 10});
        QTRY_COMPARE(area()->placedCount(), 2);
        tapControl("confirm");
        dropFromList(QStringLiteral("addPlantsButton"), QStringLiteral("plantsOverlay"), {w * 6 / 10, h * 4 / 10});
        QTRY_COMPARE(area()->placedCount(), 3);
        // The third item is not confirmed, unlike the first two, so it is still the active one and
        // takes the wheel.
        QVERIFY(area()->activePlant());
        // A wheel turn on the active plant, then a rest: one pinch step.
        const QPoint onItem = centreOf(area()->activePlant());
        // An angle delta of 120 is one notch of a usual mouse wheel, so this is three notches up,
        // sent straight to the window.
        for (int i = 0; i < 3; ++i) {
            QWheelEvent wheel(onItem, window()->mapToGlobal(onItem), {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase,
                              false);
            QCoreApplication::sendEvent(window(), &wheel);
        }
        // Once the pinch is in the history the gesture is over, so the scale saved and printed
        // below is the final one.
        QTRY_VERIFY(editor()->history()->nextUndo() == EditorHistory::Step::Pinch);
        QCOMPARE(area()->placedCount(), 3);
        // This must come before the line is printed: the parent kills the process as soon as it
        // has read it, and nothing can be written after that.
        m_app->services()->editorSave()->flush();

        const QJsonObject styled {{"items", placed()}, {"count", journey()->totalPlantsCount()}};
        // Compact JSON has no line breaks, which the parent's reading by line relies on. std::endl
        // also flushes; a line left in the buffer of the pipe would never reach the parent.
        std::cout << ReadyLine << QJsonDocument(styled).toJson(QJsonDocument::Compact).constData() << std::endl;
        // Until the parent kills this process.
        QEventLoop().exec();
    }

    void continuesWhereTheKilledAppLeftOff()
    {
        // Keeps a child from starting children of its own.
        if (!qEnvironmentVariableIsEmpty(ChildVariable))
            QSKIP("The parent's part.");
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Only whether the variable is empty is tested, so the value itself has no meaning.
        environment.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        // The child's errors appear among the parent's own, while its standard output stays
        // readable here.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("styleAndWait")});
        QVERIFY(child.waitForStarted());
        QByteArray line;
        QVERIFY(QTest::qWaitFor(
                [&] {
                    // Each poll waits up to 100 ms for output and then takes whole lines only, so
                    // half a line of JSON is never parsed. Of a matching line the seven characters
                    // of the prefix and the line end are cut off.
                    child.waitForReadyRead(100);
                    while (child.canReadLine()) {
                        const QByteArray next = child.readLine();
                        if (next.startsWith(ReadyLine))
                            line = next.mid(int(qstrlen(ReadyLine))).trimmed();
                    }
                    // A child that ends early stops the wait at once instead of using up the two
                    // minutes; the empty line then fails the check below.
                    return !line.isEmpty() || child.state() == QProcess::NotRunning;
                },
                120000));
        QVERIFY2(!line.isEmpty(), "the child did not style its space");
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        // A normal exit would mean that the child ended by itself, and the save might then be the
        // work of an orderly shutdown.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QJsonObject styled = QJsonDocument::fromJson(line).object();
        const QJsonArray expected = styled.value("items").toArray();
        // With an empty list the comparison loop further down would pass without checking
        // anything.
        QCOMPARE(expected.size(), 3);

        startApp();
        QObject *question = nullptr;
        // The question may be created after the home screen is shown, so it is looked up at each
        // poll. It is clicked only when fully opaque, after any fade has ended.
        QVERIFY(QTest::qWaitFor(
                [&] {
                    question = active()->findChild<QObject *>(QStringLiteral("continueWarning"));
                    return question && question->property("opened").toBool() &&
                           question->property("opacity").toDouble() == 1.0;
                },
                10000));
        QCOMPARE(question->property("message").toString(), QStringLiteral("Continue styling your space?"));
        auto *yes = question->findChild<QQuickItem *>(QStringLiteral("yesButton"));
        QVERIFY(yes && yes->isVisible());
        QCOMPARE(yes->property("label").toString().toUpper(), QStringLiteral("CONTINUE"));
        click(centreOf(yes));
        QVERIFY(waitFor(PlantEditorScreen::ID));
        // The items may appear only after the screen's transition has ended, hence the retry.
        QTRY_COMPARE(area()->placedCount(), 3);

        // Each item by catalogue id and kind; ListItemsController lays the objects under the plants.
        const QJsonArray shown = placed();
        for (const QJsonValue &want : expected) {
            const QJsonObject w = want.toObject();
            // Order is left out of the match. Id and kind must be equal and each coordinate may
            // differ by one pixel: 307.4 against 308.2 matches, against 309 it does not.
            const auto match = std::find_if(shown.begin(), shown.end(), [&](const QJsonValue &got) {
                const QJsonObject g = got.toObject();
                return g.value("id") == w.value("id") && g.value("plant") == w.value("plant") &&
                       std::abs(g.value("x").toDouble() - w.value("x").toDouble()) <= 1 &&
                       std::abs(g.value("y").toDouble() - w.value("y").toDouble()) <= 1;
            });
            QVERIFY2(match != shown.end(), qPrintable(QJsonDocument(w).toJson(QJsonDocument::Compact)));
            // Scale and mirroring are checked outside the match, so a wrong one fails on its own
            // line instead of looking like a missing item.
            QVERIFY(std::abs(match->toObject().value("scale").toDouble() - w.value("scale").toDouble()) < 1e-6);
            QCOMPARE(match->toObject().value("mirrored"), w.value("mirrored"));
        }
        QCOMPARE(journey()->totalPlantsCount(), styled.value("count").toDouble());
        // The fixed number catches a count that is wrong in the same way in both runs. It is two
        // for three placed items because the object is not counted.
        QCOMPARE(journey()->totalPlantsCount(), 2.0);
        QVERIFY(find(QStringLiteral("continueButton"))->isVisible());

        // Leaving backwards throws the space away: nothing is offered next time.
        m_app->services()->editorSave()->flush();
        // Proves that there is a save to lose, without which the last check would mean nothing.
        QVERIFY(m_app->services()->editorSave()->exists());
        active()->raise(QStringLiteral("GoHome"));
        QVERIFY(waitFor(QStringLiteral("HomeScreen")));
        // Finishes any pending saving first, so that the check sees its outcome.
        m_app->services()->editorSave()->flush();
        QVERIFY(!m_app->services()->editorSave()->exists());
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestResumeJourney)
#include "tst_resumejourney.moc"
