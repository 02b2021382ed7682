#pragma once

#include "platform/FacebookService.h"
#include "platform/FirebaseService.h"
#include "platform/GoogleAnalyticsService.h"
#include "platform/ShareService.h"
#include "platform/UrlOpener.h"

#include <QStringList>

// Test fakes that record what the app sends to the outside services, each
// into the list it is given.

// Screen views as "screen:<name>", events as "event:<category>|<action>|<label>".
class RecordingGoogleAnalytics : public GoogleAnalyticsService
{
public:
    explicit RecordingGoogleAnalytics(QStringList *log) : m_log(log) { }
    bool isSupported() const override { return true; }
    void useTracker(const QString &) override { }
    void sendScreenView(const QString &name) override { *m_log << "screen:" + name; }
    void sendEvent(const QString &c, const QString &a, const QString &l) override
    {
        *m_log << "event:" + c + "|" + a + "|" + l;
    }

private:
    QStringList *m_log;
};

// Firebase and Facebook that take nothing, as on a device without them.
class AbsentFirebase : public FirebaseService
{
public:
    bool isSupported() const override { return false; }
    bool initializeApp() override { return false; }
    QString options() const override { return QString(); }
    void enableCrashlytics() override { }
    void setCurrentScreen(const QString &) override { }
    void logEvent(const QString &, const QVariantMap &) override { }
};

class AbsentFacebook : public FacebookService
{
public:
    bool isSupported() const override { return false; }
    void initialize(const QString &) override { }
    void logEvent(const QString &) override { }
};

// Links as "open:<url>".
class RecordingUrlOpener : public UrlOpener
{
public:
    explicit RecordingUrlOpener(QStringList *log) : m_log(log) { }
    bool open(const QUrl &url) override
    {
        *m_log << "open:" + url.toString();
        return true;
    }

private:
    QStringList *m_log;
};

// App events as "fb:<name>".
class RecordingFacebook : public FacebookService
{
public:
    explicit RecordingFacebook(QStringList *log) : m_log(log) { }
    bool isSupported() const override { return true; }
    void initialize(const QString &) override { }
    void logEvent(const QString &eventName) override { *m_log << "fb:" + eventName; }

private:
    QStringList *m_log;
};

// A phone's share sheet stand-in: records the share as "share:<text>|<link>|<w>x<h>"
// and finishes as told.
class FakeShareService : public ShareService
{
public:
    explicit FakeShareService(QStringList *log) : m_log(log) { }
    bool isSupported() const override { return true; }
    void share(const QString &text, const QImage &image, const QString &link) override
    {
        *m_log << "share:" + text + "|" + link + "|" + QString::number(image.width()) + "x" +
                          QString::number(image.height());
    }
    void finish(Outcome outcome, const QString &error = {})
    {
        emit finished(outcome, QStringLiteral("fake"), outcomeName(outcome), error);
    }

private:
    QStringList *m_log;
};
