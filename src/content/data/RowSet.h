#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

struct sqlite3_stmt;
class QSqlQuery;

// Every row of one read, held as SQLite hands values over: numbers as
// numbers, text as its UTF-8 bytes in one shared buffer. The database thread
// fills it without making a string or an object per value, so the models can
// be built on the thread that will own them. Copies share the rows.
class RowSet
{
public:
    enum class Type : quint8 { Null, Integer, Real, Text };

    RowSet() = default;
    explicit RowSet(const QStringList &columns) : m_columns(columns) { }
    // The columns of a prepared statement or of an executed query.
    static RowSet shapeOf(sqlite3_stmt *statement);
    static RowSet shapeOf(const QSqlQuery &query);

    // Appends the current row; it must have this set's columns.
    void appendRow(sqlite3_stmt *statement);
    void appendRow(const QSqlQuery &query);
    void clear();
    // Room for that many more rows, with `textBytes` of text among them.
    void reserve(qsizetype rows, qsizetype textBytes);
    qsizetype textSize() const { return m_text.size(); }

    const QStringList &columns() const { return m_columns; }
    int columnCount() const { return int(m_columns.size()); }
    qsizetype rowCount() const { return m_columns.isEmpty() ? 0 : m_cells.size() / m_columns.size(); }

    Type type(qsizetype row, int column) const { return cell(row, column).type; }
    qint64 integer(qsizetype row, int column) const { return cell(row, column).integer; }
    double real(qsizetype row, int column) const { return cell(row, column).real; }
    QByteArrayView text(qsizetype row, int column) const;

private:
    struct Cell
    {
        Type type = Type::Null;
        quint32 size = 0; // of the text
        union {
            qint64 integer = 0;
            double real;
            qsizetype offset; // of the text in m_text
        };
    };

    const Cell &cell(qsizetype row, int column) const { return m_cells.at(row * m_columns.size() + column); }
    void appendText(const char *bytes, qsizetype size);

    QStringList m_columns;
    QList<Cell> m_cells;
    QByteArray m_text;
};

Q_DECLARE_METATYPE(RowSet)
