#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <deque>
#include <utility>

class QNetworkReply;

// Keeps one transfer within the app's limits while it runs: a floor on its
// pace (fewer than `floorBytes` in any `windowMs` is a stall, however the bytes
// trickle in), a ceiling on its size, an overall deadline, and the redirects
// it may follow (see AddressPolicy). It only reports; the owner aborts the
// reply and fails.
class TransferGuard : public QObject
{
    Q_OBJECT
public:
    enum class Limit { Pace, Size, Redirect, Deadline };
    Q_ENUM(Limit)

    struct Limits
    {
        qint64 floorBytes = 1024;
        int windowMs = 15000;
        // 0: no ceiling.
        qint64 maxBytes = 0;
        // The whole transfer, however steadily it moves; 0: none.
        int deadlineMs = 0;
    };

    // Watches `reply`, whose request must use the user-verified redirect policy.
    TransferGuard(QNetworkReply *reply, const Limits &limits);

    static QString paceMessage(const Limits &limits);
    static QString sizeMessage(qint64 maxBytes);

signals:
    // Once at most; the transfer must end.
    void limitReached(TransferGuard::Limit limit, const QString &message);

private:
    void onProgress(qint64 received, qint64 total, bool upload);
    void onTick();
    void onRedirected(const QUrl &to);
    void reach(Limit limit, const QString &message);

    QPointer<QNetworkReply> m_reply;
    Limits m_limits;
    QUrl m_current;
    QTimer m_tick;
    QTimer m_deadline;
    QElapsedTimer m_clock;
    qint64 m_received = 0;
    qint64 m_sent = 0;
    // (elapsed ms, bytes moved by then), oldest first.
    std::deque<std::pair<qint64, qint64>> m_samples;
    bool m_reached = false;
};
