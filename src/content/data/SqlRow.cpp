/*
 * Gives access by column name to a row from one of three sources: a live SQLite statement, a
 * RowSet or a QSqlQuery. The first two are read as typed cells and the last as QVariant, and
 * text(), real() and int32() apply matching conversions to both. The constructors map names to
 * indexes once and keep only a pointer to the source, which must outlive the row. A RowSet source
 * adds two caches, one for column lookups and one for repeated texts.
 */
#include "SqlRow.h"

#include <QLocale>
#include <QSqlRecord>

#include <sqlite3.h>

#include <cmath>

#include <limits>

namespace {
// Plain digits for the range a stamp or a mask lives in (1690000000, not 1.69e+09).
QString textOfReal(double number)
{
    const double magnitude = std::fabs(number);
    // 1e20 is written out in digits, while 1e21 and 5e-8 get an exponent. NaN and infinity fail
    // the range test and take 'g' as well.
    const bool plain = magnitude == 0 || (magnitude >= 1e-7 && magnitude < 1e21);
    return QString::number(number, plain ? 'f' : 'g', QLocale::FloatingPointShortest);
}

double realOfText(const QString &text)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok ? number : std::numeric_limits<double>::quiet_NaN();
}

// Keeps the low 32 bits and drops the rest: 4294967297 gives 1 and 2147483648 gives -2147483648.
qint32 low32(qlonglong number)
{
    return static_cast<qint32>(static_cast<quint32>(static_cast<qulonglong>(number)));
}

qint32 int32OfReal(double real)
{
    // Casting a double outside the 64-bit range is undefined, so magnitudes from 9.0e18 up, just
    // short of 2^63, give 0, as do NaN and infinity. The cast below drops the fraction: -1.9 gives
    // -1.
    if (!std::isfinite(real) || std::fabs(real) >= 9.0e18)
        return 0;
    return low32(static_cast<qlonglong>(real));
}

qint32 int32OfText(const QString &text)
{
    bool ok = false;
    // The whole-number parse comes first because a double loses digits above 2^53:
    // "9007199254740993" gives 1 here but would give 0 by way of a double. Text such as "1.5" or
    // "1e3" fails here, and the second parse gives 1 and 1000.
    const qlonglong number = text.toLongLong(&ok);
    if (ok)
        return low32(number);
    const double real = text.toDouble(&ok);
    return ok ? int32OfReal(real) : 0;
}

} // namespace

SqlRow::SqlRow(sqlite3_stmt *statement) : m_statement(statement)
{
    const int count = sqlite3_column_count(statement);
    for (int i = 0; i < count; ++i)
        m_columns.insert(QString::fromUtf8(sqlite3_column_name(statement, i)), i);
}

SqlRow::SqlRow(const RowSet &rows) : m_rows(&rows)
{
    for (int i = 0; i < rows.columnCount(); ++i)
        m_columns.insert(rows.columns().at(i), i);
}

SqlRow::Cell SqlRow::cellAt(int i) const
{
    Cell cell;
    // index() returns -1 for an unknown column, which therefore reads as Null.
    if (i < 0)
        return cell;
    if (m_rows) {
        cell.type = m_rows->type(m_row, i);
        switch (cell.type) {
        case RowSet::Type::Null:
            break;
        case RowSet::Type::Integer:
            cell.integer = m_rows->integer(m_row, i);
            break;
        case RowSet::Type::Real:
            cell.real = m_rows->real(m_row, i);
            break;
        case RowSet::Type::Text:
            cell.text = m_rows->text(m_row, i);
            break;
        }
        return cell;
    }
    // The type is asked before the text, since a conversion by SQLite leaves the type undefined.
    // The text view points into SQLite's memory and lasts only until the statement is stepped,
    // reset or finalized.
    switch (sqlite3_column_type(m_statement, i)) {
    case SQLITE_NULL:
        break;
    case SQLITE_INTEGER:
        cell.type = RowSet::Type::Integer;
        cell.integer = sqlite3_column_int64(m_statement, i);
        break;
    case SQLITE_FLOAT:
        cell.type = RowSet::Type::Real;
        cell.real = sqlite3_column_double(m_statement, i);
        break;
    default: {
        cell.type = RowSet::Type::Text;
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, i));
        cell.text = QByteArrayView(bytes, sqlite3_column_bytes(m_statement, i));
        break;
    }
    }
    return cell;
}

int SqlRow::index(const QString &column) const
{
    if (!m_rows)
        return m_columns.value(column, -1);
    // m_asked remembers which column was asked for at each position. When a later pass asks in the
    // same order, one comparison replaces the search of m_columns; a different column at that
    // position overwrites the entry. An unknown column is remembered too, as -1.
    const qsizetype at = m_askedAt++;
    if (at < m_asked.size() && m_asked.at(at).first == column)
        return m_asked.at(at).second;
    const int i = m_columns.value(column, -1);
    if (at < m_asked.size())
        m_asked[at] = {column, i};
    else if (at == m_asked.size())
        m_asked.append({column, i});
    return i;
}

SqlRow::SqlRow(const QSqlQuery &query) : m_query(&query)
{
    const QSqlRecord shape = query.record();
    for (int i = 0; i < shape.count(); ++i)
        m_columns.insert(shape.fieldName(i), i);
}

// Makes a row that only checks columns: value() returns nothing from it, but gathers each name the
// query lacks once in m_missing. The query need not stand on a row.
SqlRow SqlRow::shapeOf(const QSqlQuery &query)
{
    SqlRow row(query);
    row.m_shapeOnly = true;
    return row;
}

// Keeps the last text made for each column, so the values 5, 5, 7, 5 build three strings and the
// second 5 shares the first one's. It compares integers or bytes, so it must only get Integer and
// Text cells. The remembered cell still views the RowSet's bytes, which must not change in the
// meantime.
QString SqlRow::sharedText(int i, const Cell &cell) const
{
    if (m_repeated.size() <= i)
        m_repeated.resize(m_columns.size());
    Repeated &last = m_repeated[i];
    const bool same =
            last.cell.type == cell.type &&
            (cell.type == RowSet::Type::Integer ? last.cell.integer == cell.integer : last.cell.text == cell.text);
    if (!same || last.text.isNull()) {
        last.cell = cell;
        last.text = cell.type == RowSet::Type::Integer ? QString::number(cell.integer) : QString::fromUtf8(cell.text);
    }
    return last.text;
}

QVariant SqlRow::value(const QString &column) const
{
    const auto it = m_columns.constFind(column);
    if (it == m_columns.constEnd()) {
        if (m_shapeOnly && !m_missing.contains(column))
            m_missing.append(column);
        return QVariant();
    }
    return m_shapeOnly ? QVariant() : m_query->value(it.value());
}

bool SqlRow::isNull(const QString &column) const
{
    if (readsCells())
        return cell(column).type == RowSet::Type::Null;
    return value(column).isNull();
}

QString SqlRow::text(const QString &column) const
{
    if (readsCells()) {
        // A missing column gives a Null cell, so its index of -1 never reaches sharedText().
        const int i = index(column);
        const Cell c = cellAt(i);
        // Rows of one read often repeat a value (a stamp, a size class): they share its text.
        if (m_rows && (c.type == RowSet::Type::Integer || c.type == RowSet::Type::Text))
            return sharedText(i, c);
        switch (c.type) {
        case RowSet::Type::Null:
            return QString();
        case RowSet::Type::Integer:
            return QString::number(c.integer);
        case RowSet::Type::Real:
            return textOfReal(c.real);
        case RowSet::Type::Text:
            return QString::fromUtf8(c.text);
        }
    }
    const QVariant v = value(column);
    if (v.isNull())
        return QString();
    // Doubles skip QVariant's own formatting, so that a query gives the same digits as a cell.
    if (v.typeId() == QMetaType::Double)
        return textOfReal(v.toDouble());
    return v.toString();
}

// The fallback replaces null but not unreadable text, which gives NaN.
double SqlRow::real(const QString &column, double fallback) const
{
    if (readsCells()) {
        const Cell c = cell(column);
        switch (c.type) {
        case RowSet::Type::Null:
            return fallback;
        case RowSet::Type::Integer:
            return double(c.integer);
        case RowSet::Type::Real:
            return c.real;
        case RowSet::Type::Text:
            return realOfText(QString::fromUtf8(c.text));
        }
    }
    const QVariant v = value(column);
    if (v.isNull())
        return fallback;
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray)
        return realOfText(v.toString());
    return v.toDouble();
}

// Null, text that is not a number and reals out of range all give 0, while integers wrap to their
// low 32 bits.
qint32 SqlRow::int32(const QString &column) const
{
    if (readsCells()) {
        const Cell c = cell(column);
        switch (c.type) {
        case RowSet::Type::Null:
            return 0;
        case RowSet::Type::Integer:
            return low32(c.integer);
        case RowSet::Type::Real:
            return int32OfReal(c.real);
        case RowSet::Type::Text:
            return int32OfText(QString::fromUtf8(c.text));
        }
    }
    const QVariant v = value(column);
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::Double)
        return int32OfReal(v.toDouble());
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
        return low32(v.toLongLong());
    return int32OfText(v.toString());
}
