/*
 * Fans screen views and click events out to the analytics back ends, skipping those that report
 * themselves unsupported. The sending methods run their work inside a guard that turns exceptions
 * into error reports. An event goes to Google Analytics as given, to Firebase in cleaned form and
 * to Facebook as a single joined name. The tracker is selected again before each screen or event,
 * so callers need not call init first.
 */
#include "Analytics.h"

#include "BugsnagController.h"
#include "debug/Debugger.h"
#include "platform/FacebookService.h"
#include "platform/FirebaseService.h"
#include "platform/GoogleAnalyticsService.h"
#include "utils/Settings.h"

#include <QRegularExpression>

#include <exception>

namespace {
// Runs one analytics call; whatever goes wrong is reported, never thrown.
template<typename Call> void guarded(const char *what, Call call)
{
    try {
        // An exception abandons the rest of the call: if the first back end throws in event(), the
        // later ones get nothing for that event.
        call();
    } catch (const std::exception &e) {
        BugsnagController::notifyError(QStringLiteral("AnalyticsError"), QString::fromUtf8(e.what()));
    } catch (...) {
        // Only an exception not derived from std::exception lands here. It carries no text, so the
        // call's name stands in, as in "screen failed".
        BugsnagController::notifyError(QStringLiteral("AnalyticsError"),
                                       QString::fromUtf8(what) + QStringLiteral(" failed"));
    }
}
} // namespace

Analytics::Analytics(GoogleAnalyticsService *googleAnalytics, FirebaseService *firebase, FacebookService *facebook)
    : m_googleAnalytics(googleAnalytics), m_firebase(firebase), m_facebook(facebook)
{ }

QString Analytics::cleaned(const QString &text)
{
    // The "+" makes a whole run one match: "Look & Feel" becomes "Look_Feel", not "Look___Feel".
    static const QRegularExpression outside(QStringLiteral("[^A-Za-z0-9_-]+"));
    QString result = text;
    return result.replace(outside, QStringLiteral("_"));
}

QString Analytics::facebookEventName(const QString &category, const QString &action, const QString &label)
{
    static const QRegularExpression outside(QStringLiteral("[^A-Za-z0-9_-]"));
    // Joined first and stripped afterwards; the "_" separators survive because they are allowed
    // characters. "Look & Feel", "Tap", "OK" gives "LookFeel_Tap_OK".
    QString name = category + QLatin1Char('_') + action + QLatin1Char('_') + label;
    return name.remove(outside);
}

void Analytics::init()
{
    GoogleAnalyticsService &ga = *m_googleAnalytics;
    if (ga.isSupported())
        ga.useTracker(Settings::gaMeasurementId());
}

void Analytics::screen(const QString &name)
{
    guarded("screen", [&] {
        Debugger::log(lcAnalytics(), "[Analytics] Screen: ", name);
        init();
        GoogleAnalyticsService &ga = *m_googleAnalytics;
        // Leaves before the Firebase part too, so a screen is mirrored only when Google Analytics
        // is supported. In event() each back end is checked by itself.
        if (!ga.isSupported())
            return;
        ga.sendScreenView(name);
        FirebaseService &firebase = *m_firebase;
        if (firebase.isSupported())
            firebase.setCurrentScreen(name);
    });
}

void Analytics::event(const QString &category, const QString &action, const QString &label)
{
    guarded("event", [&] {
        init();
        GoogleAnalyticsService &ga = *m_googleAnalytics;
        if (ga.isSupported())
            ga.sendEvent(category, action, label);
        const QString c = cleaned(category), a = cleaned(action), l = cleaned(label);
        Debugger::log(lcAnalytics(), "[Analytics] Event: ", c + " / " + a + " / " + l);
        FirebaseService &firebase = *m_firebase;
        if (firebase.isSupported())
            firebase.logEvent(c, {{QStringLiteral("action"), a}, {QStringLiteral("label"), l}});
        // Built from the raw texts, not the cleaned ones, because here unwanted characters are
        // dropped rather than replaced.
        eventFb(facebookEventName(category, action, label));
    });
}

void Analytics::eventFb(const QString &eventName)
{
    // Has its own guard because it can be called directly. When event() calls it, a failure is
    // reported once, as this call's.
    guarded("eventFb", [&] {
        Debugger::log(lcFacebook(), "[FB] Event: ", eventName);
        FacebookService &facebook = *m_facebook;
        if (facebook.isSupported())
            facebook.logEvent(eventName);
    });
}
