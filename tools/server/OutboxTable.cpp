/*
 * Adds messages to the outbox table over a connection that the store has already opened under the
 * given name.
 */
#include "OutboxTable.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

bool OutboxTable::put(const QString &name, const QByteArray &message, QString *error) const
{
    // The false keeps Qt from opening the connection here. Nothing is committed either: that is
    // left to whoever began the transaction.
    QSqlQuery insert(QSqlDatabase::database(m_connection, false));
    insert.prepare(QStringLiteral("INSERT INTO outbox (name, message) VALUES (?, ?)"));
    insert.addBindValue(name);
    insert.addBindValue(message);
    if (!insert.exec()) {
        *error = insert.lastError().text();
        return false;
    }
    return true;
}

// The row was put inside the submission's transaction, which rolled it back.
void OutboxTable::remove(const QString &) const { }

QString OutboxTable::describe(const QString &name) const
{
    return QStringLiteral("the outbox table as ") + name;
}
