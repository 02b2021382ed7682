#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTcpServer>

// An SMTP server on 127.0.0.1 for tests: plain text only, one session at a
// time, keeping what each client sent. It can refuse recipients, and it never
// offers STARTTLS unless told to pretend (then it cannot go through with it).
class FakeSmtpServer : public QTcpServer
{
    Q_OBJECT
public:
    struct Delivery
    {
        QByteArray from;
        QByteArray to;
        QByteArray auth; // the AUTH PLAIN argument, decoded
        QByteArray message; // with the dot-stuffing undone
    };

    explicit FakeSmtpServer(QObject *parent = nullptr);

    bool refuseRecipients = false;
    bool offerStartTls = false;
    QList<Delivery> deliveries;
    QList<QByteArray> commands;

signals:
    void delivered();

protected:
    void incomingConnection(qintptr descriptor) override;
};
