#pragma once

#include "platform/DeliveryPolicy.h"
#include "platform/FirebaseService.h"
#include "platform/ServiceAccount.h"

#include <memory>

class DeliveryQueue;
class MeasurementProtocolFormat;
class QNetworkAccessManager;

// Firebase Analytics for the app stream through the Measurement Protocol
// ("firebase_app_id", "app_instance_id"). Supported once the Firebase app id
// and the stream's API secret are set.
class NetworkFirebase : public FirebaseService
{
public:
    NetworkFirebase(const ServiceAccount &account, const QString &sessionId, QNetworkAccessManager *network,
                    const DeliveryPolicy &policy = {});
    ~NetworkFirebase() override;

    bool isSupported() const override;
    bool initializeApp() override;
    QString options() const override;
    void enableCrashlytics() override;
    void setCurrentScreen(const QString &screenName) override;
    void logEvent(const QString &name, const QVariantMap &parameters) override;

    bool crashCollectionEnabled() const { return m_crashCollection; }
    DeliveryQueue *delivery() const { return m_delivery.get(); }

private:
    ServiceAccount m_account;
    QString m_sessionId;
    QNetworkAccessManager *m_network;
    DeliveryPolicy m_policy;
    std::unique_ptr<MeasurementProtocolFormat> m_format;
    std::unique_ptr<DeliveryQueue> m_delivery;
    bool m_crashCollection = false;
};
