/*
 * Stores each value under its format, with QObject pointers kept apart in weak references.
 */
#include "DragData.h"

void DragData::setDataForFormat(const QString &format, const QVariant &value)
{
    // Cleared from both maps, so a format that changes kind does not leave its old value behind.
    m_values.remove(format);
    m_objects.remove(format);
    if (value.metaType().flags().testFlag(QMetaType::PointerToQObject))
        m_objects.insert(format, value.value<QObject *>());
    else
        m_values.insert(format, value);
}

bool DragData::hasDataForFormat(const QString &format) const
{
    return m_values.contains(format) || m_objects.contains(format);
}

QObject *DragData::objectForFormat(const QString &format) const
{
    return m_objects.value(format).data();
}
