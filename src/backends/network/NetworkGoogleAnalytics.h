#pragma once

#include "platform/DeliveryPolicy.h"
#include "platform/GoogleAnalyticsService.h"
#include "platform/ServiceAccount.h"

#include <memory>

class DeliveryQueue;
class MeasurementProtocolFormat;
class QNetworkAccessManager;

// Google Analytics 4 through its Measurement Protocol: a screen view becomes
// "screen_view" with the screen name, an event is named by the cleaned
// category and carries the category, action and label unchanged. Supported
// once the measurement id and the API secret are set; until then nothing is
// queued or sent.
class NetworkGoogleAnalytics : public GoogleAnalyticsService
{
public:
    NetworkGoogleAnalytics(const ServiceAccount &account, const QString &sessionId, QNetworkAccessManager *network,
                           const DeliveryPolicy &policy = {});
    ~NetworkGoogleAnalytics() override;

    bool isSupported() const override;
    void useTracker(const QString &measurementId) override;
    void sendScreenView(const QString &screenName) override;
    void sendEvent(const QString &category, const QString &action, const QString &label) override;

    // Null while unsupported.
    DeliveryQueue *delivery() const { return m_delivery.get(); }

private:
    ServiceAccount m_account;
    QString m_sessionId;
    QNetworkAccessManager *m_network;
    DeliveryPolicy m_policy;
    std::unique_ptr<MeasurementProtocolFormat> m_format;
    std::unique_ptr<DeliveryQueue> m_delivery;
};
