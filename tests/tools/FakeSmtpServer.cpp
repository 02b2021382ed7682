#include "FakeSmtpServer.h"

#include <QTcpSocket>

FakeSmtpServer::FakeSmtpServer(QObject *parent) : QTcpServer(parent)
{
    // Port 0 lets the system pick a free one; serverPort() tells which.
    listen(QHostAddress::LocalHost, 0);
}

void FakeSmtpServer::incomingConnection(qintptr descriptor)
{
    auto *socket = new QTcpSocket(this);
    socket->setSocketDescriptor(descriptor);
    auto buffer = std::make_shared<QByteArray>();
    auto delivery = std::make_shared<Delivery>();
    auto inData = std::make_shared<bool>(false);
    socket->write("220 fake ESMTP\r\n");
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer, delivery, inData] {
        *buffer += socket->readAll();
        while (true) {
            if (*inData) {
                const qsizetype end = buffer->indexOf("\r\n.\r\n");
                if (end < 0)
                    return;
                QByteArray body = buffer->left(end + 2);
                buffer->remove(0, end + 5);
                body.replace("\r\n..", "\r\n.");
                if (body.startsWith(".."))
                    body.remove(0, 1);
                delivery->message = body;
                deliveries << *delivery;
                *inData = false;
                socket->write("250 queued\r\n");
                emit delivered();
                continue;
            }
            const qsizetype end = buffer->indexOf("\r\n");
            if (end < 0)
                return;
            const QByteArray line = buffer->left(end);
            buffer->remove(0, end + 2);
            commands << line.left(line.startsWith("AUTH") ? 10 : line.size());
            const QByteArray verb = line.left(4).toUpper();
            if (verb == "EHLO")
                socket->write(offerStartTls ? "250-fake\r\n250-STARTTLS\r\n250 AUTH PLAIN\r\n"
                                            : "250-fake\r\n250 AUTH PLAIN\r\n");
            else if (verb == "STAR")
                socket->write("454 TLS not available\r\n");
            else if (verb == "AUTH") {
                delivery->auth = QByteArray::fromBase64(line.mid(11));
                socket->write("235 ok\r\n");
            } else if (verb == "MAIL") {
                delivery->from = line.mid(10);
                socket->write("250 ok\r\n");
            } else if (verb == "RCPT") {
                delivery->to = line.mid(8);
                socket->write(refuseRecipients ? "550 no such user\r\n" : "250 ok\r\n");
            } else if (verb == "DATA") {
                *inData = true;
                socket->write("354 go ahead\r\n");
            } else if (verb == "QUIT") {
                socket->write("221 bye\r\n");
                socket->disconnectFromHost();
                return;
            } else {
                socket->write("500 what\r\n");
            }
        }
    });
}
