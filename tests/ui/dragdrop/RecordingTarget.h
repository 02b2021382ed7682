#pragma once

#include "DragLog.h"
#include "dragdrop/DragDropManager.h"
#include "dragdrop/DropTarget.h"

#include <QQuickItem>

#include <functional>

// A drop target that records its events; it may accept on enter and may run
// a reaction (such as ending the drag) inside its exit handler.
class RecordingTarget : public QQuickItem, public DropTarget
{
public:
    RecordingTarget(const QString &name, DragLog *log, QQuickItem *parent)
        : QQuickItem(parent), m_name(name), m_log(log)
    {
        setFlag(ItemHasContents);
    }
    bool accepts = true;
    std::function<void(const DragDropEvent &)> onExit;

    void dropTargetEvent(const DragDropEvent &event) override
    {
        m_log->lines << m_name + ":" + event.type;
        m_log->positions << event.localPosition();
        if (event.type == DragDropEvent::DRAG_ENTER && accepts)
            event.manager->acceptDrag(this);
        if (event.type == DragDropEvent::DRAG_EXIT && onExit)
            onExit(event);
    }

private:
    QString m_name;
    DragLog *m_log;
};
