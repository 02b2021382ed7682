#pragma once

#include "data/models/ContentRecord.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSharedPointer>

// A list of content models for QML list views. Each property of the element
// class is a role by its own name, and "record" gives the model object itself.
// The list is swapped whole when a query delivers; property changes of an
// element (a plant's count) come through as dataChanged of that row.
class ContentListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum { RecordRole = Qt::UserRole + 1 };

    // elementType fixes the roles: the class of the models the list will hold.
    explicit ContentListModel(const QMetaObject &elementType, QObject *parent = nullptr);

    void setRecords(const QList<QSharedPointer<ContentRecord>> &records);
    QList<QSharedPointer<ContentRecord>> records() const { return m_records; }
    int count() const { return static_cast<int>(m_records.size()); }
    // Deliberately not invokable: QML would take ownership of a parentless
    // object returned from a call, while the list still shares it. Delegates
    // reach the model object through the "record" role instead.
    QObject *get(int row) const;
    // The list's shared handle on one of its objects, or none.
    QSharedPointer<ContentRecord> recordFor(const QObject *object) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private slots:
    void onElementPropertyChanged();

private:
    void watch(ContentRecord *record);

    const QMetaObject &m_elementType;
    QHash<int, QByteArray> m_roles;
    QHash<int, int> m_roleOfProperty;
    QHash<int, int> m_roleOfNotifySignal;
    QList<QSharedPointer<ContentRecord>> m_records;
};
