#pragma once

#include "SmtpSettings.h"
#include "StoreAddress.h"

#include <QObject>
#include <QString>
#include <QTimer>

class SmtpClient;

// Drains the outbox table of the shared store through SMTP. Any number of
// instances may drain it at once: each takes the oldest waiting message that
// no other holds (FOR UPDATE SKIP LOCKED) and keeps its row locked until the
// mail server has taken it and the row says so, so a message is sent by one
// instance only. An instance that dies mid-send releases the row for the
// others. A failed message is tried again after the retry time; the table is
// also looked at every `pollMs`, for messages other instances stored.
class OutboxTableSender : public QObject
{
    Q_OBJECT
public:
    OutboxTableSender(const StoreAddress &store, const QString &from, const SmtpSettings &settings, int pollMs,
                      QObject *parent = nullptr);
    ~OutboxTableSender() override;

    bool open(QString *error);
    // Starts on the waiting messages unless a send is already going.
    void sendPending();

signals:
    void messageSent(const QString &name);
    void messageFailed(const QString &name, const QString &reason);

private:
    void sendNext();
    // Ends the transaction holding the current row after `update`.
    void finishRow(const QString &update, const QString &detail);

    StoreAddress m_store;
    QString m_connection;
    QString m_from;
    SmtpSettings m_settings;
    QTimer m_poll;
    SmtpClient *m_client = nullptr;
    qint64 m_row = 0;
    bool m_again = false;
};
