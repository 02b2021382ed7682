#pragma once

#include "DragDropEvent.h"

// The role of an item that starts drags and wants to hear how they went.
// Sources without it still drag; they can follow the manager's signals.
class DragSource
{
public:
    virtual ~DragSource() = default;
    // "dragStart", then exactly one "dragComplete".
    virtual void dragSourceEvent(const DragDropEvent &event) = 0;
};
