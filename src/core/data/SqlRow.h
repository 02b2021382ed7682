#pragma once

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

struct sqlite3_stmt;

// The current row of a running query, read by column name and converted to the
// field types of the content models. Column positions are looked up once per
// result, not once per row. A row of a prepared SQLite statement is read
// straight from SQLite, without a QVariant per value.
class SqlRow
{
public:
    explicit SqlRow(const QSqlQuery &query);
    // The statement must stay prepared while the row is read.
    explicit SqlRow(sqlite3_stmt *statement);
    // A row of the query's columns that reads no values: every read gives
    // nothing and notes the columns asked for that the result lacks.
    static SqlRow shapeOf(const QSqlQuery &query);
    QStringList missingColumns() const { return m_missing; }

    bool has(const QString &column) const { return m_columns.contains(column); }
    bool isNull(const QString &column) const;
    // A number becomes its decimal text; a missing or NULL column gives empty text.
    QString text(const QString &column) const;
    // Text that does not read as a number gives NaN; missing or NULL gives the fallback.
    double real(const QString &column, double fallback = 0) const;
    // Missing or NULL gives 0; wider values keep their low 32 bits.
    qint32 int32(const QString &column) const;

private:
    QVariant value(const QString &column) const;
    // The statement's column, or -1 when the result has none of that name.
    int index(const QString &column) const;

    const QSqlQuery *m_query = nullptr;
    sqlite3_stmt *m_statement = nullptr;
    QHash<QString, int> m_columns;
    bool m_shapeOnly = false;
    mutable QStringList m_missing;
};
