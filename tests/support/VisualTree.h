#pragma once

#include <QQuickItem>

// Finds an item by object name in the visual tree. Items made by repeaters
// hang there only, not among their screen's QObject children.
inline QQuickItem *findInVisualTree(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findInVisualTree(child, name))
            return found;
    }
    return nullptr;
}

// The opacity the item is drawn with, the fades of its ancestors (a popup's
// fade-in among them) included.
inline qreal shownOpacity(const QQuickItem *item)
{
    qreal opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}
