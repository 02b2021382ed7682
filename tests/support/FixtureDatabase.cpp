/*
 * Builds a small SQLite catalogue with one row in each content table, and reads the version back
 * from such a file. Both functions open a connection of their own under a unique name and remove
 * it before they return, so calls do not disturb each other or the connections of the code under
 * test.
 */
#include "FixtureDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {
QString uniqueConnection()
{
    return QStringLiteral("fixture.") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}
} // namespace

bool FixtureDatabase::create(const QString &path, const QVariant &version, bool withInfo)
{
    // A leftover file would make the CREATE TABLE statements fail, since the tables would already
    // exist.
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString connection = uniqueConnection();
    bool ok = true;
    {
        // The inner block destroys the database and query objects before removeDatabase(), which
        // otherwise warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery q(db);
        const QStringList statements = {
                "CREATE TABLE plants (id REAL PRIMARY KEY, name TEXT, file TEXT, angles REAL, updated TEXT, genus TEXT,"
                " species TEXT, description TEXT, look TEXT, size TEXT, indoor TEXT, filters INTEGER, popup TEXT)",
                "CREATE TABLE looks (id REAL PRIMARY KEY, name TEXT, file TEXT, thumb TEXT, description TEXT,"
                " updated TEXT, position INTEGER)",
                "CREATE TABLE items (id REAL PRIMARY KEY, name TEXT, file TEXT, angles REAL, updated TEXT)",
                "CREATE TABLE filters (id REAL PRIMARY KEY, name TEXT)",
                "INSERT INTO plants VALUES (1, 'Fern', 'fern.png', 0, '700', 'Nephrolepis', 'exaltata',"
                " 'Loves shade', '1', '1', '3', 2, '')",
                "INSERT INTO looks VALUES (1, 'Lush', 'lush', 'lush-thumb', 'Deep greens', '700', 1)",
                "INSERT INTO items VALUES (1, 'Pot', 'pot.png', 0, NULL)",
                "INSERT INTO filters VALUES (2, 'Low light')",
        };
        // Once one step fails, ok stays false and the remaining statements are skipped.
        for (const QString &statement : statements)
            ok = ok && q.exec(statement);
        if (withInfo) {
            // The value column has no type, so SQLite keeps the version as it was bound, number or
            // text. An invalid version leaves out only that row; without withInfo the version is
            // ignored.
            ok = ok && q.exec(QStringLiteral("CREATE TABLE info (key TEXT, value)"));
            if (version.isValid()) {
                ok = ok && q.prepare(QStringLiteral("INSERT INTO info (key, value) VALUES ('version', ?)"));
                q.addBindValue(version);
                ok = ok && q.exec();
            }
            ok = ok && q.exec(QStringLiteral("INSERT INTO info (key, value) VALUES ('name', 'fixture')"));
        }
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

double FixtureDatabase::openedVersion(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return -1;
    const QString connection = uniqueConnection();
    double version = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            // COUNT(*) yields a row even for an empty table, so the first query checks that plants
            // exists, not that it has content.
            QSqlQuery q(db);
            // The catalogue must be there, not just an info row.
            if (q.exec(QStringLiteral("SELECT COUNT(*) FROM plants")) && q.next() &&
                q.exec(QStringLiteral("SELECT value FROM info WHERE key = 'version'")) && q.next())
                version = q.value(0).toDouble();
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return version;
}
