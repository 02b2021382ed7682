#pragma once

#include "HttpConnection.h"
#include "HttpLimits.h"

#include <QHostAddress>
#include <QTcpServer>

// The listening side: accepts connections up to the limit, refuses the rest
// with 503 at once, and gives each accepted one its HttpConnection.
class HttpServer : public QTcpServer
{
    Q_OBJECT
public:
    HttpServer(const HttpLimits &limits, HttpConnection::Handler handler, QObject *parent = nullptr);

    int openConnections() const { return m_open; }
    const HttpLimits &limits() const { return m_limits; }

signals:
    void requestRefused(int status, const QString &reason);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    HttpLimits m_limits;
    HttpConnection::Handler m_handler;
    int m_open = 0;
};
