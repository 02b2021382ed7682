#pragma once

#include "MailQueue.h"

#include <QString>

// The outbox as a table of the shared PostgreSQL store. A message is put on
// the store's own connection, so it is part of the transaction that stores
// its submission: both are kept or neither is.
class OutboxTable : public MailQueue
{
public:
    explicit OutboxTable(const QString &connectionName) : m_connection(connectionName) { }

    bool put(const QString &name, const QByteArray &message, QString *error) const override;
    void remove(const QString &name) const override;
    QString describe(const QString &name) const override;

private:
    QString m_connection;
};
