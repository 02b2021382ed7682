/*
 * Builds the panel with Item records in place of Plant ones, and fills it from the journey's
 * objects if it still exists then.
 */
#include "ObjectsSidebar.h"

#include "data/SharedData.h"
#include "data/models/Item.h"

#include <QPointer>

ObjectsSidebar::ObjectsSidebar(QQuickItem *parent) : EditorSidebar(Item::staticMetaObject, parent) { }

void ObjectsSidebar::load()
{
    SharedData *state = journey();
    if (!state)
        return;
    QPointer<ObjectsSidebar> self(this);
    state->loadObjects([self, state] {
        if (self)
            self->fill(state->selectedObjects().records());
    });
}
