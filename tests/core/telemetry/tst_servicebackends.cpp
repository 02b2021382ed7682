/*
 * Drives the Google Analytics, Firebase, Facebook and Bugsnag back ends over HTTP against local
 * fixtures and checks the requests that arrive. A test calls the Analytics or BugsnagController
 * facade; the back ends deliver asynchronously, so it then waits for empty queues or for a request
 * count before it reads what a fixture recorded. The fixtures and the network manager are shared
 * by all tests, while the back ends are built anew inside each test that needs them. For that
 * reason init() clears the fixtures and leftover deliveries before each test, and cleanup() resets
 * the device services after it.
 */
#include "ServiceFixture.h"
#include "TestLogCategory.h"
#include "controllers/Analytics.h"
#include "controllers/BugsnagController.h"
#include "data/LocalStorage.h"
#include "debug/Debugger.h"
#include "network/NetworkCrashNotifier.h"
#include "network/NetworkFacebook.h"
#include "network/NetworkFirebase.h"
#include "network/NetworkGoogleAnalytics.h"
#include "platform/DeliveryQueue.h"
#include "platform/DeviceServices.h"
#include "platform/InstallationId.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// These values go into the back ends' settings and are then looked for in two places: in the
// requests, where they must appear, and in the log, where they must not.
const QString GA_ID = QStringLiteral("G-TEST123");
const QString GA_SECRET = QStringLiteral("ga-secret-xyz");
const QString FIREBASE_ID = QStringLiteral("1:123:android:abc");
const QString FIREBASE_SECRET = QStringLiteral("fb-stream-secret");
const QString FACEBOOK_ID = QStringLiteral("424242");
const QString FACEBOOK_TOKEN = QStringLiteral("client-token-777");
const QString BUGSNAG_KEY = QStringLiteral("fedcba9876543210fedcba9876543210");
// Handed to Google Analytics and Firebase alike; both have to return it as the session_id of their
// events.
const QString SESSION = QStringLiteral("1700000000");

// Cuts the retry delays to between 10 and 40 milliseconds, so that a test which provokes a failed
// request sees the retry well within its five-second wait.
DeliveryPolicy quickPolicy()
{
    DeliveryPolicy policy;
    policy.firstRetryDelayMs = 10;
    policy.maxRetryDelayMs = 40;
    return policy;
}

// Joins the events of all recorded requests, in the order in which the requests are listed. Tests
// that count events this way don't depend on how many of them travel in one request.
QJsonArray eventsOf(const ServiceFixture &service)
{
    QJsonArray all;
    for (const ServiceFixture::Request &request : service.requests()) {
        for (const QJsonValue &event : request.json().value("events").toArray())
            all.append(event);
    }
    return all;
}

// Facebook's events arrive as JSON text inside the form field custom_events, so the field is read
// first and then parsed as an array. A missing name shows up as an empty string in the list and
// makes the comparison fail.
QStringList facebookNames(const ServiceFixture &service)
{
    QStringList names;
    for (const ServiceFixture::Request &request : service.requests()) {
        for (const QJsonValue &event : QJsonDocument::fromJson(request.formField("custom_events").toUtf8()).array())
            names.append(event.toObject().value("_eventName").toString());
    }
    return names;
}
} // namespace

// Where the start-up reports a failed request; of external linkage so that its
// name is exported like the app's own.
[[gnu::noinline]] void reportStartUpFailure();
// Reports without passing a stack trace, so the notifier has to take the stack itself. Being kept
// out of line gives this function a frame of its own, which the test expects to find first.
void reportStartUpFailure()
{
    BugsnagController::notifyError("ApiError", "Content information request failed");
}

// The app's four outside services, each against a local fixture of its own,
// with the facades the screens call.
class TestServiceBackends : public QObject
{
    Q_OBJECT
    QNetworkAccessManager m_network;
    ServiceFixture m_ga, m_firebaseService, m_facebookService, m_bugsnag;

    // One set of back ends with the Analytics facade on top. The services are declared before
    // analytics because it takes their addresses: they must exist before it and outlive it.
    struct Backends
    {
        NetworkGoogleAnalytics ga;
        NetworkFirebase firebase;
        NetworkFacebook facebook;
        Analytics analytics {&ga, &firebase, &facebook};
        // With configured false only the three ids are empty; the secrets and fixture addresses
        // stay filled in. An empty id alone must therefore be enough to switch a service off.
        Backends(TestServiceBackends &t, bool configured)
            : ga({configured ? GA_ID : QString(), GA_SECRET, t.m_ga.baseUrl()}, SESSION, &t.m_network, quickPolicy()),
              firebase({configured ? FIREBASE_ID : QString(), FIREBASE_SECRET, t.m_firebaseService.baseUrl()}, SESSION,
                       &t.m_network, quickPolicy()),
              facebook({configured ? FACEBOOK_ID : QString(), FACEBOOK_TOKEN, t.m_facebookService.baseUrl()},
                       &t.m_network, quickPolicy())
        {
            // Firebase and Facebook are initialised here, before a test can send its first event.
            // Facebook's id has already been given to the constructor, hence the empty argument.
            firebase.initializeApp();
            facebook.initialize(QString());
        }
        // True once no queue has a delivery pending. A service without a queue counts as idle, so
        // this also works for back ends that have none.
        bool idle() const
        {
            for (DeliveryQueue *queue : {ga.delivery(), firebase.delivery(), facebook.delivery()}) {
                if (queue && queue->pendingCount() > 0)
                    return false;
            }
            return true;
        }
    };

    // Makes a real notifier the one BugsnagController talks to. The raw pointer is taken before
    // the move, as the unique_ptr is empty afterwards; ownership passes to DeviceServices, so
    // callers must not delete the result. init() comes last because it sets up whichever notifier
    // is installed at that moment.
    NetworkCrashNotifier *installNotifier(const QString &key)
    {
        auto notifier = std::make_unique<NetworkCrashNotifier>(m_bugsnag.baseUrl(), &m_network, m_reports.path(),
                                                               quickPolicy());
        NetworkCrashNotifier *raw = notifier.get();
        DeviceServices::setCrashNotifier(std::move(notifier));
        BugsnagController::init(key);
        return raw;
    }

    // Gives the notifier a report folder of its own for this run. QTemporaryDir deletes it
    // together with the test object.
    QTemporaryDir m_reports;

private slots:
    // The fixtures start listening once and keep running for all tests, so their base URLs stay
    // the same.
    void initTestCase()
    {
        Debugger::enableTrace = false;
        for (ServiceFixture *service : {&m_ga, &m_firebaseService, &m_facebookService, &m_bugsnag})
            QVERIFY(service->listen());
    }
    // Runs before every test and every data row. Besides the recorded requests it deletes the
    // "pending" folder next to the local storage file, so nothing kept there by one test can turn
    // up in the next. The stored installation ids are not touched.
    void init()
    {
        for (ServiceFixture *service : {&m_ga, &m_firebaseService, &m_facebookService, &m_bugsnag})
            service->clear();
        QDir(QFileInfo(LocalStorage::filePath()).absolutePath() + "/pending").removeRecursively();
    }
    // Also runs after a failed test, so a notifier installed by one test is not left in place for
    // the next.
    void cleanup() { DeviceServices::reset(); }

    // One screen view must cause one request to Google Analytics and one to Firebase, each with
    // its own id, secret and installation id. Facebook gets none.
    void aScreenViewReachesBothStreams()
    {
        Backends b(*this, true);
        b.analytics.screen("HomeScreen");
        // Sending only queues the request. Once the queues are empty the counts below are final,
        // and a surplus request would show.
        QTRY_VERIFY_WITH_TIMEOUT(b.idle(), 5000);

        QCOMPARE(m_ga.count(), 1);
        const ServiceFixture::Request &ga = m_ga.requests().first();
        QCOMPARE(ga.method, QStringLiteral("POST"));
        QCOMPARE(ga.path, QStringLiteral("/mp/collect"));
        QCOMPARE(ga.query.queryItemValue("measurement_id", QUrl::FullyDecoded), GA_ID);
        QCOMPARE(ga.query.queryItemValue("api_secret", QUrl::FullyDecoded), GA_SECRET);
        QCOMPARE(ga.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(ga.json().value("client_id").toString(), LocalStorage::get(InstallationId::GA_CLIENT_ID).toString());
        // The comparison above would also hold if both sides were empty, so this makes sure that
        // there is an id at all.
        QVERIFY(!ga.json().value("client_id").toString().isEmpty());
        // Compares the whole array, so an additional event or parameter fails as well as a wrong
        // one.
        QCOMPARE(eventsOf(m_ga), QJsonArray({QJsonObject {{"name", "screen_view"},
                                                          {"params", QJsonObject {{"screen_name", "HomeScreen"},
                                                                                  {"session_id", SESSION}}}}}));

        QCOMPARE(m_firebaseService.count(), 1);
        const ServiceFixture::Request &firebase = m_firebaseService.requests().first();
        QCOMPARE(firebase.path, QStringLiteral("/mp/collect"));
        QCOMPARE(firebase.query.queryItemValue("firebase_app_id", QUrl::FullyDecoded), FIREBASE_ID);
        QCOMPARE(firebase.query.queryItemValue("api_secret", QUrl::FullyDecoded), FIREBASE_SECRET);
        QCOMPARE(firebase.json().value("app_instance_id").toString(),
                 LocalStorage::get(InstallationId::FIREBASE_INSTANCE_ID).toString());
        QCOMPARE(eventsOf(m_firebaseService).first().toObject().value("name").toString(),
                 QStringLiteral("screen_view"));
        QCOMPARE(m_facebookService.count(), 0);
    }

    // The first set of back ends lives in a scope of its own and is gone before the storage is
    // reloaded, as when the app is closed and opened again. The second set must then send the same
    // client id, 32 lower-case hex digits, instead of making a new one.
    void theInstallationKeepsItsIdsAcrossLaunches()
    {
        QString first;
        {
            Backends b(*this, true);
            b.analytics.screen("HomeScreen");
            QTRY_VERIFY_WITH_TIMEOUT(b.idle(), 5000);
            first = m_ga.requests().last().json().value("client_id").toString();
        }
        LocalStorage::reload();
        Backends again(*this, true);
        again.analytics.screen("HomeScreen");
        QTRY_VERIFY_WITH_TIMEOUT(again.idle(), 5000);
        QCOMPARE(m_ga.requests().last().json().value("client_id").toString(), first);
        static const QRegularExpression hex32(QStringLiteral("^[0-9a-f]{32}$"));
        QVERIFY(hex32.match(first).hasMatch());
    }

    // In "Looks, Urban jungle, tall" Firebase's form loses the commas and turns the spaces into
    // underscores, while Facebook's loses both. An accented letter is dropped, not replaced:
    // "Café" becomes "Caf" in either form.
    void anEventTakesEachServicesForm_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("firebaseLabel");
        QTest::addColumn<QString>("facebookName");
        QTest::newRow("spaces and commas") << "Looks, Urban jungle, tall"
                                           << "Looks_Urban_jungle_tall"
                                           << "StyleMySpace_Click_LooksUrbanjungletall";
        QTest::newRow("accented letter") << "Looks, Caf\u00e9 corner"
                                         << "Looks_Caf_corner"
                                         << "StyleMySpace_Click_LooksCafcorner";
    }
    void anEventTakesEachServicesForm()
    {
        QFETCH(QString, label);
        QFETCH(QString, firebaseLabel);
        QFETCH(QString, facebookName);
        Backends b(*this, true);
        b.analytics.event("Style My Space", "Click", label);
        QTRY_VERIFY_WITH_TIMEOUT(b.idle(), 5000);

        // Google Analytics gets a cleaned event name, but its parameters carry category and label
        // exactly as the caller gave them.
        QCOMPARE(eventsOf(m_ga), QJsonArray({QJsonObject {{"name", "Style_My_Space"},
                                                          {"params", QJsonObject {{"category", "Style My Space"},
                                                                                  {"action", "Click"},
                                                                                  {"label", label},
                                                                                  {"session_id", SESSION}}}}}));
        // Firebase has the same event name but a cleaned label, and no category among its
        // parameters.
        QCOMPARE(eventsOf(m_firebaseService),
                 QJsonArray({QJsonObject {
                         {"name", "Style_My_Space"},
                         {"params",
                          QJsonObject {{"action", "Click"}, {"label", firebaseLabel}, {"session_id", SESSION}}}}}));
        QCOMPARE(facebookNames(m_facebookService), QStringList {facebookName});
    }

    // The names are compared as an ordered list, so they must arrive in the order of the calls,
    // however they are spread over requests.
    void theStandardEventsReachFacebookInOrder()
    {
        Backends b(*this, true);
        // Fixes the time before the first event is logged, so that _logTime can be compared with
        // an exact number.
        b.facebook.setClock([] { return qint64(1700000123); });
        b.analytics.eventFb(Analytics::FB_DEACTIVATE_APP);
        b.analytics.eventFb(Analytics::FB_ACTIVATE_APP);
        b.analytics.eventFb(Analytics::FB_COMPLETE_REGISTRATION);
        QTRY_VERIFY_WITH_TIMEOUT(b.idle(), 5000);
        QCOMPARE(facebookNames(m_facebookService), QStringList({"fb_mobile_deactivate_app", "fb_mobile_activate_app",
                                                                "fb_mobile_complete_registration"}));
        const ServiceFixture::Request &request = m_facebookService.requests().first();
        QCOMPARE(request.path, "/" + FACEBOOK_ID + "/activities");
        QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(request.formField("event"), QStringLiteral("CUSTOM_APP_EVENTS"));
        // The access token is the app id and the client token joined by a bar.
        QCOMPARE(request.formField("access_token"), FACEBOOK_ID + "|" + FACEBOOK_TOKEN);
        QCOMPARE(request.formField("anon_id"), LocalStorage::get(InstallationId::FACEBOOK_ANON_ID).toString());
        QVERIFY(request.formField("anon_id").startsWith("XZ"));
        const QJsonObject first =
                QJsonDocument::fromJson(request.formField("custom_events").toUtf8()).array().first().toObject();
        QCOMPARE(first.value("_logTime").toInteger(), qint64(1700000123));
    }

    // The report must describe a handled error and bring along the latest log lines. Thirty lines
    // are logged and 25 are kept, so the breadcrumbs run from step 5 to step 29, oldest first.
    void aHandledErrorIsReportedWithTheRecentLog()
    {
        installNotifier(BUGSNAG_KEY);
        for (int i = 0; i < 30; ++i)
            Debugger::info(lcTest(), "[Test] step", i);
        // The third argument is a ready-made trace. Its two lines have to come out as two stack
        // frames.
        BugsnagController::notifyError("QueryError", "no such table: plants", "DB::query\nSharedData::init");
        QTRY_COMPARE_WITH_TIMEOUT(m_bugsnag.count(), 1, 5000);
        const ServiceFixture::Request &request = m_bugsnag.requests().first();
        QCOMPARE(request.path, QStringLiteral("/"));
        QCOMPARE(request.header("Bugsnag-Api-Key"), BUGSNAG_KEY.toLatin1());
        QCOMPARE(request.header("Bugsnag-Payload-Version"), QByteArray("5"));
        QVERIFY(!request.header("Bugsnag-Sent-At").isEmpty());
        const QJsonObject body = request.json();
        QCOMPARE(body.value("apiKey").toString(), BUGSNAG_KEY);
        QCOMPARE(body.value("payloadVersion").toString(), QStringLiteral("5"));
        QVERIFY(!body.value("notifier").toObject().value("name").toString().isEmpty());
        QVERIFY(!body.value("notifier").toObject().value("version").toString().isEmpty());
        const QJsonObject event = body.value("events").toArray().first().toObject();
        QCOMPARE(event.value("severity").toString(), QStringLiteral("error"));
        // The default of true makes a missing field fail here, where a plain toBool() would give
        // false and pass.
        QCOMPARE(event.value("unhandled").toBool(true), false);
        QCOMPARE(event.value("severityReason").toObject().value("type").toString(), QStringLiteral("handledException"));
        const QJsonObject exception = event.value("exceptions").toArray().first().toObject();
        QCOMPARE(exception.value("errorClass").toString(), QStringLiteral("QueryError"));
        QCOMPARE(exception.value("message").toString(), QStringLiteral("no such table: plants"));
        QCOMPARE(exception.value("stacktrace").toArray().size(), 2);
        QVERIFY(event.value("app").toObject().contains("version"));
        QVERIFY(event.value("device").toObject().contains("osName"));
        const QJsonArray crumbs = event.value("breadcrumbs").toArray();
        QCOMPARE(crumbs.size(), 25);
        QCOMPARE(crumbs.last().toObject().value("metaData").toObject().value("message").toString(),
                 QStringLiteral("info: [Test] step 29"));
        QCOMPARE(crumbs.first().toObject().value("metaData").toObject().value("message").toString(),
                 QStringLiteral("info: [Test] step 5"));
    }

    // When no trace is given, the notifier records the stack of the caller. The frames must begin
    // at reportStartUpFailure(), include this test, and leave out the reporting machinery itself.
    void aHandledErrorWithoutATraceCarriesTheStackWhereItWasReported()
    {
        installNotifier(BUGSNAG_KEY);
        reportStartUpFailure();
        QTRY_COMPARE_WITH_TIMEOUT(m_bugsnag.count(), 1, 5000);
        const QJsonObject event = m_bugsnag.requests().first().json().value("events").toArray().first().toObject();
        const QJsonArray frames = event.value("exceptions").toArray().first().toObject().value("stacktrace").toArray();
        QVERIFY(frames.size() >= 2);
        QStringList methods;
        for (const QJsonValue &frame : frames) {
            methods << frame.toObject().value("method").toString();
            QVERIFY(!frame.toObject().value("file").toString().isEmpty());
            QVERIFY(frame.toObject().value("frameAddress").toString().startsWith("0x"));
        }
        // The innermost frame is the reporting code, not the reporter.
        QVERIFY2(methods.first().startsWith("reportStartUpFailure()"), qPrintable(methods.join('\n')));
        // The method name is matched as part of the frame's text and must occur once, since this
        // test calls the reporting function directly.
        QVERIFY(methods.filter("TestServiceBackends::aHandledErrorWithoutATraceCarriesTheStackWhereItWasReported")
                        .size() == 1);
        QVERIFY(methods.filter("BugsnagController").isEmpty());
        QVERIFY(methods.filter("CrashCapture").isEmpty());
    }

    // The last row puts 99 letters before a plant symbol that takes two UTF-16 units, at positions
    // 99 and 100. Cutting the text after 100 units would keep the first half of the pair and lose
    // the second.
    void badInputNeverThrowsAndStaysWithinTheLimits_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("10,000 characters") << QString(10000, QChar('x'));
        QTest::newRow("control characters") << QStringLiteral("Looks,\n\t\x01\x1f end");
        QTest::newRow("unpaired surrogates")
                << (QStringLiteral("Looks ") + QChar(0xD800) + QStringLiteral(" and ") + QChar(0xDC00));
        QTest::newRow("pair cut at the limit") << (QString(99, QChar('a')) + QStringLiteral("\U0001F33F"));
    }
    // Uses the bad text as category, label and screen name, so it reaches both the event names,
    // limited to 40 units, and the parameter values, limited to 100.
    void badInputNeverThrowsAndStaysWithinTheLimits()
    {
        QFETCH(QString, label);
        Backends b(*this, true);
        b.analytics.event(label, "Click", label);
        b.analytics.screen(label);
        QTRY_VERIFY_WITH_TIMEOUT(b.idle(), 5000);
        for (const QJsonValue &value : eventsOf(m_ga) + eventsOf(m_firebaseService)) {
            const QJsonObject event = value.toObject();
            QVERIFY(event.value("name").toString().size() <= 40);
            const QJsonObject params = event.value("params").toObject();
            for (auto it = params.begin(); it != params.end(); ++it) {
                const QString text = it.value().toString();
                QVERIFY(text.size() <= 100);
                // Checks that surrogates come only in pairs. A high one must be followed by a low
                // one, and the ++i steps over that partner; any low one met on its own is
                // therefore unpaired.
                for (qsizetype i = 0; i < text.size(); ++i) {
                    if (text.at(i).isHighSurrogate())
                        QVERIFY(i + 1 < text.size() && text.at(++i).isLowSurrogate());
                    else
                        QVERIFY(!text.at(i).isLowSurrogate());
                }
            }
        }
        // The event and the screen view must both arrive: bad input may be trimmed but must not
        // make an event disappear.
        QCOMPARE(eventsOf(m_ga).size(), 2);
        for (const QString &name : facebookNames(m_facebookService))
            QVERIFY(name.size() <= 40);
    }

    // Forces failures at three services, because failed requests are what gets logged, then
    // searches the log for every id, key and token the test set up.
    void noIdKeyOrSecretReachesTheLog()
    {
        Debugger::clear();
        // The fixtures are told their answers before anything is sent. Google Analytics answers
        // its first request with 500 and its second with 413.
        m_ga.script({500, 413});
        m_facebookService.script({400});
        m_bugsnag.script({503});
        installNotifier(BUGSNAG_KEY);
        {
            Backends b(*this, true);
            b.analytics.screen("HomeScreen");
            b.analytics.event("Home Screen", "Click", "Home, Style My Space");
            BugsnagController::notifyError("ApiError", "Oops");
            // The second Bugsnag request shows that the report was tried again after the 503.
            QTRY_VERIFY_WITH_TIMEOUT(b.idle() && m_bugsnag.count() >= 2, 5000);
        }
        // Read after the back ends are destroyed, so lines written while they shut down are
        // searched too.
        const QString log = Debugger::html() + Debugger::recent().join('\n');
        // Proves that the failures were logged at all; in an empty log the search below would find
        // nothing and mean nothing.
        QVERIFY(log.contains("HTTP 413"));
        QVERIFY(log.contains("HTTP 503"));
        for (const QString &secret :
             {GA_ID, GA_SECRET, FIREBASE_ID, FIREBASE_SECRET, FACEBOOK_ID, FACEBOOK_TOKEN, BUGSNAG_KEY})
            QVERIFY2(!log.contains(secret), qPrintable(secret));
    }

    // Absence can't be waited for, so a configured set of back ends sends a "Probe" screen
    // afterwards through the same fixtures. When that has arrived and is the only request, the
    // calls before it have sent nothing.
    void withSettingsEmptyNothingIsSent()
    {
        installNotifier(QString());
        Backends b(*this, false);
        QVERIFY(!b.ga.isSupported());
        QVERIFY(!b.firebase.isSupported());
        QVERIFY(!b.facebook.isSupported());
        b.analytics.init();
        b.analytics.screen("HomeScreen");
        b.analytics.event("Home Screen", "Click", "Home, Rate My Space");
        b.analytics.eventFb(Analytics::FB_ACTIVATE_APP);
        BugsnagController::notifyError("ApiError", "Oops");
        // Whatever would have been sent has had its chance to leave.
        Backends configured(*this, true);
        configured.analytics.screen("Probe");
        QTRY_VERIFY_WITH_TIMEOUT(configured.idle(), 5000);
        QCOMPARE(m_ga.count(), 1);
        QCOMPARE(m_firebaseService.count(), 1);
        QCOMPARE(eventsOf(m_ga).first().toObject().value("params").toObject().value("screen_name").toString(),
                 QStringLiteral("Probe"));
        // A screen view does not go to Facebook, so even the probe leaves this count at zero.
        QCOMPARE(m_facebookService.count(), 0);
        QCOMPARE(m_bugsnag.count(), 0);
    }
};

// The queues and fixtures need an event loop but no GUI, which QCoreApplication provides.
QTEST_GUILESS_MAIN(TestServiceBackends)
#include "tst_servicebackends.moc"
