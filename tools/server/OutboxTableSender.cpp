/*
 * Sends the messages waiting in the outbox table, one row at a time, on a database connection of
 * its own. Taking a row opens a transaction that stays open while the mail is sent, and finishRow
 * ends it by recording the result. m_row carries the row's id between these two steps, so only one
 * send may run at a time. After a success the next row follows at once; after a failure the poll
 * timer brings the next try.
 */
#include "OutboxTableSender.h"

#include "OutboxSender.h"
#include "SmtpClient.h"
#include "debug/Debugger.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

OutboxTableSender::OutboxTableSender(const StoreAddress &store, const QString &from, const SmtpSettings &settings,
                                     int pollMs, QObject *parent)
    : QObject(parent), m_store(store),
      m_connection(QStringLiteral("verdanta.outbox.") + QUuid::createUuid().toString(QUuid::Id128)),
      m_from(OutboxSender::addressOf(from)), m_settings(settings)
{
    m_poll.setInterval(pollMs);
    connect(&m_poll, &QTimer::timeout, this, &OutboxTableSender::sendPending);
}

OutboxTableSender::~OutboxTableSender()
{
    if (QSqlDatabase::contains(m_connection)) {
        // A row still held goes back to the table for another instance.
        QSqlDatabase::database(m_connection, false).close();
        // Qt wants no database object in use when a connection is removed; the temporary one above
        // is already gone by now.
        QSqlDatabase::removeDatabase(m_connection);
    }
}

bool OutboxTableSender::open(QString *error)
{
    QSqlDatabase db = m_store.addConnection(m_connection);
    if (!db.open()) {
        *error = db.lastError().text();
        return false;
    }
    // Polling begins only once the first opening has worked; later losses are handled in sendNext.
    m_poll.start();
    return true;
}

void OutboxTableSender::sendPending()
{
    if (!m_settings.enabled())
        return;
    // The running send still holds its transaction on this connection, so another row must not be
    // taken yet.
    if (m_client) {
        m_again = true; // a message stored during this send is taken after it
        return;
    }
    sendNext();
}

void OutboxTableSender::sendNext()
{
    m_again = false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // Reopens a connection that was closed after an error, so polling recovers when the database
    // returns.
    if (!db.isOpen() && !db.open()) {
        Debugger::warn(lcMail(),
                       QStringLiteral("[Mail] The outbox table cannot be reached: %1").arg(db.lastError().text()));
        return;
    }
    if (!db.transaction()) {
        Debugger::warn(lcMail(),
                       QStringLiteral("[Mail] The outbox table cannot be read: %1").arg(db.lastError().text()));
        db.close(); // opened again at the next poll
        return;
    }
    // The lock lasts until the transaction ends, and SKIP LOCKED makes other instances pass over
    // the row instead of waiting or sending it twice. Rows already sent, marked with a problem or
    // not yet due are left out.
    QSqlQuery next(db);
    if (!next.exec(QStringLiteral("SELECT id, name, message FROM outbox"
                                  " WHERE sent IS NULL AND problem IS NULL AND next_attempt <= now()"
                                  " ORDER BY id LIMIT 1 FOR UPDATE SKIP LOCKED")) ||
        !next.next()) {
        // Having no row due is normal and is not logged; only a real query error is.
        if (next.lastError().isValid())
            Debugger::warn(lcMail(),
                           QStringLiteral("[Mail] The outbox table cannot be read: %1").arg(next.lastError().text()));
        db.rollback();
        return;
    }
    m_row = next.value(0).toLongLong();
    const QString name = next.value(1).toString();
    const QByteArray message = next.value(2).toByteArray();
    const QString recipient = OutboxSender::recipientOf(message);
    if (recipient.isEmpty()) {
        Debugger::error(lcMail(),
                        QStringLiteral("[Mail] %1 has no valid recipient; kept in the outbox table").arg(name));
        // Setting the problem keeps the row out of later selections, so the sendNext below moves
        // on to another one.
        finishRow(QStringLiteral("UPDATE outbox SET problem = 'no valid recipient' WHERE id = ?"), {});
        emit messageFailed(name, QStringLiteral("no valid recipient"));
        sendNext();
        return;
    }
    m_client = new SmtpClient(m_settings, this);
    const auto done = [this] {
        m_client->deleteLater();
        m_client = nullptr;
    };
    connect(m_client, &SmtpClient::sent, this, [this, name, done] {
        done();
        finishRow(QStringLiteral("UPDATE outbox SET sent = now(), attempts = attempts + 1 WHERE id = ?"), {});
        Debugger::info(lcMail(), QStringLiteral("[Mail] Sent %1").arg(name));
        emit messageSent(name);
        sendNext();
    });
    connect(m_client, &SmtpClient::failed, this, [this, name, done](const QString &reason) {
        done();
        // In PostgreSQL now() is the time the transaction began, so the wait counts from when the
        // row was taken. With 60000 ms and a send that fails after 10 seconds, the row is due 50
        // seconds later.
        finishRow(QStringLiteral("UPDATE outbox SET attempts = attempts + 1,"
                                 " next_attempt = now() + (? || ' milliseconds')::interval WHERE id = ?"),
                  QString::number(m_settings.retryMs));
        Debugger::warn(lcMail(), QStringLiteral("[Mail] %1 not sent, trying again later: %2").arg(name, reason));
        // The others wait for the next poll: the mail server is likely down.
        emit messageFailed(name, reason);
    });
    m_client->send(m_from, recipient, message);
}

// Runs the update for the row in m_row and commits, which also releases its lock. It must be
// called within the transaction that sendNext opened.
void OutboxTableSender::finishRow(const QString &update, const QString &detail)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    query.prepare(update);
    // The detail is bound before the id because its placeholder comes first. With an empty detail,
    // the update may hold only the id's placeholder.
    if (!detail.isEmpty())
        query.addBindValue(detail);
    query.addBindValue(m_row);
    if (!query.exec() || !db.commit()) {
        Debugger::error(lcMail(),
                        QStringLiteral("[Mail] The outbox table row %1 was not updated: %2")
                                .arg(m_row)
                                .arg(query.lastError().isValid() ? query.lastError().text() : db.lastError().text()));
        // Ends the transaction after a failure as well, so the lock is released and the next one
        // can begin; the row keeps its former values.
        db.rollback();
    }
    m_row = 0;
}
