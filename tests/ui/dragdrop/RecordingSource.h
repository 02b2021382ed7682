/*
 * Gives the tests a place to start drags from. A touch begin or a left press leads to start(),
 * which asks the DragDropManager for a drag carrying data and avatar, and the events the manager
 * sends back go into the shared DragLog.
 */
#pragma once

#include "DragLog.h"
#include "dragdrop/DragData.h"
#include "dragdrop/DragDropManager.h"
#include "dragdrop/DragSource.h"

#include <QQuickItem>
#include <QtGui/qevent.h>

// A drag source that starts a drag from the press it receives, by touch or mouse.
class RecordingSource : public QQuickItem, public DragSource
{
public:
    RecordingSource(const QString &name, DragLog *log, DragDropManager *manager, QQuickItem *parent)
        : QQuickItem(parent), m_name(name), m_log(log), m_manager(manager)
    {
        setFlag(ItemHasContents);
        setAcceptTouchEvents(true);
        setAcceptedMouseButtons(Qt::LeftButton);
    }
    // start() passes the address of this member, so a test fills it before the press.
    DragData data;
    QQuickItem *avatar = nullptr;
    QPointF avatarOffset;

    void dragSourceEvent(const DragDropEvent &event) override
    {
        QString line = m_name + ":" + event.type;
        if (event.type == DragDropEvent::DRAG_COMPLETE && event.isDropped)
            line += " dropped";
        m_log->lines << line;
    }

protected:
    void touchEvent(QTouchEvent *event) override
    {
        if (event->type() == QEvent::TouchBegin)
            start(event->point(0));
        // Accepting the begin makes this item the grabber, so the later moves and the release of
        // the same finger are delivered here too.
        event->accept();
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        start(event->point(0));
        event->accept();
    }

private:
    void start(const QEventPoint &point)
    {
        // Qt Quick may hand a finger that joins others over more than once.
        if (m_manager->dragSource() == this && m_manager->touchPointID() == point.id())
            return;
        m_manager->startDrag(this, point, &data, avatar, avatarOffset.x(), avatarOffset.y());
    }

    QString m_name;
    DragLog *m_log;
    DragDropManager *m_manager;
};
