#pragma once

#include "DragDropEvent.h"

// The role of an item that drags can be dropped on. The manager finds it by
// walking up the parents of whatever is under the finger, so an item takes the
// role simply by deriving from this.
class DropTarget
{
public:
    virtual ~DropTarget() = default;
    // "dragEnter", "dragMove", "dragExit" and "dragDrop".
    virtual void dropTargetEvent(const DragDropEvent &event) = 0;
};
