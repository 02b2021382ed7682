#pragma once

#include <QQuickItem>

// The nearest item of type T up the visual parent chain from `item` (itself
// included), or none: how a row reaches the list and the overlay that hold it.
template<typename T> T *enclosingItem(QQuickItem *item)
{
    for (QQuickItem *at = item; at; at = at->parentItem()) {
        if (auto *found = qobject_cast<T *>(at))
            return found;
    }
    return nullptr;
}
