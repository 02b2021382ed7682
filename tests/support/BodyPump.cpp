/*
 * Moves a body from a QIODevice to a socket in one of two ways that start() chooses between: a
 * timer that sends single bytes, or pump(), called once directly and then again whenever the
 * socket reports written bytes. Any trickle interval must therefore be set before start(). The
 * pump is a child of the socket and goes with it.
 */
#include "BodyPump.h"

#include <QIODevice>

namespace {
constexpr qint64 CHUNK = 256 * 1024;
// Checked before each write, so the queue can exceed this by almost one chunk.
constexpr qint64 MAX_QUEUED = 2 * 1024 * 1024;
} // namespace

BodyPump::BodyPump(QTcpSocket *socket, std::unique_ptr<QIODevice> body, Ending ending, qint64 stopAt)
    : QObject(socket), m_socket(socket), m_body(std::move(body)), m_ending(ending), m_stopAt(stopAt)
{
    m_chunk.resize(CHUNK);
}

void BodyPump::start()
{
    if (m_trickleMs > 0) {
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &BodyPump::trickle);
        timer->start(m_trickleMs);
        return;
    }
    connect(m_socket, &QTcpSocket::bytesWritten, this, &BodyPump::pump);
    pump();
}

void BodyPump::trickle()
{
    if (!m_socket || !m_body)
        return;
    char byte = 0;
    if (m_body->read(&byte, 1) == 1) {
        m_socket->write(&byte, 1);
        emit wrote(1);
    }
}

void BodyPump::pump()
{
    if (!m_socket || !m_body)
        return;
    if (m_ending == Ending::Endless) {
        // The same bytes again and again, for as long as the client reads.
        while (m_socket->bytesToWrite() < MAX_QUEUED && m_body->size() > 0) {
            if (m_body->atEnd())
                m_body->seek(0);
            const qint64 read = m_body->read(m_chunk.data(), CHUNK);
            if (read <= 0)
                return;
            m_socket->write(m_chunk.constData(), read);
            emit wrote(read);
        }
        return;
    }
    // For CutAt and StallAt the limit is the smaller of stop point and size: 500 for a 1000-byte
    // body stopped at 500.
    const qint64 limit = m_ending == Ending::Complete ? m_body->size() : std::min(m_stopAt, m_body->size());
    while (m_sent < limit && m_socket->bytesToWrite() < MAX_QUEUED) {
        const qint64 read = m_body->read(m_chunk.data(), std::min(CHUNK, limit - m_sent));
        if (read <= 0)
            break;
        m_socket->write(m_chunk.constData(), read);
        m_sent += read;
        emit wrote(read);
    }
    if (m_sent < limit)
        return;
    disconnect(m_socket, &QTcpSocket::bytesWritten, this, &BodyPump::pump);
    m_body.reset();
    // disconnectFromHost() first sends what is still queued, so the client does receive the bytes
    // before the cut.
    if (m_ending == Ending::CutAt)
        m_socket->disconnectFromHost();
    // StallAt: the connection stays open and silent until the server goes.
}
