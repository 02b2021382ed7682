#pragma once

#include <QSharedPointer>
#include <QString>
#include <QUrl>

class ContentRecord;
class DragData;
class PlantDropItem;
class QObject;
class QQmlComponent;
class QQuickItem;

// What a drag out of a side list carries: the drag data with the item to
// place under the photo area's drag format, and the half-transparent avatar under the
// finger. Everything made here belongs to `owner` until the photo area
// takes the item.
class PlantDragFactory
{
public:
    // A new placed item for the entry (a plant or an object), its picture
    // from the entry's file; none without an entry.
    static PlantDropItem *prepareDropItem(const QSharedPointer<ContentRecord> &entry, QObject *owner);
    static DragData *makeData(PlantDropItem *item, QObject *owner);
    // From the row's avatar component, given the picture; none without a component.
    static QQuickItem *makeAvatar(QQmlComponent *component, const QUrl &picture, QObject *owner);
};
