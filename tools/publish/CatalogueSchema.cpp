/*
 * Tests an opened catalogue from its structure inwards and returns the first problem as text.
 * Tables and columns come first, because the later queries on the version row and the heights name
 * them and would otherwise fail with a bare SQL error. The app's own statements run last, as a
 * trial of what a device will execute. The helpers share the connection of the catalogue passed
 * in, and an empty string from one lets the next run.
 */
#include "CatalogueSchema.h"

#include "ReadOnlyCatalogue.h"
#include "data/CatalogueStatement.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {
struct Table
{
    const char *name;
    QStringList columns;
};

const QList<Table> &tables()
{
    static const QList<Table> all {
            {"plants",
             {"id", "name", "file", "angles", "updated", "genus", "species", "description", "look", "size", "indoor",
              "filters", "popup", "height"}},
            {"looks", {"id", "name", "file", "thumb", "description", "updated", "position"}},
            {"items", {"id", "name", "file", "angles", "updated", "height"}},
            {"filters", {"id", "name"}},
            {"info", {"key", "value"}},
    };
    return all;
}

QString missingColumns(const QSqlDatabase &db, const Table &table)
{
    QSqlQuery query(db);
    // The table name comes from the fixed list above, never from input.
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QLatin1String(table.name))))
        return query.lastError().databaseText();
    QSet<QString> present;
    while (query.next())
        present.insert(query.value(1).toString());
    if (present.isEmpty())
        return QStringLiteral("table %1 is missing").arg(QLatin1String(table.name));
    // Collects the absent columns of this table so that one message names them together; extra
    // columns in the database are ignored.
    QStringList missing;
    for (const QString &column : table.columns) {
        if (!present.contains(column))
            missing << column;
    }
    if (missing.isEmpty())
        return {};
    return QStringLiteral("table %1 lacks the columns %2")
            .arg(QLatin1String(table.name), missing.join(QStringLiteral(", ")));
}

// A dropped plant or object starts at its standing height, so every row needs
// one that is a number above zero.
QString missingHeight(const QSqlDatabase &db)
{
    // typeof looks at the stored value, not the declared column type: NULL and a text value such
    // as 'tall' are caught by the first condition, 0 and -1.5 by the second. Plants are tested
    // first, so bad objects are reported only once the plants pass.
    for (const char *table : {"plants", "items"}) {
        QSqlQuery query(db);
        // The table name is one of the two above, never from input.
        if (!query.exec(QStringLiteral("SELECT name FROM %1 WHERE typeof(height) NOT IN ('integer', 'real')"
                                       " OR height <= 0 ORDER BY id")
                                .arg(QLatin1String(table))))
            return query.lastError().databaseText();
        QStringList names;
        while (query.next())
            names << query.value(0).toString();
        if (!names.isEmpty())
            return QStringLiteral("%1 without a height in metres above 0: %2")
                    .arg(QLatin1String(table), names.join(QStringLiteral(", ")));
    }
    return {};
}

QString failingRead(const QSqlDatabase &db)
{
    // Both forms of findPlants are tried with different arguments. The ids passed need not exist,
    // since a read that returns no rows still passes.
    const QList<CatalogueStatement> reads {CatalogueStatement::findPlants(0, 0, true),
                                           CatalogueStatement::findPlants(1, 1, false),
                                           CatalogueStatement::getLooks(0),
                                           CatalogueStatement::getLook(1),
                                           CatalogueStatement::getItems(false),
                                           CatalogueStatement::getFilters()};
    for (const CatalogueStatement &read : reads) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        bool ok = query.prepare(read.sql);
        for (const QVariant &value : read.values)
            query.addBindValue(value);
        ok = ok && query.exec();
        // SQLite produces rows as they are stepped through, so an error can appear after exec()
        // has succeeded. Reading to the end brings it out, and lastError() is then checked even
        // when ok is still true.
        while (ok && query.next()) { }
        if (!ok || query.lastError().isValid())
            return QStringLiteral("the app's read \"%1\" fails: %2").arg(read.sql, query.lastError().databaseText());
    }
    return {};
}
} // namespace

QString CatalogueSchema::check(const ReadOnlyCatalogue &catalogue)
{
    if (!catalogue.isOpen())
        return QStringLiteral("not an SQLite database: ") + catalogue.error();
    const QSqlDatabase db = catalogue.database();
    for (const Table &table : tables()) {
        const QString problem = missingColumns(db, table);
        if (!problem.isEmpty())
            return problem;
    }
    QSqlQuery version(db);
    // count(*) gives one row even for an empty table, so a count of 0 or 2 is refused by the
    // comparison, while a failed next() means the query itself broke.
    if (!version.exec(QStringLiteral("SELECT count(*) FROM info WHERE key = 'version'")) || !version.next() ||
        version.value(0).toInt() != 1)
        return QStringLiteral("the info table needs exactly one \"version\" row");
    const QString height = missingHeight(db);
    if (!height.isEmpty())
        return height;
    return failingRead(db);
}
