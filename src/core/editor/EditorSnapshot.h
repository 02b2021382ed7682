#pragma once

#include "data/models/ContentRecord.h"

#include <QList>
#include <QSharedPointer>

// One placed item as the editor had it at one moment. The key names the item
// across undo and redo, so that a step given back finds the same item again.
struct EditorItemState
{
    quint64 key = 0;
    QSharedPointer<ContentRecord> plant;
    qreal x = 0;
    qreal y = 0;
    qreal scale = 1;
    bool mirrored = false;

    bool operator==(const EditorItemState &other) const
    {
        return key == other.key && plant == other.plant && x == other.x && y == other.y && scale == other.scale &&
               mirrored == other.mirrored;
    }
    bool operator!=(const EditorItemState &other) const { return !(*this == other); }
};

// What an editor step changes: the placed items back to front, which one is
// being edited (and where confirming it puts it back), the brightness and
// the journey's plant count.
struct EditorSnapshot
{
    QList<EditorItemState> items;
    quint64 activeKey = 0;
    int activeReturnIndex = 0;
    double brightness = 0;
    double totalPlantsCount = 0;

    bool operator==(const EditorSnapshot &other) const
    {
        return items == other.items && activeKey == other.activeKey && activeReturnIndex == other.activeReturnIndex &&
               brightness == other.brightness && totalPlantsCount == other.totalPlantsCount;
    }
    bool operator!=(const EditorSnapshot &other) const { return !(*this == other); }
};
