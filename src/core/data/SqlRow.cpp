#include "SqlRow.h"

#include <QLocale>
#include <QSqlRecord>

#include <cmath>

#include <limits>

SqlRow::SqlRow(const QSqlQuery &query) : m_query(query)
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
        if (m_shapeOnly && !m_missing.contains(column))
            m_missing.append(column);
        return QVariant();
    }
    return m_shapeOnly ? QVariant() : m_query.value(it.value());
}

bool SqlRow::isNull(const QString &column) const
{
    return value(column).isNull();
}

QString SqlRow::text(const QString &column) const
{
    const QVariant v = value(column);
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::Double) {
        // Plain digits for the range a stamp or a mask lives in (1690000000, not 1.69e+09).
        const double number = v.toDouble();
        const double magnitude = std::fabs(number);
        const bool plain = magnitude == 0 || (magnitude >= 1e-7 && magnitude < 1e21);
        return QString::number(number, plain ? 'f' : 'g', QLocale::FloatingPointShortest);
    }
    return v.toString();
}

double SqlRow::real(const QString &column, double fallback) const
{
    const QVariant v = value(column);
    if (v.isNull())
        return fallback;
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) {
        bool ok = false;
        const double number = v.toString().toDouble(&ok);
        return ok ? number : std::numeric_limits<double>::quiet_NaN();
    }
    return v.toDouble();
}

qint32 SqlRow::int32(const QString &column) const
{
    const QVariant v = value(column);
    if (v.isNull())
        return 0;
    bool ok = false;
    const qlonglong number = v.typeId() == QMetaType::Double ? 0 : v.toLongLong(&ok);
    if (ok)
        return static_cast<qint32>(static_cast<quint32>(static_cast<qulonglong>(number)));
    const double real = v.toDouble(&ok);
    if (!ok || !std::isfinite(real) || std::fabs(real) >= 9.0e18)
        return 0;
    return static_cast<qint32>(static_cast<quint32>(static_cast<qulonglong>(static_cast<qlonglong>(real))));
}
