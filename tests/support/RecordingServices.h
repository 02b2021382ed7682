#pragma once

#include "platform/FacebookService.h"
#include "platform/GoogleAnalyticsService.h"
#include "platform/UrlOpener.h"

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
