#include "ObjectsSidebar.h"

#include "data/SharedData.h"
#include "data/models/Item.h"

#include <QPointer>

ObjectsSidebar::ObjectsSidebar(QQuickItem *parent) : EditorSidebar(Item::staticMetaObject, parent) {}

void ObjectsSidebar::load()
{
    QPointer<ObjectsSidebar> self(this);
    journey()->loadObjects([self] {
        if (self)
            self->fill(journey()->selectedObjects().records());
    });
}
