/*
 * Turns an incoming descriptor into a socket owned by its own connection object, and counts the
 * open ones to enforce the limit.
 */
#include "HttpServer.h"

#include <QTcpSocket>

HttpServer::HttpServer(const HttpLimits &limits, HttpConnection::Handler handler, QObject *parent)
    : QTcpServer(parent), m_limits(limits), m_handler(std::move(handler))
{
}

void HttpServer::incomingConnection(qintptr descriptor)
{
    auto *socket = new QTcpSocket;
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    auto *connection = new HttpConnection(socket, m_limits, m_handler, this);
    connect(connection, &HttpConnection::refused, this, &HttpServer::requestRefused);
    // A refused connection is not counted and its closed() stays unconnected, so m_open drops only
    // for connections that raised it.
    if (m_open >= m_limits.maxConnections) {
        HttpResponse busy = HttpResponse::text(503, QStringLiteral("too many connections (%1 open)").arg(m_open));
        busy.setHeader("Retry-After", "1");
        connection->refuse(busy);
        return;
    }
    ++m_open;
    connect(connection, &HttpConnection::closed, this, [this] { --m_open; });
}
