#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// What a drag carries: values by format name. Objects are held weakly, so a
// value destroyed during the drag reads back as null instead of dangling.
class DragData : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit DragData(QObject *parent = nullptr) : QObject(parent) { }

    Q_INVOKABLE void setDataForFormat(const QString &format, const QVariant &value);
    Q_INVOKABLE bool hasDataForFormat(const QString &format) const;
    // The value of the format as an object; null when absent, not an object or destroyed.
    QObject *objectForFormat(const QString &format) const;

private:
    QHash<QString, QVariant> m_values;
    QHash<QString, QPointer<QObject>> m_objects;
};
