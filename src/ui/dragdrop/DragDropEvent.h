#pragma once

#include <QPointF>
#include <QString>

class DragData;
class DragDropManager;

// One step of a drag as its source or a drop target sees it. The local
// position is the finger in the receiving target's coordinates; starts and
// completions carry none.
struct DragDropEvent
{
    static inline const QString DRAG_START = QStringLiteral("dragStart");
    static inline const QString DRAG_ENTER = QStringLiteral("dragEnter");
    static inline const QString DRAG_MOVE = QStringLiteral("dragMove");
    static inline const QString DRAG_EXIT = QStringLiteral("dragExit");
    static inline const QString DRAG_DROP = QStringLiteral("dragDrop");
    static inline const QString DRAG_COMPLETE = QStringLiteral("dragComplete");

    QString type;
    DragData *data = nullptr;
    bool isDropped = false;
    bool hasLocalPosition = false;
    qreal localX = 0;
    qreal localY = 0;
    // The manager running the drag, so that a target can accept or cancel it.
    DragDropManager *manager = nullptr;

    QPointF localPosition() const { return {localX, localY}; }
};
