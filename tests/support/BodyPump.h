#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

class QIODevice;

// Writes one response body to a client socket in large chunks as the socket
// drains, so a big file is served at full speed with bounded memory. It can
// stop early: cut the connection after some bytes, or stall there forever;
// repeat the body without end; or trickle it out one byte per interval.
class BodyPump : public QObject
{
    Q_OBJECT
public:
    enum class Ending { Complete, CutAt, StallAt, Endless };

    BodyPump(QTcpSocket *socket, std::unique_ptr<QIODevice> body, Ending ending, qint64 stopAt);
    void start();
    // One byte every `intervalMs` instead of as fast as the socket drains.
    void setTrickle(int intervalMs) { m_trickleMs = intervalMs; }

signals:
    void wrote(qint64 bytes);

private:
    void pump();
    void trickle();

    QPointer<QTcpSocket> m_socket;
    std::unique_ptr<QIODevice> m_body;
    Ending m_ending;
    qint64 m_stopAt;
    qint64 m_sent = 0;
    int m_trickleMs = 0;
    QByteArray m_chunk;
};
