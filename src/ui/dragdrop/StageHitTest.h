#pragma once

#include <QPointF>

class QQuickItem;
class QQuickWindow;

// The topmost object of the window that the finger is over: visible, enabled,
// drawing something at the point. Containers that draw nothing themselves
// (layouts, input areas) let the point through to what lies below them.
class StageHitTest
{
public:
    static QQuickItem *itemAt(QQuickWindow *window, const QPointF &scenePosition);
    static QQuickItem *itemAt(QQuickItem *root, const QPointF &scenePosition);
    // Whether item is within (or is) ancestor.
    static bool isWithin(const QQuickItem *item, const QQuickItem *ancestor);
};
