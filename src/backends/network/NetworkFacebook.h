#pragma once

#include "platform/DeliveryPolicy.h"
#include "platform/FacebookService.h"
#include "platform/ServiceAccount.h"

#include <functional>
#include <memory>

class AppEventsFormat;
class DeliveryQueue;
class QNetworkAccessManager;

// Facebook app events over the Graph API. Supported once the app id and the
// client token are set; events are queued from initialize() on.
class NetworkFacebook : public FacebookService
{
public:
    NetworkFacebook(const ServiceAccount &account, QNetworkAccessManager *network, const DeliveryPolicy &policy = {});
    ~NetworkFacebook() override;

    bool isSupported() const override;
    void initialize(const QString &appId) override;
    void logEvent(const QString &eventName) override;

    DeliveryQueue *delivery() const { return m_delivery.get(); }
    // Seconds since the epoch; replaceable so that tests fix the time.
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

private:
    ServiceAccount m_account;
    QNetworkAccessManager *m_network;
    DeliveryPolicy m_policy;
    std::unique_ptr<AppEventsFormat> m_format;
    std::unique_ptr<DeliveryQueue> m_delivery;
    std::function<qint64()> m_clock;
};
