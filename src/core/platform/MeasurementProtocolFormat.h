#pragma once

#include "DeliveryFormat.h"
#include "ServiceAccount.h"

#include <QVariantMap>

// The collection protocol of Google Analytics 4, for a web stream
// ("measurement_id", "client_id") or an app stream ("firebase_app_id",
// "app_instance_id"): POST "/mp/collect" with the stream's id and secret in
// the query and the events in a JSON body, 25 a request.
class MeasurementProtocolFormat : public DeliveryFormat
{
public:
    static constexpr int MAX_EVENTS = 25;
    static constexpr int MAX_NAME_LENGTH = 40;
    static constexpr int MAX_VALUE_LENGTH = 100;

    MeasurementProtocolFormat(const ServiceAccount &account, const QString &idKey, const QString &clientKey,
                              const QString &clientId);

    // One event item: the name and text parameters cut to the protocol's
    // limits, with the session id among the parameters.
    static QJsonObject event(const QString &name, const QVariantMap &parameters, const QString &sessionId);

    int batchSize() const override { return MAX_EVENTS; }
    QNetworkRequest request() const override;
    QByteArray body(const QList<QJsonObject> &items) const override;
    QString describe(const QJsonObject &item) const override;

private:
    ServiceAccount m_account;
    QString m_idKey;
    QString m_clientKey;
    QString m_clientId;
};
