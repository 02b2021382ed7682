#include "DbWorker.h"

#include "data/CatalogueCheck.h"
#include "data/SqlRow.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

// SQLite's own words ("no such table: plants") without the driver's framing.
static QString message(const QSqlError &error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

DbWorker::DbWorker(const QString &connectionName, QObject *parent)
    : QObject(parent), m_connectionName(connectionName)
{
}

DbWorker::~DbWorker()
{
    close();
}

void DbWorker::close()
{
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QString DbWorker::openError(const QString &file)
{
    // Opening never creates a file: a missing catalogue is a failure, not an empty one.
    const QFileInfo info(file);
    if (file.isEmpty() || !info.exists())
        return QStringLiteral("file does not exist: ") + file;
    if (!info.isFile())
        return QStringLiteral("not a file: ") + file;

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(file);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open())
        return message(db.lastError());

    // SQLite opens lazily; the first read tells a damaged file from a catalogue.
    return CatalogueCheck::shapeProblem(db);
}

void DbWorker::open(const QString &file)
{
    close();
    const QString error = openError(file);
    if (!error.isEmpty())
        close();
    emit opened(error.isEmpty(), error);
}

void DbWorker::run(quint64 id, const CatalogueStatement &statement, RecordFactory make, QThread *owner)
{
    QueryResult result;
    result.id = id;
    result.statement = statement.sql;

    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!db.isOpen()) {
        result.error = QStringLiteral("the catalogue is not open");
        emit finished(result);
        return;
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    bool ok = query.prepare(statement.sql);
    if (ok) {
        for (const QVariant &value : statement.values)
            query.addBindValue(value);
        ok = query.exec();
    }
    if (ok) {
        const SqlRow row(query);
        while (query.next())
            result.records.append(make(row));
        // A read can also fail half-way (a damaged page).
        ok = !query.lastError().isValid();
    }
    if (!ok) {
        result.error = message(query.lastError());
        result.records.clear();
    }
    // Moved only once complete, so a failed read frees its models where they were made.
    for (const auto &record : std::as_const(result.records))
        record->moveToThread(owner);
    emit finished(result);
}
