#pragma once

#include "data/RowSet.h"

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

struct sqlite3_stmt;

// The current row of a running query, read by column name and converted to the
// field types of the content models. Column positions are looked up once per
// result, not once per row. A row of a prepared SQLite statement is read
// straight from SQLite, without a QVariant per value; so is a row of a RowSet.
class SqlRow
{
public:
    explicit SqlRow(const QSqlQuery &query);
    // The statement must stay prepared while the row is read.
    explicit SqlRow(sqlite3_stmt *statement);
    // The first row of the set, which must outlive this; moveTo() picks another.
    explicit SqlRow(const RowSet &rows);
    void moveTo(qsizetype row)
    {
        m_row = row;
        m_askedAt = 0;
    }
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
    // A value of the statement or of the row set, as SQLite typed it.
    struct Cell
    {
        RowSet::Type type = RowSet::Type::Null;
        qint64 integer = 0;
        double real = 0;
        QByteArrayView text;
    };
    // The last text made of each column of a row set, which the next rows
    // share while they repeat its value.
    struct Repeated
    {
        Cell cell;
        QString text;
    };
    bool readsCells() const { return m_statement || m_rows; }
    Cell cell(const QString &column) const { return cellAt(index(column)); }
    Cell cellAt(int i) const;
    QString sharedText(int i, const Cell &cell) const;
    QVariant value(const QString &column) const;
    // The statement's column, or -1 when the result has none of that name.
    int index(const QString &column) const;

    const QSqlQuery *m_query = nullptr;
    sqlite3_stmt *m_statement = nullptr;
    const RowSet *m_rows = nullptr;
    qsizetype m_row = 0;
    mutable QList<Repeated> m_repeated;
    // The columns in the order a model asked for them on the row before,
    // which the next row asks in again.
    mutable QList<std::pair<QString, int>> m_asked;
    mutable qsizetype m_askedAt = 0;
    QHash<QString, int> m_columns;
    bool m_shapeOnly = false;
    mutable QStringList m_missing;
};
