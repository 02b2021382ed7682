/*
 * Searches the item tree depth first for the item at a scene point, trying children before their
 * parent and the last painted sibling first.
 */
#include "StageHitTest.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

QQuickItem *StageHitTest::itemAt(QQuickWindow *window, const QPointF &scenePosition)
{
    return window ? itemAt(window->contentItem(), scenePosition) : nullptr;
}

QQuickItem *StageHitTest::itemAt(QQuickItem *root, const QPointF &scenePosition)
{
    // This rules out the whole subtree, which is how a disabled drag avatar stays unseen.
    if (!root || !root->isVisible() || !root->isEnabled())
        return nullptr;
    const QPointF local = root->mapFromScene(scenePosition);
    // Without clipping the children are still searched, since they may paint outside their
    // parent's box.
    if (root->clip() && !root->contains(local))
        return nullptr;
    // Paint order: by z, then by insertion; the last painted is on top.
    QList<QQuickItem *> children = root->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (QQuickItem *found = itemAt(*it, scenePosition))
            return found;
    }
    if (root->flags().testFlag(QQuickItem::ItemHasContents) && root->contains(local))
        return root;
    return nullptr;
}

bool StageHitTest::isWithin(const QQuickItem *item, const QQuickItem *ancestor)
{
    return item && ancestor && (item == ancestor || ancestor->isAncestorOf(item));
}
