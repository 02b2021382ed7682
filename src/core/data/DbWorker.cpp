/*
 * Opens the catalogue file and executes reads against it, talking to SQLite directly where the
 * driver exposes its handle and through QSqlQuery otherwise. A read collects rows, sends each full
 * part with rowsRead, and ends with a single finished that carries the rest or an error. The
 * connection is looked up by name each time instead of being kept as a member, so that close can
 * remove it with no handle left over.
 */
#include "DbWorker.h"

#include "data/CatalogueCheck.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

// SQLite's own words ("no such table: plants") without the driver's framing.
static QString message(const QSqlError &error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

DbWorker::DbWorker(const QString &connectionName, QObject *parent) : QObject(parent), m_connectionName(connectionName)
{ }

DbWorker::~DbWorker()
{
    // DB has already closed the connection on the database thread by now, so this normally finds
    // nothing to do.
    close();
}

void DbWorker::close()
{
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    // Passing false keeps the lookup from opening the connection. The temporary handle dies with
    // this statement, before the removal that needs it gone.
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
    // The name is reused for every file, so the previous connection has to go first.
    close();
    const QString error = openError(file);
    // A file can open and still fail the shape check; closing it makes later reads report that the
    // catalogue is not open.
    if (!error.isEmpty())
        close();
    emit opened(error.isEmpty(), error);
}

// The driver's own connection, when it is SQLite's.
static sqlite3 *handleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    // The cast below is valid only for this exact type; any other driver handle gives null and
    // sends the read through QSqlQuery.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

static bool bind(sqlite3_stmt *statement, int i, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(statement, i, value.toDouble()) == SQLITE_OK;
    case QMetaType::QString: {
        const QByteArray text = value.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because the array is
        // destroyed on return.
        return sqlite3_bind_text(statement, i, text.constData(), int(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    }
    default:
        return sqlite3_bind_int64(statement, i, value.toLongLong()) == SQLITE_OK;
    }
}

void DbWorker::handOverPart(quint64 id, RowSet *rows)
{
    if (rows->rowCount() < PART_ROWS)
        return;
    // The text size of the full part serves as the estimate for the next one, so it is taken
    // before the rows are cleared.
    const qsizetype text = rows->textSize();
    emit rowsRead(id, *rows);
    rows->clear();
    rows->reserve(PART_ROWS, text);
}

QString DbWorker::read(quint64 id, const QSqlDatabase &db, const CatalogueStatement &statement, RowSet *rows)
{
    sqlite3 *handle = handleOf(db);
    if (!handle)
        return readThroughQuery(id, db, statement, rows);
    // Values go from SQLite straight into the rows, without a QVariant or a string each.
    sqlite3_stmt *prepared = nullptr;
    const QByteArray sql = statement.sql.toUtf8();
    // On failure SQLite leaves the statement null, so there is nothing to finalize.
    if (sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &prepared, nullptr) != SQLITE_OK)
        return QString::fromUtf8(sqlite3_errmsg(handle));
    for (int i = 0; i < statement.values.size(); ++i) {
        // SQLite numbers its parameters from 1, the list from 0.
        if (!bind(prepared, i + 1, statement.values.at(i))) {
            const QString error = QString::fromUtf8(sqlite3_errmsg(handle));
            sqlite3_finalize(prepared);
            return error;
        }
    }
    *rows = RowSet::shapeOf(prepared);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(prepared)) == SQLITE_ROW) {
        rows->appendRow(prepared);
        handOverPart(id, rows);
    }
    // A read can also fail half-way (a damaged page).
    const QString error = step == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errmsg(handle));
    // Done after the error text is copied, since finalizing can change the connection's message.
    sqlite3_finalize(prepared);
    return error;
}

QString DbWorker::readThroughQuery(quint64 id, const QSqlDatabase &db, const CatalogueStatement &statement,
                                   RowSet *rows)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    bool ok = query.prepare(statement.sql);
    if (ok) {
        for (const QVariant &value : statement.values)
            query.addBindValue(value);
        ok = query.exec();
    }
    if (ok) {
        *rows = RowSet::shapeOf(query);
        while (query.next()) {
            rows->appendRow(query);
            handOverPart(id, rows);
        }
        // next() returns false at the end and on an error alike; only lastError tells which it
        // was.
        ok = !query.lastError().isValid();
    }
    return ok ? QString() : message(query.lastError());
}

void DbWorker::run(quint64 id, const CatalogueStatement &statement)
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
    result.error = read(id, db, statement, &result.rows);
    // Drops the unsent rows of a failed read. Parts already sent are discarded by DB when it sees
    // the error.
    if (!result.error.isEmpty())
        result.rows.clear();
    emit finished(result);
}
