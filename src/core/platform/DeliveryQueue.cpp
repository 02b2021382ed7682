/*
 * Moves items from m_queue to m_inFlight, posts them as one request, and lets the HTTP status
 * decide whether they leave for good or return to the front. One request runs at a time, held in
 * m_reply. Every path that may start one goes through scheduleSend(), which checks the shared
 * state and posts sendNext() to the event loop. To quit with nothing lost, call hold(), then
 * abort(), then store(): the cancelled batch has to be back in the queue, with no retry started.
 */
#include "DeliveryQueue.h"

#include "DeliveryFormat.h"
#include "debug/Debugger.h"
#include "utils/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#if QT_CONFIG(ssl)
#include <QSslConfiguration>
#include <QSslSocket>
#endif

#include <algorithm>
#include <utility>

namespace {
// The error's name only: an error text may quote the URL, and with it a secret.
QString networkErrorName(QNetworkReply::NetworkError error)
{
    return QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error));
}
} // namespace

DeliveryQueue::DeliveryQueue(const QString &logPrefix, const QString &storageName, const DeliveryFormat *format,
                             QNetworkAccessManager *network, const DeliveryPolicy &policy, QObject *parent)
    : QObject(parent), m_logPrefix(logPrefix), m_logCategory(&LogCategories::forTag(logPrefix)),
      m_storageName(storageName), m_format(format), m_network(network), m_policy(policy),
      m_retryDelay(policy.firstRetryDelayMs)
{
    m_retryTimer.setSingleShot(true);
    // A single-shot timer is already inactive when it fires, so scheduleSend() does not stop at
    // its own timer check.
    connect(&m_retryTimer, &QTimer::timeout, this, &DeliveryQueue::scheduleSend);
    // Sending is only posted from here, so the owner can connect to the signals before the first
    // request starts.
    restore();
}

DeliveryQueue::~DeliveryQueue()
{
    if (m_reply) {
        // abort() emits finished(); disconnecting first keeps onFinished() from running on a queue
        // that is being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

QString DeliveryQueue::storagePath() const
{
    // The name alone picks the file, so two live queues must not share one: each store() would
    // overwrite the other's items.
    return AppPaths::privateStorage() + QStringLiteral("/pending/") + m_storageName + QStringLiteral(".json");
}

int DeliveryQueue::pendingCount() const
{
    return static_cast<int>(m_queue.size()) + static_cast<int>(m_inFlight.size());
}

void DeliveryQueue::enqueue(const QJsonObject &item, const QString &ownFile)
{
    m_queue.push_back({item, ownFile});
    keepWithinLimit();
    emit pendingCountChanged();
    scheduleSend();
}

void DeliveryQueue::keepWithinLimit()
{
    // Items in flight count towards the limit but cannot be dropped. With a limit of 500, 50 in
    // flight and 451 queued, the front queued item goes.
    while (pendingCount() > m_policy.maxPending && !m_queue.empty()) {
        // Copied, since pop_front() would leave a reference dangling.
        const Item oldest = m_queue.front();
        m_queue.pop_front();
        ++m_dropped;
        if (!oldest.ownFile.isEmpty()) {
            QFile::remove(oldest.ownFile);
            emit ownFileFinished(oldest.ownFile);
        }
        Debugger::warn(*m_logCategory, m_logPrefix,
                       QStringLiteral("Pending limit of %1 reached, dropped the oldest:").arg(m_policy.maxPending),
                       m_format->describe(oldest.payload));
    }
}

void DeliveryQueue::scheduleSend()
{
    if (m_sendPosted || m_reply || m_holding || m_retryTimer.isActive() || m_queue.empty())
        return;
    // Further calls before sendNext() runs return early, so items queued in one turn of the event
    // loop share a batch.
    m_sendPosted = true;
    QTimer::singleShot(0, this, &DeliveryQueue::sendNext);
}

void DeliveryQueue::sendNext()
{
    m_sendPosted = false;
    // Checked again because hold() may have been called since the send was posted.
    if (m_reply || m_holding || m_retryTimer.isActive() || m_queue.empty())
        return;
    QList<QJsonObject> payloads;
    // A batch size of 0 would take no item and post an empty request.
    const int batch = std::max(1, m_format->batchSize());
    while (!m_queue.empty() && m_inFlight.size() < batch) {
        m_inFlight.append(m_queue.front());
        payloads.append(m_queue.front().payload);
        m_queue.pop_front();
    }
    QNetworkRequest request = m_format->request();
    request.setTransferTimeout(m_policy.transferTimeoutMs);
#if QT_CONFIG(ssl)
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
#endif
    m_reply = m_network->post(request, m_format->body(payloads));
    connect(m_reply, &QNetworkReply::finished, this, &DeliveryQueue::onFinished);
}

void DeliveryQueue::onFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    // Cleared before the signals and the final scheduleSend(), which would otherwise see a request
    // still running.
    m_reply = nullptr;
    reply->deleteLater();
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without an HTTP answer the status is 0, which leads to the retry branch.
    const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
    const int count = static_cast<int>(m_inFlight.size());

    if (status >= 200 && status < 300) {
        finishBatch();
        // Only a delivery resets the delay; a 4xx leaves it as earlier failures set it.
        m_retryDelay = m_policy.firstRetryDelayMs;
        emit batchDelivered(count);
    } else if (status >= 400 && status < 500) {
        Debugger::warn(*m_logCategory, m_logPrefix,
                       QStringLiteral("The service refused %1 item(s) with HTTP %2, dropped:").arg(count).arg(status),
                       m_format->describe(m_inFlight.first().payload));
        m_dropped += count;
        finishBatch();
        emit batchDropped(count, status);
    } else {
        // Network errors, timeouts and 5xx: the batch goes back to the front.
        for (auto it = m_inFlight.crbegin(); it != m_inFlight.crend(); ++it)
            m_queue.push_front(*it);
        // Pushed in reverse, the batch keeps its order: A, B in flight and C queued become A, B,
        // C.
        m_inFlight.clear();
        keepWithinLimit();
        const QString why = status ? QStringLiteral("HTTP %1").arg(status) : networkErrorName(reply->error());
        if (!m_holding) {
            Debugger::info(*m_logCategory, m_logPrefix,
                           QStringLiteral("Sending failed (%1), %2 pending, retrying in %3 ms")
                                   .arg(why)
                                   .arg(pendingCount())
                                   .arg(m_retryDelay));
            m_retryTimer.start(m_retryDelay);
            // With the default policy the waits are 2000, 4000, 8000 ms and so on; the ninth is
            // 512000 and from the tenth on 600000.
            m_retryDelay = std::min(m_retryDelay * 2, m_policy.maxRetryDelayMs);
        }
    }
    emit pendingCountChanged();
    emit requestFinished();
    scheduleSend();
}

void DeliveryQueue::finishBatch()
{
    // Emptied first, so that slots called below and store() no longer count the batch as pending.
    const QList<Item> finished = std::exchange(m_inFlight, {});
    for (const Item &item : finished) {
        if (!item.ownFile.isEmpty()) {
            QFile::remove(item.ownFile);
            emit ownFileFinished(item.ownFile);
        }
    }
    // What was stored has changed: the file must not send it twice.
    if (m_stored)
        store();
}

void DeliveryQueue::store()
{
    QJsonArray items;
    // The batch in flight is older than the queue and its outcome is unknown, so it is written
    // too, and first.
    for (const Item &item : m_inFlight) {
        if (item.ownFile.isEmpty())
            items.append(item.payload);
    }
    for (const Item &item : m_queue) {
        if (item.ownFile.isEmpty())
            items.append(item.payload);
    }
    const QString path = storagePath();
    if (items.isEmpty()) {
        QFile::remove(path);
        m_stored = false;
        return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile replaces the target only on commit(), so a failed write leaves the previous file
    // and m_stored as they were.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        Debugger::warn(*m_logCategory, m_logPrefix, "Could not store the pending items:", file.errorString());
        return;
    }
    file.write(QJsonDocument(items).toJson(QJsonDocument::Compact));
    if (!file.commit()) {
        Debugger::warn(*m_logCategory, m_logPrefix, "Could not store the pending items:", file.errorString());
        return;
    }
    m_stored = true;
}

void DeliveryQueue::restore()
{
    QFile file(storagePath());
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    file.close();
    if (!document.isArray()) {
        Debugger::warn(*m_logCategory, m_logPrefix, "The stored pending items are damaged, removed.");
        QFile::remove(storagePath());
        return;
    }
    for (const QJsonValue &value : document.array()) {
        if (value.isObject())
            m_queue.push_back({value.toObject(), QString()});
    }
    // The file stays until the first finished batch, when finishBatch() rewrites or removes it.
    m_stored = true;
    keepWithinLimit();
    if (!m_queue.empty())
        Debugger::info(*m_logCategory, m_logPrefix,
                       QStringLiteral("%1 item(s) from the last run to send").arg(m_queue.size()));
    scheduleSend();
}

void DeliveryQueue::hold()
{
    // Nothing in this class clears the flag again. enqueue() still accepts items, which then wait
    // for store().
    m_holding = true;
    m_retryTimer.stop();
}

void DeliveryQueue::abort()
{
    if (m_reply)
        m_reply->abort();
}
