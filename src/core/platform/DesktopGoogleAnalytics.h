#pragma once

#include "GoogleAnalyticsService.h"

// Google Analytics on a desktop: supported once a tracking id is configured;
// until the network back end exists it records what it would send in the log.
class DesktopGoogleAnalytics : public GoogleAnalyticsService
{
public:
    bool isSupported() const override;
    void useTracker(const QString &trackingId) override;
    void sendScreenView(const QString &screenName) override;
    void sendEvent(const QString &category, const QString &action, const QString &label) override;

private:
    QString m_trackingId;
};
