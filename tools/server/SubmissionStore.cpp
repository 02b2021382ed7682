/*
 * Keeps accepted submissions in one SQLite table, reached through a named Qt database connection.
 * The object holds just the connection's name and each method looks it up, so open() has to
 * succeed before add() or count() can work. add() ties a row to the caller's delivery step by
 * running that step between insert and commit.
 */
#include "SubmissionStore.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

// The random suffix gives each store its own connection, since Qt replaces an existing connection
// that has the same name.
SubmissionStore::SubmissionStore(const QString &file)
    : m_file(file), m_connection(QStringLiteral("verdanta.submissions.") + QUuid::createUuid().toString(QUuid::Id128))
{
}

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
    // SQLite creates a missing file but not its folder.
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_file);
    if (!db.open()) {
        *error = db.lastError().text();
        return false;
    }
    QSqlQuery query(db);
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
    return true;
}

bool SubmissionStore::add(const Submission &submission, const QString &messageFile,
                          const std::function<bool(QString *)> &deliver, QString *error)
{
    // Passing false keeps the lookup from opening the connection, so add() before open() ends in
    // the error below.
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.isOpen() || !db.transaction()) {
        *error = QStringLiteral("the submission store is not open");
        return false;
    }
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO submissions (id, kind, received, name, email, fields, image, rating, message)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    insert.addBindValue(submission.id);
    insert.addBindValue(submission.kindName());
    insert.addBindValue(submission.received.toString(Qt::ISODateWithMs));
    insert.addBindValue(submission.name);
    insert.addBindValue(submission.email);
    insert.addBindValue(QString::fromUtf8(QJsonDocument(submission.fieldsJson()).toJson(QJsonDocument::Compact)));
    // An empty picture is stored as NULL, not as a zero-length blob.
    insert.addBindValue(submission.image.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(submission.image));
    insert.addBindValue(submission.rating.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(submission.rating));
    insert.addBindValue(messageFile);
    if (!insert.exec()) {
        *error = insert.lastError().text();
        db.rollback();
        return false;
    }
    // The insert comes first, so a duplicate id is refused before deliver runs; a failed delivery
    // takes the row back.
    if (!deliver(error)) {
        db.rollback();
        return false;
    }
    if (!db.commit()) {
        *error = db.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}

int SubmissionStore::count() const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // An empty table gives 0, while -1 means the query failed.
    return query.exec(QStringLiteral("SELECT count(*) FROM submissions")) && query.next() ? query.value(0).toInt() : -1;
}
