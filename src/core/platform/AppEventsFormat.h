#pragma once

#include "DeliveryFormat.h"
#include "ServiceAccount.h"

// Facebook app events through the Graph API: POST "/{app id}/activities"
// with the form fields of a CUSTOM_APP_EVENTS activity, the app's anonymous
// id and the events as a JSON list; the client token authorises it.
class AppEventsFormat : public DeliveryFormat
{
public:
    static constexpr int MAX_EVENTS = 25;
    static constexpr int MAX_NAME_LENGTH = 40;

    AppEventsFormat(const ServiceAccount &account, const QString &anonymousId);

    // One event item: the name cut to the service's limit, with its time.
    static QJsonObject event(const QString &name, qint64 secondsSinceEpoch);

    int batchSize() const override { return MAX_EVENTS; }
    QNetworkRequest request() const override;
    QByteArray body(const QList<QJsonObject> &items) const override;
    QString describe(const QJsonObject &item) const override;

private:
    ServiceAccount m_account;
    QString m_anonymousId;
};
