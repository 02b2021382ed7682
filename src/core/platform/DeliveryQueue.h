#pragma once

#include "DeliveryPolicy.h"

#include <QJsonObject>
#include <QList>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <deque>

class DeliveryFormat;
class QNetworkAccessManager;

// Queues the items of one outside service in memory and sends them in
// batches from the event loop: a 2xx answer delivers a batch, a 4xx drops it
// (the service will never take it), a network error or a 5xx keeps it and
// retries with a doubling delay. At most policy.maxPending items are kept.
// store() writes what is pending to private storage; a new queue of the same
// name picks it up and sends it. An item may stand for a file of its own,
// which is removed once the item is delivered or refused and never stored.
class DeliveryQueue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY pendingCountChanged)
public:
    DeliveryQueue(const QString &logPrefix, const QString &storageName, const DeliveryFormat *format,
                  QNetworkAccessManager *network, const DeliveryPolicy &policy = {}, QObject *parent = nullptr);
    ~DeliveryQueue() override;

    void enqueue(const QJsonObject &item, const QString &ownFile = QString());
    // Queued and in flight.
    int pendingCount() const;
    bool isSending() const { return m_reply != nullptr; }
    int droppedCount() const { return m_dropped; }

    // Writes the pending items to private storage (removes the file when
    // nothing is pending).
    void store();
    // Stops starting new requests (quitting).
    void hold();
    // Cancels the request in flight; its items stay pending.
    void abort();

    QString storagePath() const;

signals:
    void pendingCountChanged();
    void batchDelivered(int count);
    void batchDropped(int count, int httpStatus);
    // A request ended, whatever its outcome.
    void requestFinished();
    // An item with a file of its own was delivered, refused or dropped: its
    // file was removed if it could be.
    void ownFileFinished(const QString &path);

private:
    struct Item
    {
        QJsonObject payload;
        QString ownFile;
    };

    void restore();
    void scheduleSend();
    void sendNext();
    void onFinished();
    void finishBatch();
    void keepWithinLimit();

    QString m_logPrefix;
    // The subsystem its prefix tags.
    const QLoggingCategory *m_logCategory;
    QString m_storageName;
    const DeliveryFormat *m_format;
    QNetworkAccessManager *m_network;
    DeliveryPolicy m_policy;
    std::deque<Item> m_queue;
    QList<Item> m_inFlight;
    QPointer<QNetworkReply> m_reply;
    QTimer m_retryTimer;
    int m_retryDelay;
    int m_dropped = 0;
    bool m_sendPosted = false;
    bool m_holding = false;
    bool m_stored = false;
};
