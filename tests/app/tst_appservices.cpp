/*
 * Runs screens and QML snippets on two engines, each built over its own set of fake services, and
 * compares what reaches either set. The fakes note what they are asked to do as strings in a call
 * list, which the tests compare whole. Both sets live as long as the test object, so init() brings
 * their journeys and call lists back to a known start before each test. Two further cases cover an
 * engine that was given no services and items animated by a clock the test drives by hand.
 */
#include "ChooseSpaceScreen.h"
#include "HomeScreen.h"
#include "ImproveRatingScreen.h"
#include "LogRecorder.h"
#include "ManualClock.h"
#include "ScreenBuilder.h"

#include <QQmlComponent>
#include <QRegularExpression>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

// The QML modules are linked in statically; without these imports the snippets could not resolve
// "import Verdanta" at run time.
Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)

// Screens and QML items work with the services of the engine that built them:
// two engines side by side, each with fakes of its own, never see each
// other's state, and nothing is made on first use.
class TestAppServices : public QObject
{
    Q_OBJECT

    TestServices m_mine;
    TestServices m_other;
    // Each builder works on the services passed to it, so the services are declared first: they
    // are there when the builder is made and are destroyed after it.
    ScreenBuilder m_myScreens {m_mine};
    ScreenBuilder m_otherScreens {m_other};

    static std::unique_ptr<QObject> create(QQmlEngine *engine, const QByteArray &qml)
    {
        // Compiles the snippet on the given engine, which decides whose singletons it sees. The
        // caller owns the result; on a QML error it is null and the reason goes to the test
        // output.
        QQmlComponent component(engine);
        component.setData("import QtQml\nimport Verdanta\n" + qml, QUrl());
        std::unique_ptr<QObject> object(component.create());
        if (!object)
            qWarning("%s", qPrintable(component.errorString()));
        return object;
    }

private slots:
    void init()
    {
        for (TestServices *services : {&m_mine, &m_other}) {
            services->journey.resetData();
            // Both journeys start from values other than the reset ones, so a reset that reached
            // the wrong journey would show as 0 instead of 2 and 4.
            services->journey.setSpace(2);
            services->journey.setTotalPlantsCount(4);
            services->calls.clear();
        }
    }

    void aHomeScreenResetsOnlyItsOwnJourney()
    {
        const auto home = m_myScreens.build<HomeScreen>();
        QVERIFY(home);
        // Building the screen is enough to reset the journey: space 2 and 4 plants from init() are
        // both 0 before anything is tapped.
        QCOMPARE(m_mine.journey.space(), 0);
        QCOMPARE(m_mine.journey.totalPlantsCount(), 0.0);
        home->chooseRate();
        QVERIFY(m_mine.journey.chooseSpaceShortcut());
        QCOMPARE(m_mine.calls, QStringList({"screen:HomeScreen", "event:Home Screen|Click|Home, Rate my space"}));

        QCOMPARE(m_other.journey.space(), 2);
        QCOMPARE(m_other.journey.totalPlantsCount(), 4.0);
        QVERIFY(!m_other.journey.chooseSpaceShortcut());
        QVERIFY(m_other.calls.isEmpty());
    }

    void theSpaceScreenAsksItsOwnCamera()
    {
        m_mine.cameraService.state = CameraService::Authorisation::NotDetermined;
        m_other.cameraService.state = CameraService::Authorisation::NotDetermined;
        // init() does not reset the dialog counts, so they are compared with their values from
        // before the tap.
        const int otherDialogs = m_other.cameraService.dialogs;
        const int myDialogs = m_mine.cameraService.dialogs;
        const auto screen = m_myScreens.build<ChooseSpaceScreen>();
        QVERIFY(screen);
        screen->chooseTile(screen->indoorTitle());
        QCOMPARE(m_mine.cameraService.dialogs, myDialogs + 1);
        QCOMPARE(m_other.cameraService.dialogs, otherDialogs);
        QCOMPARE(m_mine.journey.space(), 1);
        QCOMPARE(m_other.journey.space(), 2);
    }

    void theRatingScreenRatesItsOwnJourney()
    {
        m_mine.journey.setSpace(1);
        m_mine.journey.setTotalPlantsCount(3);
        m_mine.journey.setDiffPlantsCounter(2);
        const auto mine = m_myScreens.build<ImproveRatingScreen>();
        const auto other = m_otherScreens.build<ImproveRatingScreen>();
        QVERIFY(mine && other);
        // Mine has three plants indoors, while the other journey still has the outdoor space 2
        // from init(). QCOMPARE allows doubles a tiny relative difference, so the last digits of
        // this number need not match exactly.
        QCOMPARE(mine->wellbeing(), 0.16866478870682008);
        QCOMPARE(other->airQuality(), 1.0); // outdoors
        QCOMPARE(other->wellbeing(), m_other.rating.rating().wellbeing());
        QVERIFY(mine->wellbeing() != other->wellbeing());
    }

    void singletonsAreThoseOfTheEngine_data()
    {
        // The name is both pasted into the QML snippet and used as the key of the expected
        // objects. A new row needs an entry there too, or value() gives null and the comparison
        // fails.
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("pictures") << QByteArray("Assets");
        QTest::newRow("score explanations") << QByteArray("Helpers");
        QTest::newRow("alert requests") << QByteArray("AlertRequests");
        QTest::newRow("the services themselves") << QByteArray("AppServices");
    }
    void singletonsAreThoseOfTheEngine()
    {
        QFETCH(QByteArray, name);
        const QByteArray qml = "QtObject { property QtObject service: " + name + " }";
        const auto mine = create(m_myScreens.engine(), qml);
        const auto other = create(m_otherScreens.engine(), qml);
        QVERIFY(mine && other);
        QObject *myService = mine->property("service").value<QObject *>();
        QObject *otherService = other->property("service").value<QObject *>();
        QVERIFY(myService && otherService);
        QVERIFY(myService != otherService);
        const QHash<QByteArray, QObject *> expected = {{"Assets", &m_mine.assets},
                                                       {"Helpers", &m_mine.helpers},
                                                       {"AlertRequests", &m_mine.alerts},
                                                       {"AppServices", AppServices::of(m_myScreens.engine())}};
        QCOMPARE(myService, expected.value(name));
    }

    void linksOpenThroughTheEnginesOpener()
    {
        // The property binding calls Browser.open() while the object is being created, so its
        // result and the recorded call can be checked at once.
        const auto mine = create(m_myScreens.engine(),
                                 "QtObject { property bool opened: Browser.open(\"https://example.org/plants\") }");
        QVERIFY(mine);
        QVERIFY(mine->property("opened").toBool());
        QCOMPARE(m_mine.calls, QStringList({"open:https://example.org/plants"}));
        QVERIFY(m_other.calls.isEmpty());
    }

    void anEngineWithoutServicesGetsNoneMadeForIt()
    {
        QQmlEngine bare;
        LogRecorder log;
        // This has to be set before the component is created. It also demands the message: the
        // test fails if none that matches arrives.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("\"Assets\" is not available"));
        QQmlComponent component(&bare);
        component.setData("import QtQml\nimport Verdanta\nQtObject { property QtObject service: Assets }", QUrl());
        const std::unique_ptr<QObject> object(component.create());
        // Either outcome will do, no object at all or an object whose service is null, as long as
        // no Assets instance turns up.
        QVERIFY(!object || !object->property("service").value<QObject *>());
        QVERIFY(!log.matching("[Services] The engine was given no Assets").isEmpty());
        QVERIFY(!AppServices::of(&bare));

        // Links go nowhere, and say so.
        QQmlComponent link(&bare);
        link.setData("import QtQml\nimport Verdanta\nQtObject { property bool opened: "
                     "Browser.open(\"https://example.org\") }",
                     QUrl());
        const std::unique_ptr<QObject> linked(link.create());
        QVERIFY(linked);
        QVERIFY(!linked->property("opened").toBool());
        QVERIFY(!log.matching("[Services] The engine was given no URL opener.").isEmpty());
    }

    void itemsAnimateOnTheEnginesClock_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<qint64>("doneMs");
        QTest::addColumn<double>("value");
        // The second argument of showRatings() is the wellbeing, so the sweep has to end at 0.25
        // and not at 0.5.
        QTest::newRow("gauge sweep") << QByteArray("RatingGauge { Component.onCompleted: showRatings(0.5, 0.25) }")
                                     << QByteArray("wellbeing") << qint64(1400) << 0.25;
        QTest::newRow("tooltip fade") << QByteArray("RatingTooltipModel { title: \"Nice\" }") << QByteArray("opacity")
                                      << qint64(500) << 1.0;
    }
    void itemsAnimateOnTheEnginesClock()
    {
        QFETCH(QByteArray, qml);
        QFETCH(QByteArray, property);
        QFETCH(qint64, doneMs);
        QFETCH(double, value);
        // This test has services of its own because the clock is set before the builder makes its
        // engine. The clock is declared before the builder and so outlives the engine and the item
        // that run on it.
        TestServices services;
        ManualClock clock;
        services.animationClock = &clock;
        ScreenBuilder builder(services);
        const auto item = create(builder.engine(), qml);
        QVERIFY(item);
        // The value must still be 0 here: an item that jumped straight to its end value would pass
        // the last comparison without having animated.
        QCOMPARE(item->property(property.constData()).toDouble(), 0.0);
        QVERIFY(clock.isHeld());
        clock.runFrames(doneMs, 16);
        QCOMPARE(item->property(property.constData()).toDouble(), value);
    }
};

QTEST_MAIN(TestAppServices)
#include "tst_appservices.moc"
