#include "PlantDragFactory.h"

#include "DragData.h"
#include "data/models/ListItem.h"
#include "debug/Debugger.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

QObject *PlantDragFactory::prepareDropValue(ListItem *entry)
{
    return entry;
}

DragData *PlantDragFactory::makeData(QObject *dropValue, QObject *owner)
{
    auto *data = new DragData(owner);
    data->setDataForFormat(DRAG_OBJECT_NAME, QVariant::fromValue(dropValue));
    return data;
}

QQuickItem *PlantDragFactory::makeAvatar(QQmlComponent *component, const QUrl &picture, QObject *owner)
{
    if (!component)
        return nullptr;
    QObject *made = component->createWithInitialProperties({{QStringLiteral("picture"), picture}});
    auto *avatar = qobject_cast<QQuickItem *>(made);
    if (!avatar) {
        Debugger::error("[Assets] The drag picture could not be made:", component->errorString());
        delete made;
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(avatar, QQmlEngine::CppOwnership);
    avatar->setParent(owner);
    return avatar;
}
