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
    static constexpr int HASH_LENGTH = 7;

    AppEventsFormat(const ServiceAccount &account, const QString &anonymousId);

    // One event item: the name brought within the service's limit, with its time.
    static QJsonObject event(const QString &name, qint64 secondsSinceEpoch);
    // A name within the limit as it is; a longer one keeps its start and its
    // end around a "-" and ends in "_" and a hash of the whole name, so that
    // names that differ only in their middle stay apart.
    static QString eventName(const QString &name);

    int batchSize() const override { return MAX_EVENTS; }
    QNetworkRequest request() const override;
    QByteArray body(const QList<QJsonObject> &items) const override;
    QString describe(const QJsonObject &item) const override;

private:
    ServiceAccount m_account;
    QString m_anonymousId;
};
