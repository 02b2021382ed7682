#include "SubmissionStore.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>

SubmissionStore::SubmissionStore(const QString &location)
    : m_address(StoreAddress::parse(location, &m_addressError)),
      m_connection(QStringLiteral("verdanta.submissions.") + QUuid::createUuid().toString(QUuid::Id128))
{ }

SubmissionStore::~SubmissionStore()
{
    // A store that was never opened has no connection to remove. The handle used for closing is a
    // temporary, gone before removeDatabase(), which expects no handle to be left.
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

bool SubmissionStore::open(QString *error)
{
    if (!m_addressError.isEmpty()) {
        *error = m_addressError;
        return false;
    }
    if (!m_address.shared())
        QDir().mkpath(QFileInfo(m_address.file()).absolutePath());
    QSqlDatabase db = m_address.addConnection(m_connection);
    if (!db.open()) {
        *error = db.lastError().text();
        return false;
    }
    return m_address.shared() ? createPostgresTables(error) : createSqliteTables(error);
}

bool SubmissionStore::createSqliteTables(QString *error) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS submissions ("
                                   " id TEXT PRIMARY KEY NOT NULL,"
                                   " kind TEXT NOT NULL,"
                                   " received TEXT NOT NULL,"
                                   " name TEXT NOT NULL,"
                                   " email TEXT NOT NULL,"
                                   " fields TEXT NOT NULL,"
                                   " image BLOB,"
                                   " rating BLOB,"
                                   " message TEXT NOT NULL)"))) {
        *error = query.lastError().text();
        return false;
    }
    // Stores made before keys were kept gain the two columns.
    QStringList columns;
    if (query.exec(QStringLiteral("PRAGMA table_info(submissions)"))) {
        while (query.next())
            columns << query.value(1).toString();
    }
    for (const char *column : {"idempotency_key", "answer"}) {
        if (!columns.contains(QLatin1String(column)) &&
            !query.exec(QStringLiteral("ALTER TABLE submissions ADD COLUMN %1 TEXT").arg(QLatin1String(column)))) {
            *error = query.lastError().text();
            return false;
        }
    }
    // Forms sent without a key hold NULL, which the index lets repeat.
    if (!query.exec(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS submissions_key"
                                   " ON submissions (kind, idempotency_key)"))) {
        *error = query.lastError().text();
        return false;
    }
    return true;
}

bool SubmissionStore::createPostgresTables(QString *error) const
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    // Instances starting together would race on CREATE ... IF NOT EXISTS;
    // the lock lets one create while the others wait and then find the tables.
    const QStringList steps {
            QStringLiteral("SELECT pg_advisory_xact_lock(2212)"),
            QStringLiteral("CREATE TABLE IF NOT EXISTS submissions ("
                           " id TEXT PRIMARY KEY NOT NULL,"
                           " kind TEXT NOT NULL,"
                           " received TEXT NOT NULL,"
                           " name TEXT NOT NULL,"
                           " email TEXT NOT NULL,"
                           " fields TEXT NOT NULL,"
                           " image BYTEA,"
                           " rating BYTEA,"
                           " message TEXT NOT NULL,"
                           " idempotency_key TEXT,"
                           " answer TEXT)"),
            QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS submissions_key ON submissions (kind, idempotency_key)"),
            // The outbox: a message is waiting until `sent` is set; `problem`
            // marks one that can never be sent, kept for a person to look at.
            QStringLiteral("CREATE TABLE IF NOT EXISTS outbox ("
                           " id BIGSERIAL PRIMARY KEY,"
                           " name TEXT NOT NULL UNIQUE,"
                           " message BYTEA NOT NULL,"
                           " created TIMESTAMPTZ NOT NULL DEFAULT now(),"
                           " attempts INTEGER NOT NULL DEFAULT 0,"
                           " next_attempt TIMESTAMPTZ NOT NULL DEFAULT now(),"
                           " sent TIMESTAMPTZ,"
                           " problem TEXT)"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS outbox_waiting ON outbox (next_attempt)"
                           " WHERE sent IS NULL AND problem IS NULL")};
    if (!db.transaction()) {
        *error = db.lastError().text();
        return false;
    }
    for (const QString &step : steps) {
        if (!query.exec(step)) {
            *error = query.lastError().text();
            db.rollback();
            return false;
        }
    }
    if (!db.commit()) {
        *error = db.lastError().text();
        return false;
    }
    return true;
}

std::optional<QByteArray> SubmissionStore::answerFor(Submission::Kind kind, const QString &key) const
{
    if (key.isEmpty())
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT answer FROM submissions WHERE kind = ? AND idempotency_key = ?"));
    query.addBindValue(kind == Submission::Kind::Look ? QStringLiteral("look") : QStringLiteral("result"));
    query.addBindValue(key);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return query.value(0).toString().toUtf8();
}

SubmissionStore::Added SubmissionStore::add(const Submission &submission, const QString &messageFile,
                                            const QByteArray &answer, const std::function<bool(QString *)> &deliver,
                                            QString *error)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.isOpen() || !db.transaction()) {
        *error = QStringLiteral("the submission store is not open");
        return Added::Failed;
    }
    QSqlQuery insert(db);
    // A key already stored for the form inserts no row, which the count of
    // changed rows tells apart from a failure.
    insert.prepare(QStringLiteral("INSERT INTO submissions (id, kind, received, name, email, fields, image, rating,"
                                  " message, idempotency_key, answer) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                                  " ON CONFLICT (kind, idempotency_key) DO NOTHING"));
    insert.addBindValue(submission.id);
    insert.addBindValue(submission.kindName());
    insert.addBindValue(submission.received.toString(Qt::ISODateWithMs));
    insert.addBindValue(submission.name);
    insert.addBindValue(submission.email);
    insert.addBindValue(QString::fromUtf8(QJsonDocument(submission.fieldsJson()).toJson(QJsonDocument::Compact)));
    insert.addBindValue(submission.image.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray))
                                                   : QVariant(submission.image));
    insert.addBindValue(submission.rating.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray))
                                                    : QVariant(submission.rating));
    insert.addBindValue(messageFile);
    insert.addBindValue(submission.idempotencyKey.isEmpty() ? QVariant(QMetaType(QMetaType::QString))
                                                            : QVariant(submission.idempotencyKey));
    insert.addBindValue(QString::fromUtf8(answer));
    if (!insert.exec()) {
        *error = insert.lastError().text();
        db.rollback();
        return Added::Failed;
    }
    if (insert.numRowsAffected() == 0) {
        db.rollback();
        return Added::Repeat;
    }
    if (!deliver(error)) {
        db.rollback();
        return Added::Failed;
    }
    if (!db.commit()) {
        *error = db.lastError().text();
        db.rollback();
        return Added::Failed;
    }
    return Added::Stored;
}

int SubmissionStore::count() const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // An empty table gives 0, while -1 means the query failed.
    return query.exec(QStringLiteral("SELECT count(*) FROM submissions")) && query.next() ? query.value(0).toInt() : -1;
}
