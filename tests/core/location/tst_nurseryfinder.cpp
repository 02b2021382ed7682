/*
 * Checks the web address built from a position and the hand-over of that address to a URL opener.
 * The table covers the number formatting of NurseryFinder::address(); the last test joins a real
 * GeolocationController to a fake service and records what open() passes on. The base address
 * comes from an environment variable set once before the tests.
 */
#include "controllers/GeolocationController.h"
#include "controllers/NurseryFinder.h"

#include "FakeLocationService.h"
#include "RecordingServices.h"

#include <QtTest>

#include <limits>

class TestNurseryFinder : public QObject
{
    Q_OBJECT
private slots:
    // The value ends in a slash, and the expected addresses still have just one slash before the
    // path that follows.
    void initTestCase() { qputenv("VERDANTA_NURSERY_URL", "https://nurseries.example/"); }

    void address_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lng");
        QTest::addColumn<QString>("query");
        QTest::newRow("no position") << 0.0 << 0.0 << "?lat=0&lng=0";
        QTest::newRow("south and east") << -12.5 << 45.5 << "?lat=-12.5&lng=45.5";
        QTest::newRow("full precision") << 51.507351 << -0.127758 << "?lat=51.507351&lng=-0.127758";
        // Default formatting of so small a number would give 1e-07; the query needs plain
        // decimals, and 170.0 loses its empty fraction.
        QTest::newRow("tiny, no exponent") << 0.0000001 << 170.0 << "?lat=0.0000001&lng=170";
        // Only the coordinate that is not a number becomes 0; the other keeps its value.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1.0 << "?lat=0&lng=1";
    }
    void address()
    {
        QFETCH(double, lat);
        QFETCH(double, lng);
        QFETCH(QString, query);
        QCOMPARE(NurseryFinder::address(lat, lng).toString(),
                 QStringLiteral("https://nurseries.example/the-nurseries/") + query);
    }

    // The latest known position goes to the browser; none gives 0 and 0.
    void opensWithTheKnownPosition()
    {
        QStringList calls;
        RecordingUrlOpener opener(&calls);
        FakeLocationService service;
        service.state = LocationService::Authorisation::InUse;
        GeolocationController location(&service);

        // Opening before any fix still succeeds, with 0 for both coordinates, which gives the
        // first of the two recorded calls.
        QVERIFY(NurseryFinder::open(location, opener));
        location.getLocation();
        service.fix(-12.5, 45.5);
        QVERIFY(NurseryFinder::open(location, opener));
        QCOMPARE(calls,
                 (QStringList{"open:https://nurseries.example/the-nurseries/?lat=0&lng=0",
                              "open:https://nurseries.example/the-nurseries/?lat=-12.5&lng=45.5"}));
    }
};

QTEST_GUILESS_MAIN(TestNurseryFinder)
#include "tst_nurseryfinder.moc"
