/*
 * Checks how a controller asks for location access, starts monitoring and hands out positions,
 * mainly against a fake service whose state and answers the test sets, and twice against the
 * desktop service, once without a source and once replaying NMEA sentences. getLocation() logs the
 * state of the service and then monitors, asks or gives up; a grant that is answered later starts
 * monitoring as well. The controller keeps the latest fix in lat and lng. Log lines are mostly
 * compared whole, so their wording and spacing count.
 */
#include "controllers/GeolocationController.h"

#include "FakeLocationService.h"
#include "LogRecorder.h"
#include "desktop/DesktopLocationService.h"

#include <QBuffer>
#include <QNmeaPositionInfoSource>
#include <QtTest>

#include <cmath>

using Auth = LocationService::Authorisation;

namespace {
// One RMC sentence with its checksum; the time of day steps the replay on.
QByteArray rmc(const char *time, const char *latitude, char ns, const char *longitude, char ew)
{
    // Angles are degrees and minutes run together: 5130.0000 N is 51 + 30 / 60 = 51.5 and
    // 00007.5000 W is -(7.5 / 60) = -0.125.
    const QByteArray body = QByteArray("GPRMC,") + time + ",A," + latitude + ',' + ns + ',' + longitude + ',' + ew +
                            ",0.0,0.0,150324,,,A";
    // The checksum is the XOR of the characters between $ and *, written as two upper-case hex
    // digits. number() gives one digit for values below 16, hence the padding with 0.
    char sum = 0;
    for (char c : body)
        sum = static_cast<char>(sum ^ c);
    return '$' + body + '*' + QByteArray::number(static_cast<uchar>(sum), 16).toUpper().rightJustified(2, '0') + "\r\n";
}

// A simulated position source replaying the given sentences.
QGeoPositionInfoSource *replay(const QByteArray &sentences)
{
    auto *source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode);
    // In simulation mode the source hands out the sentences at the pace of their time stamps. The
    // buffer is its child and so lives as long as the source reads from it.
    auto *buffer = new QBuffer(source);
    buffer->setData(sentences);
    source->setDevice(buffer);
    return source;
}
} // namespace

class TestGeolocationController : public QObject
{
    Q_OBJECT
    std::unique_ptr<LocationService> m_service;
    // Declared after the service, so it is destroyed first and its pointer to the service stays
    // valid until then.
    std::unique_ptr<GeolocationController> m_controller;

    GeolocationController *controller() { return m_controller.get(); }

    // A fresh controller, without a position, on the service.
    void use(std::unique_ptr<LocationService> service)
    {
        // The old controller goes first, because it still points to the service that the next line
        // destroys.
        m_controller.reset();
        m_service = std::move(service);
        m_controller = std::make_unique<GeolocationController>(m_service.get());
    }

    FakeLocationService *installFake(Auth state)
    {
        auto fake = std::make_unique<FakeLocationService>();
        fake->state = state;
        // The fake is owned by m_service from the next line on; the raw pointer is good until the
        // next call of use().
        FakeLocationService *raw = fake.get();
        use(std::move(fake));
        return raw;
    }

private slots:
    void init()
    {
        // Runs before each test, so a test that installs nothing itself works on a fake whose
        // access is undecided. With time stamps switched off, log lines can be compared whole.
        installFake(Auth::NotDetermined);
        Debugger::enableTrace = false;
        Debugger::showTimestamp = false;
    }

    void withoutAPositionSourceNothingIsKnown()
    {
        use(std::make_unique<DesktopLocationService>(nullptr));
        LogRecorder log;
        controller()->getLocation();
        // "fatal" is the label of the log line and does not end the program; the flow stops after
        // this one line.
        QCOMPARE(log.lines(), QStringList({"fatal|[Location] Not supported."}));
        QCOMPARE(controller()->lat(), 0.0);
        QCOMPARE(controller()->lng(), 0.0);
    }

    void nmeaReplayDeliversTheLatestPosition()
    {
        const QByteArray sentences = rmc("101500.00", "5130.0000", 'N', "00007.5000", 'W') +
                                     rmc("101500.10", "5130.6000", 'N', "00007.8000", 'W');
        use(std::make_unique<DesktopLocationService>(replay(sentences)));
        GeolocationController *controller = this->controller();
        QSignalSpy moved(controller, &GeolocationController::positionChanged);
        LogRecorder log;

        controller->getLocation();
        QCOMPARE(
                log.lines().mid(0, 4),
                QStringList({"info|[Location]: authorisationStatus:  inUse", "info|[Location]: hasAuthorisation:  true",
                             "info|[Location]: isAvailable:  true", "info|[Location] User allowed access:  inUse"}));
        // The sentences are 0.1 s apart, so the event loop has to run before both fixes are in;
        // five seconds is the upper limit.
        QTRY_COMPARE_WITH_TIMEOUT(moved.count(), 2, 5000);

        QCOMPARE(controller->lat(), 51.51);
        QCOMPARE(controller->lng(), -0.13);
        // Only the first fix is logged; the second overwrites it silently.
        const QStringList gps = log.matching("We got the GPS");
        QCOMPARE(gps.size(), 1);
        // The numbers are compared as doubles, so that their text format in the log does not
        // matter.
        const QStringList parts = gps.first().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QCOMPARE(parts.mid(0, 5), QStringList({"info|[Location]", "We", "got", "the", "GPS:"}));
        QCOMPARE(parts.at(5).toDouble(), 51.5);
        QCOMPARE(parts.at(6), QStringLiteral(","));
        QCOMPARE(parts.at(7).toDouble(), -0.125);
    }

    void theAuthorisationStateDecides_data()
    {
        QTest::addColumn<Auth>("state");
        QTest::addColumn<QString>("line");
        // dialogs and monitoring are the numbers of requests expected on the fake: granted states
        // monitor at once, undecided ones ask, and the rest do neither.
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<int>("monitoring");
        QTest::newRow("always: monitor") << Auth::Always << "info|[Location] User allowed access:  always" << 0 << 1;
        QTest::newRow("in use: monitor") << Auth::InUse << "info|[Location] User allowed access:  inUse" << 0 << 1;
        QTest::newRow("not determined: ask")
                << Auth::NotDetermined << "warn|[Location] Requesting location..." << 1 << 0;
        QTest::newRow("should explain: ask")
                << Auth::ShouldExplain << "warn|[Location] Requesting location..." << 1 << 0;
        QTest::newRow("restricted: give up") << Auth::Restricted << "warn|[Location] User denied access." << 0 << 0;
        QTest::newRow("denied: give up") << Auth::Denied << "warn|[Location] User denied access." << 0 << 0;
        QTest::newRow("unknown: give up") << Auth::Unknown << "warn|[Location] User denied access." << 0 << 0;
    }
    void theAuthorisationStateDecides()
    {
        QFETCH(Auth, state);
        QFETCH(QString, line);
        QFETCH(int, dialogs);
        QFETCH(int, monitoring);
        FakeLocationService *service = installFake(state);
        LogRecorder log;
        controller()->getLocation();

        QCOMPARE(log.lines().size(), 4);
        QCOMPARE(log.lines().at(0),
                 "info|[Location]: authorisationStatus:  " + LocationService::authorisationName(state));
        QCOMPARE(log.lines().at(1),
                 QString("info|[Location]: hasAuthorisation:  ") + (LocationService::grants(state) ? "true" : "false"));
        QCOMPARE(log.lines().at(2), QStringLiteral("info|[Location]: isAvailable:  true"));
        QCOMPARE(log.lines().at(3), line);
        QCOMPARE(service->authorisationRequests, dialogs);
        QCOMPARE(service->monitoringRequests.size(), monitoring);
        for (const LocationService::Request &request : service->monitoringRequests) {
            QCOMPARE(request.accuracyMetres, 10.0);
            QCOMPARE(request.priority, 1);
        }
    }

    void missingPlayServicesAreLoggedButDoNotStopTheFlow()
    {
        FakeLocationService *service = installFake(Auth::InUse);
        service->playServices = 2;
        LogRecorder log;
        controller()->getLocation();
        QCOMPARE(log.lines().first(),
                 QStringLiteral("fatal|[Location] Google Play Services are NOT available or NOT up-to-date"));
        QCOMPARE(service->monitoringRequests.size(), 1);
    }

    void aGrantInTheDialogStartsMonitoringOnce()
    {
        FakeLocationService *service = installFake(Auth::NotDetermined);
        // The home screen appears twice before the user answers.
        controller()->getLocation();
        controller()->getLocation();
        QCOMPARE(service->authorisationRequests, 2);

        LogRecorder log;
        // Two requests are open but one answer comes, and it must start monitoring once, not once
        // per request.
        service->answer(Auth::InUse);
        QCOMPARE(log.lines(), QStringList({"info|[Location] Authorisation has changed to:  inUse"}));
        QCOMPARE(service->monitoringRequests.size(), 1);
    }

    void aRefusalInTheDialogStartsNothing()
    {
        FakeLocationService *service = installFake(Auth::ShouldExplain);
        controller()->getLocation();
        LogRecorder log;
        service->answer(Auth::Denied);
        QCOMPARE(log.lines(), QStringList({"info|[Location] Authorisation has changed to:  denied"}));
        QVERIFY(service->monitoringRequests.isEmpty());
    }

    void eachLaterCallWithAccessStartsMonitoringAgain()
    {
        FakeLocationService *service = installFake(Auth::Always);
        controller()->getLocation();
        // An earlier start is not remembered: the second call asks the service again.
        controller()->getLocation();
        QCOMPARE(service->monitoringRequests.size(), 2);
    }

    void positionsAreZeroUntilTheFirstFixThenOverwritten()
    {
        QVERIFY(!std::isnan(controller()->lat()));
        QCOMPARE(controller()->lat(), 0.0);
        QCOMPARE(controller()->lng(), 0.0);

        FakeLocationService *service = installFake(Auth::InUse);
        controller()->getLocation();
        LogRecorder log;
        service->fix(-33.8688, 151.2093);
        service->fix(-33.87, 151.21);
        QCOMPARE(log.lines(), QStringList({"info|[Location] We got the GPS:  -33.8688 ,  151.2093"}));
        QCOMPARE(controller()->lat(), -33.87);
        QCOMPARE(controller()->lng(), 151.21);
        // Reads through the meta-object as well, where an unknown property name would come back as
        // 0.
        QCOMPARE(controller()->property("lat").toDouble(), -33.87);
    }
};

QTEST_GUILESS_MAIN(TestGeolocationController)
#include "tst_geolocationcontroller.moc"
