#pragma once

#include "platform/FacebookService.h"
#include "platform/GoogleAnalyticsService.h"
#include "platform/UrlOpener.h"
#include "platform/ShareService.h"

#include <QStringList>

// Test fakes that record what the app sends to the outside services.
struct ServiceLog
{
    static QStringList &calls()
    {
        static QStringList list;
        return list;
    }
};

class RecordingGoogleAnalytics : public GoogleAnalyticsService
{
public:
    bool isSupported() const override { return true; }
    void useTracker(const QString &) override {}
    void sendScreenView(const QString &name) override { ServiceLog::calls() << "screen:" + name; }
    void sendEvent(const QString &c, const QString &a, const QString &l) override
    {
        ServiceLog::calls() << "event:" + c + "|" + a + "|" + l;
    }
};

class RecordingUrlOpener : public UrlOpener
{
public:
    bool open(const QUrl &url) override
    {
        ServiceLog::calls() << "open:" + url.toString();
        return true;
    }
};

class RecordingFacebook : public FacebookService
{
public:
    bool isSupported() const override { return true; }
    void initialize(const QString &) override {}
    void logEvent(const QString &eventName) override { ServiceLog::calls() << "fb:" + eventName; }
};

// A phone's share sheet stand-in: records the share and finishes as told.
class FakeShareService : public ShareService
{
public:
    bool isSupported() const override { return true; }
    void share(const QString &text, const QImage &image, const QString &link) override
    {
        ServiceLog::calls() << "share:" + text + "|" + link + "|" + QString::number(image.width()) + "x"
                                   + QString::number(image.height());
    }
    void finish(Outcome outcome, const QString &error = {})
    {
        emit finished(outcome, QStringLiteral("fake"), outcomeName(outcome), error);
    }
};
