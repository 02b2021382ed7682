/*
 * Checks how the Analytics and BugsnagController facades pass calls on, with fakes in place of the
 * real services and no network. Each fake writes a line of text to one shared list, g_calls, and
 * the tests compare that list with the calls and the order they expect. Analytics gets its fakes
 * as constructor arguments through Sender, while BugsnagController finds its notifier through
 * DeviceServices. init() therefore empties the list and installs a new notifier before every test.
 */
#include "controllers/Analytics.h"
#include "controllers/BugsnagController.h"
#include "platform/CrashNotifier.h"
#include "platform/DeviceServices.h"
#include "platform/FacebookService.h"
#include "platform/FirebaseService.h"
#include "platform/GoogleAnalyticsService.h"

#include <QtTest>

#include <stdexcept>

namespace {
// Shared by all fakes, so that the order of calls across different services can be checked too.
QStringList g_calls;

// Can be made unsupported or made to fail, to test what Analytics does in either case. Only a
// screen view throws; sendEvent() records its call whatever the flag says.
class FakeGoogleAnalytics : public GoogleAnalyticsService
{
public:
    explicit FakeGoogleAnalytics(bool supported, bool throws = false) : m_supported(supported), m_throws(throws) { }
    bool isSupported() const override { return m_supported; }
    void useTracker(const QString &) override { }
    void sendScreenView(const QString &name) override
    {
        // Throws before recording, so a failed call leaves no entry of its own in the list.
        if (m_throws)
            throw std::runtime_error("tracker broke");
        g_calls << "ga.screen:" + name;
    }
    void sendEvent(const QString &c, const QString &a, const QString &l) override
    {
        g_calls << "ga.event:" + c + "|" + a + "|" + l;
    }

private:
    bool m_supported;
    bool m_throws;
};

class FakeFirebase : public FirebaseService
{
public:
    bool isSupported() const override { return true; }
    bool initializeApp() override { return true; }
    QString options() const override { return {}; }
    void enableCrashlytics() override { }
    // The prefix "fb.screen" belongs to Firebase; Facebook's calls are recorded under "facebook".
    void setCurrentScreen(const QString &name) override { g_calls << "fb.screen:" + name; }
    void logEvent(const QString &name, const QVariantMap &p) override
    {
        // Copies only action and label from the map, so other parameters would not show up in a
        // comparison.
        g_calls << "firebase.event:" + name + "|" + p.value("action").toString() + "|" + p.value("label").toString();
    }
};

class FakeFacebook : public FacebookService
{
public:
    bool isSupported() const override { return true; }
    void initialize(const QString &) override { }
    void logEvent(const QString &name) override { g_calls << "facebook:" + name; }
};

// Records calls but keeps settings in fields, to be read back. Changing a setting adds no line to
// g_calls, so the setup and the capture stay next to each other there.
class FakeNotifier : public CrashNotifier
{
public:
    bool isSupported() const override { return true; }
    void setup(const QString &key) override { g_calls << "notifier.setup:" + key; }
    void setAutoNotify(bool on) override { m_auto = on; }
    bool autoNotify() const override { return m_auto; }
    void setNotifyReleaseStages(const QStringList &s) override { m_stages = s; }
    QStringList notifyReleaseStages() const override { return m_stages; }
    // The current stage, which must be among the stages set by BugsnagController for crashes to be
    // captured.
    QString releaseStage() const override { return QStringLiteral("production"); }
    // The third argument is left out of the recorded line, so these tests say nothing about the
    // stack trace.
    void notify(const QString &name, const QString &message, const QString &, const QString &severity) override
    {
        g_calls << "notify:" + name + "|" + message + "|" + severity;
    }
    void captureCrashes() override { g_calls << "notifier.capture"; }
    bool m_auto = false;
    QStringList m_stages;
};
} // namespace

class TestAnalytics : public QObject
{
    Q_OBJECT
    FakeFirebase m_firebase;
    FakeFacebook m_facebook;

    // Analytics on a Google Analytics back end of the test's choosing.
    struct Sender
    {
        // Declared before analytics, which stores a pointer to it.
        FakeGoogleAnalytics ga;
        Analytics analytics;
        Sender(bool supported, bool throws, FirebaseService *firebase, FacebookService *facebook)
            : ga(supported, throws), analytics(&ga, firebase, facebook)
        { }
        // A copy's analytics would still point to the ga of the object it was copied from, so
        // copying is ruled out.
        Sender(const Sender &) = delete;
    };
    // Returns by value although Sender can't be copied: since C++17 the object is built directly
    // in the caller's variable, and the pointer to ga stays right.
    Sender sender(bool supported, bool throws = false) { return Sender(supported, throws, &m_firebase, &m_facebook); }

private slots:
    void init()
    {
        g_calls.clear();
        DeviceServices::setCrashNotifier(std::make_unique<FakeNotifier>());
    }
    void cleanupTestCase() { DeviceServices::reset(); }

    // Traces each label through both rules. "Style, Use Our Photo" turns into
    // "Style_Use_Our_Photo" when cleaned, but into "StyleUseOurPhoto" in the Facebook name.
    // Underscores and hyphens survive both, and an accented letter survives neither.
    void derivedNames_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("cleanedLabel");
        QTest::addColumn<QString>("facebook");
        QTest::newRow("spaces and commas") << "Style My Space"
                                           << "Style, Use Our Photo"
                                           << "Style_Use_Our_Photo"
                                           << "StyleMySpace_Click_StyleUseOurPhoto";
        QTest::newRow("accented letter is lost") << "Style My Space"
                                                 << "Looks, Caf\u00e9 corner"
                                                 << "Looks_Caf_corner"
                                                 << "StyleMySpace_Click_LooksCafcorner";
        QTest::newRow("underscore and hyphen stay") << "Home Screen"
                                                    << "Home, a_b-c"
                                                    << "Home_a_b-c"
                                                    << "HomeScreen_Click_Homea_b-c";
    }
    void derivedNames()
    {
        QFETCH(QString, category);
        QFETCH(QString, label);
        QFETCH(QString, cleanedLabel);
        QFETCH(QString, facebook);
        QCOMPARE(Analytics::cleaned(label), cleanedLabel);
        QCOMPARE(Analytics::facebookEventName(category, QStringLiteral("Click"), label), facebook);
    }

    // Google Analytics receives the texts unchanged, Firebase the cleaned category as name and the
    // cleaned label, Facebook a single joined name. The services are called in that order.
    void eventReachesEachServiceInItsForm()
    {
        Sender s = sender(true);
        s.analytics.event("Style My Space", "Click", "Looks, Urban jungle");
        QCOMPARE(g_calls, QStringList({"ga.event:Style My Space|Click|Looks, Urban jungle",
                                       "firebase.event:Style_My_Space|Click|Looks_Urban_jungle",
                                       "facebook:StyleMySpace_Click_LooksUrbanjungle"}));
    }

    // Although the Firebase fake reports itself as supported, a screen view is dropped entirely
    // when Google Analytics is not. An event leaves out Google Analytics alone and still goes to
    // the other two.
    void withoutGoogleAnalyticsScreenSkipsFirebaseButEventDoesNot()
    {
        Sender s = sender(false);
        s.analytics.screen("HomeScreen");
        QVERIFY(g_calls.isEmpty());
        s.analytics.event("Home Screen", "Click", "Home, Rate My Space");
        QCOMPARE(g_calls, QStringList({"firebase.event:Home_Screen|Click|Home_Rate_My_Space",
                                       "facebook:HomeScreen_Click_HomeRateMySpace"}));
    }

    // The exception must not leave screen(); its text goes to the notifier as an AnalyticsError.
    // The list holds nothing else, so Firebase did not get the screen after the failure.
    void aFailingServiceIsReportedNotThrown()
    {
        Sender s = sender(true, true);
        s.analytics.screen("HomeScreen");
        QCOMPARE(g_calls, QStringList({"notify:AnalyticsError|tracker broke|error"}));
    }

    void bugsnagInitTurnsOnAutomaticNotificationForProduction()
    {
        BugsnagController::init("0123456789abcdef0123456789abcdef");
        // The cast is valid because init() has installed a FakeNotifier just before this test.
        auto &notifier = static_cast<FakeNotifier &>(*DeviceServices::crashNotifier());
        QVERIFY(notifier.autoNotify());
        QCOMPARE(notifier.notifyReleaseStages(), QStringList({"production"}));
        // The key must be set before capturing starts, which is why the first two entries are
        // checked by position.
        QCOMPARE(g_calls.first(), QStringLiteral("notifier.setup:0123456789abcdef0123456789abcdef"));
        // Uncaught errors are captured once notification is on for the current stage.
        QCOMPARE(g_calls.at(1), QStringLiteral("notifier.capture"));
        // No severity is given here, so the recorded "error" is what the controller fills in.
        BugsnagController::notifyError("DbError", "query failed");
        QCOMPARE(g_calls.last(), QStringLiteral("notify:DbError|query failed|error"));
    }
};

QTEST_GUILESS_MAIN(TestAnalytics)
#include "tst_analytics.moc"
