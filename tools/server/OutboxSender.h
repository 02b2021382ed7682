#pragma once

#include "SmtpSettings.h"

#include <QObject>
#include <QString>
#include <QTimer>

class SmtpClient;

// Sends the outbox through SMTP, one message at a time, oldest first. A sent
// message moves into "sent/" beside the others; one that fails stays where it
// is and is tried again later, so nothing is lost while the mail server is down.
class OutboxSender : public QObject
{
    Q_OBJECT
public:
    OutboxSender(const QString &outboxDir, const QString &from, const SmtpSettings &settings,
                 QObject *parent = nullptr);

    // Starts on the waiting messages unless a run is already going.
    void sendPending();

    // The address inside "Name <address>", or the text itself.
    static QString addressOf(const QString &mailbox);
    // The recipient named in the message's To header; empty when it is not one valid address.
    static QString recipientOf(const QByteArray &message);

signals:
    void messageSent(const QString &fileName);
    void messageFailed(const QString &fileName, const QString &reason);

private:
    void sendNext();

    QString m_dir;
    QString m_from;
    SmtpSettings m_settings;
    QTimer m_retry;
    SmtpClient *m_client = nullptr;
    QStringList m_queue;
    bool m_again = false;
};
