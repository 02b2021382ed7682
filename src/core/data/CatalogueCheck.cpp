/*
 * Decides whether a database can serve as the catalogue by trying the app's own statements and
 * models on it. A file is opened on a temporary connection and checked for damage, then for shape,
 * then for its version, stopping at the first problem. The shape check also works alone on a
 * connection that is already open. Each check returns an empty string for success and a readable
 * reason otherwise.
 */
#include "CatalogueCheck.h"

#include "data/CatalogueStatement.h"
#include "data/CatalogueVersion.h"
#include "data/SqlRow.h"
#include "data/models/Filter.h"
#include "data/models/Item.h"
#include "data/models/Look.h"
#include "data/models/Plant.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <cmath>
#include <functional>

namespace {
QString textOf(const QSqlError &error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

// Runs `statement` for its shape only and lets `read` fill a model from it.
QString statementProblem(const QSqlDatabase &db, const CatalogueStatement &statement,
                         const std::function<void(const SqlRow &)> &read)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Wrapping the statement with LIMIT 0 makes SQLite resolve its tables and columns without
    // returning a row, so an empty catalogue passes too.
    if (!query.prepare(QStringLiteral("SELECT * FROM (") + statement.sql + QStringLiteral(") LIMIT 0")))
        return textOf(query.lastError());
    for (const QVariant &value : statement.values)
        query.addBindValue(value);
    if (!query.exec())
        return textOf(query.lastError());
    // Without a reader it is enough that the statement runs, as for the "look" entry below.
    if (!read)
        return {};
    const SqlRow row = SqlRow::shapeOf(query);
    // The model made here is thrown away; filling it only makes the row note which columns were
    // asked for and not found.
    read(row);
    if (!row.missingColumns().isEmpty())
        return QStringLiteral("missing columns: ") + row.missingColumns().join(QStringLiteral(", "));
    return {};
}

QString versionProblem(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (!query.prepare(CatalogueVersion::versionQuery()))
        return textOf(query.lastError());
    query.addBindValue(QStringLiteral("version"));
    if (!query.exec())
        return textOf(query.lastError());
    if (!query.next())
        return QStringLiteral("no version row");
    if (std::isnan(CatalogueVersion::toVersionNumber(query.value(0))))
        return QStringLiteral("the version is not a number");
    return {};
}

QString integrityProblem(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA quick_check")))
        return textOf(query.lastError());
    // An intact file yields the single row "ok". Otherwise the first row describes the damage, and
    // no row at all leaves the verdict empty, which counts as damaged too.
    const QString verdict = query.next() ? query.value(0).toString() : QString();
    return verdict == QLatin1String("ok") ? QString() : QStringLiteral("damaged: ") + verdict;
}
} // namespace

QString CatalogueCheck::shapeProblem(const QSqlDatabase &db)
{
    const struct
    {
        const char *what;
        CatalogueStatement statement;
        std::function<void(const SqlRow &)> read;
    } reads[] = {
            {"plants", CatalogueStatement::findPlants(0, 0, false), [](const SqlRow &row) { Plant::fromRow(row); }},
            {"looks", CatalogueStatement::getLooks(0), [](const SqlRow &row) { Look::fromRow(row); }},
            {"look", CatalogueStatement::getLook(0), nullptr},
            {"objects", CatalogueStatement::getItems(false), [](const SqlRow &row) { Item::fromRow(row); }},
            {"filters", CatalogueStatement::getFilters(), [](const SqlRow &row) { Filter::fromRow(row); }},
    };
    for (const auto &read : reads) {
        const QString problem = statementProblem(db, read.statement, read.read);
        if (!problem.isEmpty())
            return QStringLiteral("not a catalogue (%1): %2").arg(QLatin1String(read.what), problem);
    }
    return {};
}

QString CatalogueCheck::fileProblem(const QString &file)
{
    // False for a missing path as well as for a folder.
    if (!QFileInfo(file).isFile())
        return QStringLiteral("not a file: ") + file;
    // Connection names are shared by the whole process, and adding one that exists replaces it, so
    // each check takes a fresh random name.
    const QString connection = QStringLiteral("verdanta.check.") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString problem;
    {
        // The handle lives in an inner block because it must be gone before removeDatabase runs;
        // Qt warns about a connection that is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            problem = textOf(db.lastError());
        } else {
            problem = integrityProblem(db);
            if (problem.isEmpty())
                problem = shapeProblem(db);
            if (problem.isEmpty())
                problem = versionProblem(db);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return problem;
}
