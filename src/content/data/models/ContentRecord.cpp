/*
 * Writes a record as JSON by walking Qt's property metadata, so a subclass gets its stored
 * properties written without code of its own. Also compares loosely typed values, by number where
 * both sides have one and by text otherwise.
 */
#include "ContentRecord.h"

#include <QJsonValue>
#include <QMetaProperty>

#include <cmath>

QJsonObject ContentRecord::toJson() const
{
    QJsonObject json;
    const QMetaObject *meta = metaObject();
    // Start below QObject so objectName stays out of the record.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isStored())
            continue;
        json.insert(QString::fromLatin1(property.name()), QJsonValue::fromVariant(property.read(this)));
    }
    // These go in after the loop, and insert() replaces an equal key, so they win over a stored
    // property of the same name.
    json.insert(QStringLiteral("tableName"), tableName());
    json.insert(QStringLiteral("databaseName"), QStringLiteral("database"));
    json.insert(QStringLiteral("primaryKey"), QStringLiteral("id"));
    json.insert(QStringLiteral("exists"), m_exists);
    json.insert(QStringLiteral("autoIncrementId"), true);
    return json;
}

// Text is trimmed before it is parsed, so " 4 " gives 4, while empty or non-numeric text returns
// false.
static bool asNumber(const QVariant &value, double *number)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        *number = value.toDouble();
        return true;
    case QMetaType::QString: {
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return false;
        bool ok = false;
        *number = text.toDouble(&ok);
        return ok;
    }
    default:
        return false;
    }
}

bool ContentRecord::looselyEqual(const QVariant &a, const QVariant &b)
{
    const bool aIsText = a.typeId() == QMetaType::QString;
    const bool bIsText = b.typeId() == QMetaType::QString;
    // Two texts must match exactly: "4" and "4.0" differ here, though each equals the number 4.
    if (aIsText && bIsText)
        return a.toString() == b.toString();
    double x = 0;
    double y = 0;
    if (asNumber(a, &x) && asNumber(b, &y))
        return x == y; // NaN never equals anything, as in the lists' look-ups
    // Without this check an invalid value would equal empty text, since both convert to an empty
    // string.
    if (!a.isValid() || !b.isValid())
        return !a.isValid() && !b.isValid();
    return a.toString() == b.toString();
}
