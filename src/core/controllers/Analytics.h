#pragma once

#include <QString>

class FacebookService;
class FirebaseService;
class GoogleAnalyticsService;

// Screen views and click events, sent to Google Analytics, mirrored to
// Firebase and turned into Facebook app events, through the back ends it is
// given (they outlive it). Never fails for its caller.
class Analytics
{
public:
    Analytics(GoogleAnalyticsService *googleAnalytics, FirebaseService *firebase, FacebookService *facebook);

    void init();
    void screen(const QString &name);
    void event(const QString &category, const QString &action, const QString &label);
    void eventFb(const QString &eventName);

    // Every run of characters outside [A-Za-z0-9_-] becomes one "_".
    static QString cleaned(const QString &text);
    // category_action_label with every character outside [A-Za-z0-9_-] removed.
    static QString facebookEventName(const QString &category, const QString &action, const QString &label);

    static inline const QString FB_ACTIVATE_APP = QStringLiteral("fb_mobile_activate_app");
    static inline const QString FB_DEACTIVATE_APP = QStringLiteral("fb_mobile_deactivate_app");
    static inline const QString FB_COMPLETE_REGISTRATION = QStringLiteral("fb_mobile_complete_registration");

private:
    GoogleAnalyticsService *m_googleAnalytics;
    FirebaseService *m_firebase;
    FacebookService *m_facebook;
};
