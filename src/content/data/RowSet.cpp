/*
 * Stores the rows of a read as one flat list of cells plus one text buffer. shapeOf() fixes the
 * columns, and each appendRow() must then add exactly one cell per column, because a cell is found
 * at row * columns + column: with 3 columns, row 2, column 1 is cell 7. Text cells hold an offset
 * and a size rather than a pointer, since the buffer may move as it grows.
 */
#include "RowSet.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <sqlite3.h>

RowSet RowSet::shapeOf(sqlite3_stmt *statement)
{
    QStringList columns;
    const int count = sqlite3_column_count(statement);
    columns.reserve(count);
    for (int i = 0; i < count; ++i)
        columns.append(QString::fromUtf8(sqlite3_column_name(statement, i)));
    return RowSet(columns);
}

RowSet RowSet::shapeOf(const QSqlQuery &query)
{
    QStringList columns;
    const QSqlRecord shape = query.record();
    columns.reserve(shape.count());
    for (int i = 0; i < shape.count(); ++i)
        columns.append(shape.fieldName(i));
    return RowSet(columns);
}

// The offset is the buffer's size before the append: after "oak" and "fern" the next text starts
// at 7.
void RowSet::appendText(const char *bytes, qsizetype size)
{
    Cell cell;
    cell.type = Type::Text;
    cell.offset = m_text.size();
    cell.size = quint32(size);
    m_text.append(bytes, size);
    m_cells.append(cell);
}

void RowSet::appendRow(sqlite3_stmt *statement)
{
    const int columns = columnCount();
    const qsizetype first = m_cells.size();
    m_cells.resize(first + columns);
    // Taken after the resize, which may move the cells. The new cells start as Null, so the null
    // case below has nothing to do.
    Cell *cells = m_cells.data() + first;
    for (int i = 0; i < columns; ++i) {
        Cell &cell = cells[i];
        switch (sqlite3_column_type(statement, i)) {
        case SQLITE_NULL:
            break;
        case SQLITE_INTEGER:
            cell.type = Type::Integer;
            cell.integer = sqlite3_column_int64(statement, i);
            break;
        case SQLITE_FLOAT:
            cell.type = Type::Real;
            cell.real = sqlite3_column_double(statement, i);
            break;
        // Blobs land here as well and are stored as text.
        default: {
            // Text first, then its length, as SQLite asks.
            const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(statement, i));
            const int size = sqlite3_column_bytes(statement, i);
            cell.type = Type::Text;
            cell.offset = m_text.size();
            cell.size = quint32(size);
            m_text.append(bytes, size);
            break;
        }
        }
    }
}

void RowSet::appendRow(const QSqlQuery &query)
{
    for (int i = 0; i < m_columns.size(); ++i) {
        const QVariant value = query.value(i);
        Cell cell;
        if (value.isNull()) {
            m_cells.append(cell);
            continue;
        }
        switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            cell.type = Type::Real;
            cell.real = value.toDouble();
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            cell.type = Type::Integer;
            cell.integer = value.toLongLong();
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            // appendText() adds the cell itself; going on to the append after the switch would add
            // a second one and shift every later cell.
            appendText(bytes.constData(), bytes.size());
            continue;
        }
        default: {
            const QByteArray bytes = value.toString().toUtf8();
            appendText(bytes.constData(), bytes.size());
            continue;
        }
        }
        m_cells.append(cell);
    }
}

// The columns stay, so the set can be refilled with rows of the same shape.
void RowSet::clear()
{
    m_cells.clear();
    m_text.clear();
}

void RowSet::reserve(qsizetype rows, qsizetype textBytes)
{
    // QList and QByteArray reserve a total, so the current size is added to make room for further
    // rows.
    m_cells.reserve(m_cells.size() + rows * m_columns.size());
    m_text.reserve(m_text.size() + textBytes);
}

// The view points into this set's buffer and lasts only until the set is changed or destroyed. A
// cell of another type gives an empty view, because its union holds no offset.
QByteArrayView RowSet::text(qsizetype row, int column) const
{
    const Cell &c = cell(row, column);
    if (c.type != Type::Text)
        return {};
    return QByteArrayView(m_text.constData() + c.offset, c.size);
}
