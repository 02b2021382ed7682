#pragma once

#include "BodyBudget.h"
#include "HttpConnection.h"
#include "HttpLimits.h"

#include <QHash>
#include <QHostAddress>
#include <QTcpServer>

// The listening side: accepts connections up to the limit and up to the
// per-client limit, refuses the rest with 503 at once, and gives each
// accepted one its HttpConnection, all sharing one budget for body bytes.
class HttpServer : public QTcpServer
{
    Q_OBJECT
public:
    HttpServer(const HttpLimits &limits, HttpConnection::Handler handler, QObject *parent = nullptr);
    ~HttpServer() override;

    int openConnections() const { return m_open; }
    const HttpLimits &limits() const { return m_limits; }
    const BodyBudget &bodyBudget() const { return m_budget; }

signals:
    void requestRefused(int status, const QString &reason);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    HttpLimits m_limits;
    HttpConnection::Handler m_handler;
    BodyBudget m_budget;
    int m_open = 0;
    QHash<QHostAddress, int> m_perClient;
};
