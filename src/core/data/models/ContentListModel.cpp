/*
 * Presents shared content objects to views, with roles derived from the element class's
 * meta-object. The constructor builds the role tables once; setRecords() then swaps the objects
 * and watch() connects their notify signals to one slot. That slot turns the signal back into a
 * role and reports the changed rows, while data() reads properties live, so property values are
 * not cached.
 */
#include "ContentListModel.h"

#include <QMetaMethod>
#include <QMetaProperty>

ContentListModel::ContentListModel(const QMetaObject &elementType, QObject *parent)
    : QAbstractListModel(parent), m_elementType(elementType)
{
    m_roles.insert(RecordRole, QByteArrayLiteral("record"));
    int role = RecordRole + 1;
    // Starting past QObject's own properties leaves out objectName. Roles run on from 257 for
    // "record": a Filter gets 258 for tableName, 259 for exists, 260 for id and 261 for name.
    for (int i = QObject::staticMetaObject.propertyCount(); i < elementType.propertyCount(); ++i, ++role) {
        const QMetaProperty property = elementType.property(i);
        m_roles.insert(role, property.name());
        m_roleOfProperty.insert(role, i);
        if (property.hasNotifySignal())
            m_roleOfNotifySignal.insert(property.notifySignalIndex(), role);
    }
}

void ContentListModel::setRecords(const QList<QSharedPointer<ContentRecord>> &records)
{
    const int before = count();
    beginResetModel();
    // Objects leaving the list may live on elsewhere and would keep calling this model if they
    // stayed connected.
    for (const auto &record : std::as_const(m_records))
        disconnect(record.data(), nullptr, this, nullptr);
    m_records = records;
    for (const auto &record : std::as_const(m_records))
        watch(record.data());
    endResetModel();
    if (count() != before)
        emit countChanged();
}

void ContentListModel::watch(ContentRecord *record)
{
    static const QMetaMethod slot = staticMetaObject.method(staticMetaObject.indexOfSlot("onElementPropertyChanged()"));
    const QMetaObject *meta = record->metaObject();
    // The stored signal indexes belong to the element class and mean nothing on an unrelated one.
    if (!meta->inherits(&m_elementType))
        return;
    for (auto it = m_roleOfNotifySignal.constBegin(); it != m_roleOfNotifySignal.constEnd(); ++it) {
        // An object listed twice is connected once, so one change calls the slot once.
        connect(record, meta->method(it.key()), this, slot, Qt::UniqueConnection);
    }
}

void ContentListModel::onElementPropertyChanged()
{
    const int role = m_roleOfNotifySignal.value(senderSignalIndex(), -1);
    if (role < 0)
        return;
    // No early exit: the same object may fill several rows, and each needs its own dataChanged.
    for (qsizetype row = 0; row < m_records.size(); ++row) {
        if (m_records.at(row).data() == sender()) {
            const QModelIndex changed = index(static_cast<int>(row));
            emit dataChanged(changed, changed, {role});
        }
    }
}

QObject *ContentListModel::get(int row) const
{
    if (row < 0 || row >= count())
        return nullptr;
    return m_records.at(row).data();
}

QSharedPointer<ContentRecord> ContentListModel::recordFor(const QObject *object) const
{
    for (const auto &record : m_records) {
        if (record.data() == object)
            return record;
    }
    return {};
}

int ContentListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ContentListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    ContentRecord *record = m_records.at(index.row()).data();
    if (role == RecordRole)
        return QVariant::fromValue(static_cast<QObject *>(record));
    const auto it = m_roleOfProperty.constFind(role);
    // A record of another class has none of these properties.
    if (it == m_roleOfProperty.constEnd() || !record->metaObject()->inherits(&m_elementType))
        return {};
    return m_elementType.property(it.value()).read(record);
}

QHash<int, QByteArray> ContentListModel::roleNames() const
{
    return m_roles;
}
