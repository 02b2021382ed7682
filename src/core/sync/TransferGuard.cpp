/*
 * Watches one reply through its progress and redirect signals and two timers, and reports the
 * first limit it breaks. Progress signals only store byte counts and check the size; the repeating
 * tick compares those counts over a sliding window to judge the pace. Every breach goes through
 * reach(), which stops the timers and emits once. The guard is a child of the reply and is deleted
 * with it.
 */
#include "TransferGuard.h"

#include "sync/AddressPolicy.h"

#include <QNetworkReply>

TransferGuard::TransferGuard(QNetworkReply *reply, const Limits &limits)
    : QObject(reply), m_reply(reply), m_limits(limits), m_current(reply->url())
{
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this](qint64 received, qint64 total) { onProgress(received, total, false); });
    connect(reply, &QNetworkReply::uploadProgress, this,
            [this](qint64 sent, qint64 total) { onProgress(sent, total, true); });
    connect(reply, &QNetworkReply::redirected, this, &TransferGuard::onRedirected);
    connect(reply, &QNetworkReply::finished, &m_tick, &QTimer::stop);
    connect(reply, &QNetworkReply::finished, &m_deadline, &QTimer::stop);
    if (m_limits.deadlineMs > 0) {
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, [this] {
            reach(Limit::Deadline, QStringLiteral("The transfer took longer than %1 ms.").arg(m_limits.deadlineMs));
        });
        m_deadline.start(m_limits.deadlineMs);
    }
    if (m_limits.windowMs > 0 && m_limits.floorBytes > 0) {
        m_clock.start();
        // The starting point of the first window, so a transfer that never moves a byte is caught
        // as well.
        m_samples.emplace_back(0, 0);
        // Several looks per window, so a stall is seen soon after a window ends.
        m_tick.setInterval(std::max(10, m_limits.windowMs / 5));
        connect(&m_tick, &QTimer::timeout, this, &TransferGuard::onTick);
        m_tick.start();
    }
}

QString TransferGuard::paceMessage(const Limits &limits)
{
    return QStringLiteral("The transfer stalled: less than %1 bytes in %2 ms.")
            .arg(limits.floorBytes)
            .arg(limits.windowMs);
}

QString TransferGuard::sizeMessage(qint64 maxBytes)
{
    return QStringLiteral("The transfer is larger than its ceiling of %1 bytes.").arg(maxBytes);
}

void TransferGuard::onProgress(qint64 moved, qint64 total, bool upload)
{
    (upload ? m_sent : m_received) = moved;
    // An announced total over the ceiling ends the transfer early. An unknown total is -1 and
    // never trips this, so the bytes received are checked too.
    if (!upload && m_limits.maxBytes > 0 && (moved > m_limits.maxBytes || total > m_limits.maxBytes))
        reach(Limit::Size, sizeMessage(m_limits.maxBytes));
}

void TransferGuard::onTick()
{
    const qint64 now = m_clock.elapsed();
    const qint64 moved = m_received + m_sent;
    m_samples.emplace_back(now, moved);
    // The newest sample at least one window old is where the window starts.
    const qint64 windowStart = now - m_limits.windowMs;
    // With a 15000 ms window and ticks every 3000 ms, the tick at 18000 starts its window at 3000
    // and drops the sample taken at 0.
    while (m_samples.size() > 1 && m_samples[1].first <= windowStart)
        m_samples.pop_front();
    // Before one full window has passed the oldest sample is too young, so no verdict is given.
    if (m_samples.front().first <= windowStart && moved - m_samples.front().second < m_limits.floorBytes)
        reach(Limit::Pace, paceMessage(m_limits));
}

void TransferGuard::onRedirected(const QUrl &to)
{
    const QString refusal = AddressPolicy::redirectRefusal(m_current, to);
    if (!refusal.isEmpty()) {
        reach(Limit::Redirect, QStringLiteral("Refused a redirect (%1) from %2 to %3")
                                       .arg(refusal, m_current.toString(), to.toString()));
        return;
    }
    // The next redirect is judged against this address, not the one first requested.
    m_current = to;
    if (m_reply)
        emit m_reply->redirectAllowed();
}

void TransferGuard::reach(Limit limit, const QString &message)
{
    if (m_reached)
        return;
    m_reached = true;
    m_tick.stop();
    m_deadline.stop();
    emit limitReached(limit, message);
}
