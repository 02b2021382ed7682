#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QNetworkRequest>
#include <QString>

// How one outside service wants a batch of pending items: the request to
// post and its body. The delivery queue knows nothing else of the service.
class DeliveryFormat
{
public:
    virtual ~DeliveryFormat() = default;
    // At most this many items go in one request.
    virtual int batchSize() const = 0;
    virtual QNetworkRequest request() const = 0;
    virtual QByteArray body(const QList<QJsonObject> &items) const = 0;
    // A short name of an item for the log (never an id or a secret).
    virtual QString describe(const QJsonObject &item) const = 0;
};
