/*
 * Checks how the web address of a nursery page is put together from a site setting and a position,
 * and what is handed to the browser. The site comes from an environment variable, or from the
 * build's default when that is unset; the page path and the two coordinates are added to it.
 * Opening takes the position from the location controller and passes the address to an opener,
 * here one that writes down its calls.
 */
#include "controllers/GeolocationController.h"
#include "controllers/NurseryFinder.h"

#include "BuildSettings.h"
#include "FakeLocationService.h"
#include "RecordingServices.h"

#include <QtTest>

#include <limits>

class TestNurseryFinder : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qputenv("VERDANTA_NURSERY_URL", "https://nurseries.example/"); }
    // Two tests change or remove the variable, which belongs to the whole process, so it is put
    // back after each test.
    void cleanup() { qputenv("VERDANTA_NURSERY_URL", "https://nurseries.example/"); }

    // Whatever the build was configured with, the page path appears once.
    void theBuildsDefaultGivesThePagePathOnce()
    {
        qunsetenv("VERDANTA_NURSERY_URL");
        const QString address = NurseryFinder::address(0, 0).toString();
        QCOMPARE(address.count(QStringLiteral("the-nurseries")), 1);
        QVERIFY2(address.endsWith(QStringLiteral("/the-nurseries/?lat=0&lng=0")), qPrintable(address));
        // Catches a site whose trailing slash was kept and joined with another one.
        QVERIFY2(!address.contains(QStringLiteral("//the-nurseries")), qPrintable(address));
        const QString site = NurseryFinder::siteOf(QString::fromUtf8(verdanta::build::NurseryUrl));
        // An empty site would let the second check pass for an address without a host, so it is
        // ruled out first.
        QVERIFY2(!site.isEmpty() && address.startsWith(site + QStringLiteral("/the-nurseries/")), qPrintable(address));
    }

    // The setting names the site; a page address from an older configuration
    // still gives the path once.
    void settingShapes_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::newRow("site with slash") << "https://verdanta.example/";
        QTest::newRow("site without slash") << "https://verdanta.example";
        QTest::newRow("page address") << "https://verdanta.example/the-nurseries/";
        QTest::newRow("page without slash") << "https://verdanta.example/the-nurseries";
    }
    void settingShapes()
    {
        QFETCH(QString, setting);
        qputenv("VERDANTA_NURSERY_URL", setting.toUtf8());
        QCOMPARE(NurseryFinder::address(-12.5, 45.5).toString(),
                 QStringLiteral("https://verdanta.example/the-nurseries/?lat=-12.5&lng=45.5"));
    }

    void address_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lng");
        QTest::addColumn<QString>("query");
        QTest::newRow("no position") << 0.0 << 0.0 << "?lat=0&lng=0";
        QTest::newRow("south and east") << -12.5 << 45.5 << "?lat=-12.5&lng=45.5";
        QTest::newRow("full precision") << 51.507351 << -0.127758 << "?lat=51.507351&lng=-0.127758";
        // Number formatting would by default write this as 1e-07; the query has to keep plain
        // decimals.
        QTest::newRow("tiny, no exponent") << 0.0000001 << 170.0 << "?lat=0.0000001&lng=170";
        // A coordinate that is not a number becomes 0, and the other one is kept.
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

        // No fix has arrived yet, so this opens with 0 and 0. The second open() reads the
        // controller again after the fix.
        QVERIFY(NurseryFinder::open(location, opener));
        location.getLocation();
        service.fix(-12.5, 45.5);
        QVERIFY(NurseryFinder::open(location, opener));
        QCOMPARE(calls, (QStringList {"open:https://nurseries.example/the-nurseries/?lat=0&lng=0",
                                      "open:https://nurseries.example/the-nurseries/?lat=-12.5&lng=45.5"}));
    }
};

QTEST_GUILESS_MAIN(TestNurseryFinder)
#include "tst_nurseryfinder.moc"
