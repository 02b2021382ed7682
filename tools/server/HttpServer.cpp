/*
 * Turns each accepted socket descriptor into a connection object and counts it in total and per
 * client address. A connection over a limit still gets its object, but only to send the refusal,
 * and stays out of the counts. The counts fall again when a counted connection reports that it has
 * closed.
 */
#include "HttpServer.h"

#include <QTcpSocket>

HttpServer::HttpServer(const HttpLimits &limits, HttpConnection::Handler handler, QObject *parent)
    : QTcpServer(parent), m_limits(limits), m_handler(std::move(handler)), m_budget(limits.maxBufferedBodyBytes)
{ }

// Left to QObject, the children would be deleted after m_budget is gone, so they are deleted here
// while it still exists.
HttpServer::~HttpServer()
{
    // The connections give their bodies back to the budget as they go.
    qDeleteAll(findChildren<HttpConnection *>(Qt::FindDirectChildrenOnly));
}

void HttpServer::incomingConnection(qintptr descriptor)
{
    auto *socket = new QTcpSocket;
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // Copied now because the closing handler needs the same key, and a disconnected socket no
    // longer reports its peer.
    const QHostAddress client = socket->peerAddress();
    auto *connection = new HttpConnection(socket, m_limits, m_handler, &m_budget, this);
    connect(connection, &HttpConnection::refused, this, &HttpServer::requestRefused);
    QString busyReason;
    if (m_open >= m_limits.maxConnections)
        busyReason = QStringLiteral("too many connections (%1 open)").arg(m_open);
    else if (m_perClient.value(client) >= m_limits.maxConnectionsPerClient)
        busyReason = QStringLiteral("too many connections from one client (%1 open)").arg(m_perClient.value(client));
    if (!busyReason.isEmpty()) {
        HttpResponse busy = HttpResponse::text(503, busyReason);
        busy.setHeader("Retry-After", "1");
        connection->refuse(busy);
        return;
    }
    ++m_open;
    ++m_perClient[client];
    connect(connection, &HttpConnection::closed, this, [this, client] {
        --m_open;
        // Dropping the entry at zero keeps the table from growing with every address ever seen.
        if (--m_perClient[client] <= 0)
            m_perClient.remove(client);
    });
}
