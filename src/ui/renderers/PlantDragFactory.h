#pragma once

#include <QString>
#include <QUrl>

class DragData;
class ListItem;
class QObject;
class QQmlComponent;
class QQuickItem;

// What a drag out of a side list carries: the drag data with the value to
// place under DRAG_OBJECT_NAME, and the half-transparent avatar under the
// finger. Everything made here belongs to `owner`.
class PlantDragFactory
{
public:
    static inline const QString DRAG_OBJECT_NAME = QStringLiteral("dragPlan");

    // The value a drop places for the entry: for now the entry's content
    // model itself, from which the photo area makes its placed item.
    static QObject *prepareDropValue(ListItem *entry);
    static DragData *makeData(QObject *dropValue, QObject *owner);
    // From the row's avatar component, given the picture; none without a component.
    static QQuickItem *makeAvatar(QQmlComponent *component, const QUrl &picture, QObject *owner);
};
