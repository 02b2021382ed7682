/*
 * Reads the version stamped in a catalogue file and reports how far the read got. lookUp() checks
 * the file, opens it on a temporary connection, runs the query and passes the value through
 * toVersionNumber(). A Read outcome alone does not promise a usable number: the value is 0 without
 * a version row and NaN for text that is not numeric.
 */
#include "CatalogueVersion.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <limits>

namespace {
const QString VERSION_QUERY = QStringLiteral("SELECT value FROM info WHERE key = ? LIMIT 1");
} // namespace

QString CatalogueVersion::versionQuery()
{
    return VERSION_QUERY;
}

// The stored value may be a number or text: 12 and " 12 " both give 12, blank text gives 0 and
// "abc" gives NaN, which compares equal to nothing, itself included.
double CatalogueVersion::toVersionNumber(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return 0;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    default:
        break;
    }
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok ? number : std::numeric_limits<double>::quiet_NaN();
}

CatalogueVersion::Lookup CatalogueVersion::lookUp(const QString &file)
{
    Lookup lookup;
    // A folder fails this test too and counts as Missing.
    if (!QFileInfo(file).isFile()) {
        lookup.outcome = Lookup::Outcome::Missing;
        return lookup;
    }
    // Qt keeps connections in one registry by name, so a fresh name per call keeps lookups from
    // replacing each other's connection.
    const QString connection =
            QStringLiteral("verdanta.versions.") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        // The enclosing block ends the lives of db and query before removeDatabase(), which needs
        // all handles to the connection gone.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        // Read-only: a lookup never creates or changes a file.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            lookup.outcome = Lookup::Outcome::Unopenable;
            lookup.error = db.lastError().text();
        } else {
            QSqlQuery query(db);
            lookup.statement = VERSION_QUERY;
            if (!query.prepare(VERSION_QUERY)) {
                lookup.outcome = Lookup::Outcome::QueryFailed;
                lookup.error = query.lastError().text();
            } else {
                query.addBindValue(QStringLiteral("version"));
                if (!query.exec()) {
                    lookup.outcome = Lookup::Outcome::QueryFailed;
                    lookup.error = query.lastError().text();
                } else {
                    lookup.outcome = Lookup::Outcome::Read;
                    lookup.value = query.next() ? toVersionNumber(query.value(0)) : 0;
                }
            }
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return lookup;
}
