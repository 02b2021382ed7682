#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>

#include <memory>

class QIODevice;

// Writes one response body to a client socket in large chunks as the socket
// drains, so a big file is served at full speed with bounded memory. It can
// stop early: cut the connection after some bytes, or stall there forever.
class BodyPump : public QObject
{
    Q_OBJECT
public:
    enum class Ending { Complete, CutAt, StallAt };

    BodyPump(QTcpSocket *socket, std::unique_ptr<QIODevice> body, Ending ending, qint64 stopAt);
    void start();

private:
    void pump();

    QPointer<QTcpSocket> m_socket;
    std::unique_ptr<QIODevice> m_body;
    Ending m_ending;
    qint64 m_stopAt;
    qint64 m_sent = 0;
    QByteArray m_chunk;
};
