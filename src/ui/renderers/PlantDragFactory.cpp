/*
 * Makes the three parts of a drag: the item to place, the data that wraps it and the picture shown
 * meanwhile. Each gets the given owner as QObject parent, so it dies with the owner unless it is
 * deleted or given a new parent earlier.
 */
#include "PlantDragFactory.h"

#include "data/models/ListItem.h"
#include "debug/Debugger.h"
#include "dragdrop/DragData.h"
#include "editor/DropArea.h"
#include "editor/PlantDropItem.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

PlantDropItem *PlantDragFactory::prepareDropItem(const QSharedPointer<ContentRecord> &entry, QObject *owner)
{
    // A null entry fails this cast too, so one check covers both cases.
    const auto *listItem = qobject_cast<const ListItem *>(entry.data());
    if (!listItem)
        return nullptr;
    auto *item = new PlantDropItem;
    item->setParent(owner);
    item->setPlant(entry);
    item->setSource(listItem->file());
    return item;
}

DragData *PlantDragFactory::makeData(PlantDropItem *item, QObject *owner)
{
    auto *data = new DragData(owner);
    // Stored as a plain QObject pointer: a reader must take out that type and cast it back.
    data->setDataForFormat(DropArea::DRAG_FORMAT, QVariant::fromValue(static_cast<QObject *>(item)));
    return data;
}

QQuickItem *PlantDragFactory::makeAvatar(QQmlComponent *component, const QUrl &picture, QObject *owner)
{
    if (!component)
        return nullptr;
    QObject *made = component->createWithInitialProperties({{QStringLiteral("picture"), picture}});
    auto *avatar = qobject_cast<QQuickItem *>(made);
    if (!avatar) {
        Debugger::error(lcAssets(), "[Assets] The drag picture could not be made:", component->errorString());
        delete made;
        return nullptr;
    }
    // Keeps the QML garbage collector from deleting the avatar during the drag.
    QQmlEngine::setObjectOwnership(avatar, QQmlEngine::CppOwnership);
    avatar->setParent(owner);
    return avatar;
}
