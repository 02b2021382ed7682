#pragma once

#include <QString>

// Screen views and click events for Google Analytics.
class GoogleAnalyticsService
{
public:
    virtual ~GoogleAnalyticsService() = default;
    virtual bool isSupported() const = 0;
    virtual void useTracker(const QString &trackingId) = 0;
    virtual void sendScreenView(const QString &screenName) = 0;
    virtual void sendEvent(const QString &category, const QString &action, const QString &label) = 0;
};
