/*
 * Maps column names to positions once, then converts the current row's values on request. A row
 * wraps either a SQLite statement or a QSqlQuery; the readers test m_statement first, because
 * value() works on m_query, which is null in a statement row. Both routes share the number helpers
 * so that the same stored value converts alike. The wrapped object is held by pointer, so it must
 * outlive the reads, and stepping it moves the row on.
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
    // Zero and magnitudes from 1e-7 up to but not including 1e21 print without an exponent; NaN
    // fails both comparisons and takes the 'g' form.
    const double magnitude = std::fabs(number);
    const bool plain = magnitude == 0 || (magnitude >= 1e-7 && magnitude < 1e21);
    return QString::number(number, plain ? 'f' : 'g', QLocale::FloatingPointShortest);
}

double realOfText(const QString &text)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok ? number : std::numeric_limits<double>::quiet_NaN();
}

// Wraps modulo 2^32 instead of clamping: 4294967301 gives 5, and -1 stays -1.
qint32 low32(qlonglong number)
{
    return static_cast<qint32>(static_cast<quint32>(static_cast<qulonglong>(number)));
}

qint32 int32OfReal(double real)
{
    // The bound lies just under 2^63 (about 9.22e18), since casting a double outside the 64-bit
    // range is undefined. Within it the fraction is cut towards zero, so -2.7 gives -2.
    if (!std::isfinite(real) || std::fabs(real) >= 9.0e18)
        return 0;
    return low32(static_cast<qlonglong>(real));
}

qint32 int32OfText(const QString &text)
{
    // Whole numbers are parsed as integers first, because a double would lose the low bits above
    // 2^53. "12.9" fails that parse and goes through the double to 12; "abc" fails both and gives
    // 0.
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok);
    if (ok)
        return low32(number);
    const double real = text.toDouble(&ok);
    return ok ? int32OfReal(real) : 0;
}

QString textOfColumn(sqlite3_stmt *statement, int i)
{
    // The text call must come first: it may convert the value to UTF-8, and the byte count then
    // describes that converted form.
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(statement, i));
    return QString::fromUtf8(bytes, sqlite3_column_bytes(statement, i));
}
} // namespace

SqlRow::SqlRow(sqlite3_stmt *statement) : m_statement(statement)
{
    const int count = sqlite3_column_count(statement);
    // When two result columns share a name, the later position replaces the earlier one.
    for (int i = 0; i < count; ++i)
        m_columns.insert(QString::fromUtf8(sqlite3_column_name(statement, i)), i);
}

int SqlRow::index(const QString &column) const
{
    return m_columns.value(column, -1);
}

SqlRow::SqlRow(const QSqlQuery &query) : m_query(&query)
{
    const QSqlRecord shape = query.record();
    for (int i = 0; i < shape.count(); ++i)
        m_columns.insert(shape.fieldName(i), i);
}

SqlRow SqlRow::shapeOf(const QSqlQuery &query)
{
    SqlRow row(query);
    row.m_shapeOnly = true;
    return row;
}

QVariant SqlRow::value(const QString &column) const
{
    const auto it = m_columns.constFind(column);
    if (it == m_columns.constEnd()) {
        // Only a shape row notes missing names, each once however often it is read; has() leaves
        // no note.
        if (m_shapeOnly && !m_missing.contains(column))
            m_missing.append(column);
        return QVariant();
    }
    return m_shapeOnly ? QVariant() : m_query->value(it.value());
}

bool SqlRow::isNull(const QString &column) const
{
    if (m_statement) {
        const int i = index(column);
        return i < 0 || sqlite3_column_type(m_statement, i) == SQLITE_NULL;
    }
    return value(column).isNull();
}

QString SqlRow::text(const QString &column) const
{
    if (m_statement) {
        const int i = index(column);
        // The type is read before any value, as SQLite leaves it undefined after a conversion. A
        // blob falls to the default case and is read as UTF-8 text.
        switch (i < 0 ? SQLITE_NULL : sqlite3_column_type(m_statement, i)) {
        case SQLITE_NULL: return QString();
        case SQLITE_INTEGER: return QString::number(sqlite3_column_int64(m_statement, i));
        case SQLITE_FLOAT: return textOfReal(sqlite3_column_double(m_statement, i));
        default: return textOfColumn(m_statement, i);
        }
    }
    const QVariant v = value(column);
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::Double)
        return textOfReal(v.toDouble());
    return v.toString();
}

double SqlRow::real(const QString &column, double fallback) const
{
    if (m_statement) {
        const int i = index(column);
        switch (i < 0 ? SQLITE_NULL : sqlite3_column_type(m_statement, i)) {
        case SQLITE_NULL: return fallback;
        case SQLITE_INTEGER: return double(sqlite3_column_int64(m_statement, i));
        case SQLITE_FLOAT: return sqlite3_column_double(m_statement, i);
        // Unreadable text yields NaN here, not the fallback, so callers can tell it from NULL.
        default: return realOfText(textOfColumn(m_statement, i));
        }
    }
    const QVariant v = value(column);
    if (v.isNull())
        return fallback;
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray)
        return realOfText(v.toString());
    return v.toDouble();
}

qint32 SqlRow::int32(const QString &column) const
{
    if (m_statement) {
        const int i = index(column);
        switch (i < 0 ? SQLITE_NULL : sqlite3_column_type(m_statement, i)) {
        case SQLITE_NULL: return 0;
        case SQLITE_INTEGER: return low32(sqlite3_column_int64(m_statement, i));
        case SQLITE_FLOAT: return int32OfReal(sqlite3_column_double(m_statement, i));
        default: return int32OfText(textOfColumn(m_statement, i));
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
