/*
 * Starts the whole app on a test device and walks through it with mouse clicks, measuring the
 * visible item tree at each stop. The order of the walk matters: a press finds its item only once
 * the screen or popup that holds it is there, so a wait follows each step that changes the view.
 * One TargetMeasure gathers the results along the way and is judged at the end, so a single run
 * reports the misses of several screens together.
 */
#include "AppServices.h"
#include "Bootstrap.h"
#include "Main.h"
#include "NavigatorScreen.h"
#include "ScreenHost.h"
#include "TargetMeasure.h"
#include "TestDevice.h"
#include "VisualTree.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_AppPlugin)

// Every touch target of the screens of the Rate journey, their popups and
// the looks screen is at least 44 points on its smaller side, at the device
// VERDANTA_TEST_DEVICE names (the 960 x 540 phone by default).
class TestTouchTargets : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    // Declared after the data directory, so it is destroyed first and the folder outlasts the app
    // pointed at it.
    std::unique_ptr<Main> m_app;
    TargetMeasure m_measure;

    QQuickWindow *window() const { return m_app->window(); }
    ScreenHost *host() const { return m_app->bootstrap()->host(); }
    NavigatorScreen *active() const { return host()->activeScreen(); }
    QString activeId() const { return active() ? active()->screenId() : QString(); }
    // Both conditions are needed: a screen can be active while the host is still moving it, and a
    // click or measurement would then use passing positions.
    bool waitFor(const QString &screenId, int ms = 15000)
    {
        return QTest::qWaitFor([&] { return activeId() == screenId && !host()->isTransitioning(); }, ms);
    }
    // The stage's width over the window's: a 960 wide stage in a 1920 wide window gives 0.5.
    qreal pointScale() const { return m_app->bootstrap()->width() / window()->width(); }
    void measureHere() { m_measure.measure(window()->contentItem(), activeId(), pointScale()); }
    void press(const QString &name)
    {
        QQuickItem *item = findInVisualTree(window()->contentItem(), name);
        QVERIFY2(item, qPrintable("no " + name + " on " + activeId()));
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(window(), Qt::LeftButton, {}, centre);
    }

private slots:
    void initTestCase()
    {
        // The environment has to be in place before Main is built and started.
        qputenv("VERDANTA_DATA_DIR", m_data.path().toUtf8());
        // Nothing listens there: the launch is offline.
        qputenv("VERDANTA_API_URL", "http://127.0.0.1:9");
        m_app = std::make_unique<Main>(testDevice());
        QVERIFY(m_app->start());
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        QVERIFY(waitFor("HomeScreen", 40000));
    }
    void cleanupTestCase() { m_app.reset(); }

    void everyTargetIsLargeEnough()
    {
        measureHere();
        press("leafButton");
        QTRY_VERIFY(findInVisualTree(window()->contentItem(), "gotItButton"));
        QTest::qWait(0);
        measureHere();
        press("gotItButton");
        // The popup must be gone first, or the next click could land on it instead of the tile.
        QTRY_VERIFY(!findInVisualTree(window()->contentItem(), "gotItButton"));

        press("rateTile");
        QVERIFY(waitFor("ChooseSpaceScreen"));
        measureHere();
        press("indoorTile");
        QVERIFY(waitFor("RoomSizeScreen"));
        measureHere();
        press("size-medium");
        QVERIFY(waitFor("ChoosePlantsScreen"));
        measureHere();
        press("plus-small");
        press("rateButton");
        QVERIFY(waitFor("ImproveRatingScreen"));
        measureHere();

        active()->raise(QStringLiteral("GoHome"));
        QVERIFY(waitFor("HomeScreen"));
        press("styleTile");
        QVERIFY(waitFor("LookAndFeelScreen"));
        measureHere();

        // An empty list of misses would also pass if nothing had been measured, so the count has
        // to show that the walk found targets.
        QVERIFY(m_measure.measured > 20);
        QVERIFY2(m_measure.misses.isEmpty(), qPrintable("\n" + m_measure.misses.join("\n")));
    }
};

QTEST_MAIN(TestTouchTargets)
#include "tst_touchtargets.moc"
