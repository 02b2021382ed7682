/*
 * Runs a drag from start to completion by filtering the events of the source's window. beginDrag()
 * stores the state and installs the filter; pointer events then move the avatar and look up the
 * target below, which hears enter, move, exit or drop. Endings pass through completeDrag(), which
 * resets the state and then tells the source. Handlers run synchronously and may cancel or replace
 * the drag, so steps that go on after a handler compare m_dragSerial with the value they saved
 * before it.
 */
#include "DragDropManager.h"

#include "AppServices.h"

#include "DragSource.h"
#include "DropTarget.h"
#include "StageHitTest.h"
#include "debug/Debugger.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickWindow>

DragDropManager::DragDropManager(QObject *parent) : QObject(parent) { }

DragDropManager::~DragDropManager()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

DragDropManager *DragDropManager::create(QQmlEngine *engine, QJSEngine *)
{
    return AppServices::publish(AppServices::of(engine), &AppServices::dragDrop, "DragDropManager");
}

void DragDropManager::setPopupLayer(QQuickItem *layer)
{
    if (m_popupLayer == layer)
        return;
    m_popupLayer = layer;
    emit popupLayerChanged();
}

bool DragDropManager::startDrag(QQuickItem *source, const QEventPoint &touch, DragData *data, QQuickItem *avatar,
                                qreal avatarOffsetX, qreal avatarOffsetY)
{
    return beginDrag(source, touch.device(), touch.id(), touch.scenePosition(), data, avatar, avatarOffsetX,
                     avatarOffsetY);
}

bool DragDropManager::startDrag(QQuickItem *source, int touchPointId, const QPointF &scenePosition, DragData *data,
                                QQuickItem *avatar, qreal avatarOffsetX, qreal avatarOffsetY)
{
    return beginDrag(source, nullptr, touchPointId, scenePosition, data, avatar, avatarOffsetX, avatarOffsetY);
}

bool DragDropManager::beginDrag(QQuickItem *source, const QPointingDevice *device, int touchPointId,
                                const QPointF &scenePosition, DragData *data, QQuickItem *avatar, qreal avatarOffsetX,
                                qreal avatarOffsetY)
{
    // The old drag ends before the arguments are checked, so a start that fails still leaves the
    // manager idle.
    if (m_dragging)
        cancelDrag(false);
    if (!source)
        return fail(ErrorKind::Argument, ERROR_NO_SOURCE);
    if (!data)
        return fail(ErrorKind::Argument, ERROR_NO_DATA);
    if (!source->window())
        return fail(ErrorKind::Argument, ERROR_SOURCE_OFF_STAGE);

    // If drag 4 is replaced by drag 5 from inside a handler, m_dragging is true again, and the
    // serial alone shows the caller that its own drag is over.
    const quint64 serial = ++m_dragSerial;
    m_dragging = true;
    m_dragSource = source;
    m_dragData = data;
    m_device = device;
    setTouchPointID(touchPointId);
    m_avatar = avatar;
    m_avatarOffsetX = avatarOffsetX;
    m_avatarOffsetY = avatarOffsetY;
    m_window = source->window();
    // The source keeps the pointer: no list flick or edge swipe may take it mid-drag.
    m_sourceKeptTouch = source->keepTouchGrab();
    m_sourceKeptMouse = source->keepMouseGrab();
    source->setKeepTouchGrab(true);
    source->setKeepMouseGrab(true);

    if (m_avatar) {
        // Remembered so that cleanup() can give the avatar its own enabled state back.
        m_avatarOldTouchable = m_avatar->isEnabled();
        m_avatar->setEnabled(false);
        m_avatar->setParentItem(m_popupLayer ? m_popupLayer.data() : m_window->contentItem());
        placeAvatar(scenePosition);
    }
    m_window->installEventFilter(this);
    emit isDraggingChanged();

    sendToSource(source, data, DragDropEvent::DRAG_START, false);
    emit dragStarted(source);
    // A start handler may already have ended this drag or begun another; the pointer position
    // given here must not then pick a target for it. The call still returns true, because the drag
    // did start.
    if (m_dragging && m_dragSerial == serial)
        updateDropTarget(scenePosition);
    return true;
}

bool DragDropManager::acceptDrag(QQuickItem *target)
{
    // Null is refused by itself, since it would equal m_dropTarget while the pointer is over no
    // target.
    if (!target || target != m_dropTarget)
        return fail(ErrorKind::Argument, ERROR_ACCEPT);
    m_isAccepted = true;
    return true;
}

void DragDropManager::cancelDrag(bool disposeTarget)
{
    if (!m_dragging)
        return;
    // With no target left, completeDrag() has nobody to send the exit to.
    if (disposeTarget)
        m_dropTarget = nullptr;
    completeDrag(false);
}

bool DragDropManager::completeDrag(bool isDropped)
{
    if (!m_dragging)
        return fail(ErrorKind::IllegalOperation, ERROR_NOT_ACTIVE);
    const quint64 serial = m_dragSerial;
    // Forgotten before it hears the exit, so that a cancel from its handler cannot exit it twice.
    if (QQuickItem *target = m_dropTarget) {
        m_dropTarget = nullptr;
        sendToTarget(target, DragDropEvent::DRAG_EXIT);
    }
    // The exit handler ended this drag itself, so its source has already heard the completion;
    // going on would report it twice or end the drag that replaced it.
    if (!m_dragging || m_dragSerial != serial)
        return true;

    // Copied because cleanup() clears the members. It runs before the source is told, so a
    // completion handler finds the manager idle and can start the next drag. The copies are weak
    // too, and read null if a listener destroys the object during cleanup.
    QPointer<QQuickItem> source = m_dragSource;
    QPointer<DragData> data = m_dragData;
    cleanup();
    sendToSource(source, data, DragDropEvent::DRAG_COMPLETE, isDropped);
    emit dragCompleted(source, isDropped);
    return true;
}

void DragDropManager::cleanup()
{
    if (m_avatar) {
        QQuickItem *layer = m_popupLayer ? m_popupLayer.data() : (m_window ? m_window->contentItem() : nullptr);
        // An avatar that a handler has moved to another parent stays there; one still on the layer
        // is taken off it.
        if (layer && m_avatar->parentItem() == layer)
            m_avatar->setParentItem(nullptr);
        m_avatar->setEnabled(m_avatarOldTouchable);
    }
    m_avatar = nullptr;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = nullptr;
    m_dropTarget = nullptr;
    m_isAccepted = false;
    m_device = nullptr;
    if (m_dragSource) {
        m_dragSource->setKeepTouchGrab(m_sourceKeptTouch);
        m_dragSource->setKeepMouseGrab(m_sourceKeptMouse);
    }
    m_dragSource = nullptr;
    m_dragData = nullptr;
    m_dragging = false;
    setTouchPointID(-1);
    // Sent after the state is reset, so listeners read no source, no data and isDragging false.
    emit isDraggingChanged();
}

DropTarget *DragDropManager::targetRole(QQuickItem *item)
{
    return dynamic_cast<DropTarget *>(item);
}

void DragDropManager::updateDropTarget(const QPointF &scenePosition)
{
    QQuickItem *found = StageHitTest::itemAt(m_window, scenePosition);
    // The topmost item is often a plain child, such as a picture inside a target, so the walk goes
    // up until an ancestor has the role or the root is passed.
    while (found && !targetRole(found))
        found = found->parentItem();
    const QPointF local = found ? found->mapFromScene(scenePosition) : QPointF();

    if (found != m_dropTarget) {
        const quint64 serial = m_dragSerial;
        if (QQuickItem *previous = m_dropTarget) {
            // Forgotten before it hears the exit, so that a cancel from its handler does not send
            // a second one.
            m_dropTarget = nullptr;
            sendToTarget(previous, DragDropEvent::DRAG_EXIT);
            if (!m_dragging || m_dragSerial != serial)
                return;
        }
        m_dropTarget = found;
        // Acceptance belongs to one target: the next has to call acceptDrag() for itself, even if
        // the previous one had accepted.
        m_isAccepted = false;
        if (found) {
            m_dropTargetLocalX = local.x();
            m_dropTargetLocalY = local.y();
            sendToTarget(found, DragDropEvent::DRAG_ENTER);
        }
        // The enter event already carries the position, so no move follows it for the same pointer
        // step.
        return;
    }
    if (m_dropTarget) {
        m_dropTargetLocalX = local.x();
        m_dropTargetLocalY = local.y();
        sendToTarget(m_dropTarget, DragDropEvent::DRAG_MOVE);
    }
}

bool DragDropManager::handleKeyDown(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape && event->key() != Qt::Key_Back)
        return false;
    // Accepting the key and returning true keeps it from the window, so Back ends the drag without
    // also acting on the screen behind it.
    event->accept();
    cancelDrag(false);
    return true;
}

void DragDropManager::handleStageTouch(QEvent *event)
{
    auto *pointerEvent = static_cast<QPointerEvent *>(event);
    // Point ids are unique per device at most, so a known device is checked first. A drag started
    // by id alone has no device and takes a matching point from any.
    if (m_device && pointerEvent->pointingDevice() != m_device)
        return;
    // A cancelled touch sequence has no release to wait for, so the drag ends without looking up
    // its point.
    if (event->type() == QEvent::TouchCancel) {
        abandonDrag();
        return;
    }
    const QEventPoint *point = pointerEvent->pointById(m_touchPointID);
    // The event is about other fingers, which do not steer this drag.
    if (!point)
        return;
    const QPointF scenePosition = point->scenePosition();
    switch (point->state()) {
    case QEventPoint::Updated:
        placeAvatar(scenePosition);
        // Off the window (a mouse held down beyond its edge) only the avatar follows.
        if (isInsideWindow(scenePosition))
            updateDropTarget(scenePosition);
        break;
    case QEventPoint::Released: {
        setTouchPointID(-1);
        if (!isInsideWindow(scenePosition)) {
            abandonDrag();
            break;
        }
        const quint64 serial = m_dragSerial;
        bool dropped = false;
        if (m_dropTarget && m_isAccepted) {
            // The position sent is the one stored by the last target update, as the release itself
            // does not look for a target again.
            sendToTarget(m_dropTarget, DragDropEvent::DRAG_DROP, true);
            dropped = true;
        }
        // The drop handler may have ended the drag, and completing it here would then raise the
        // not-active error or end a newer drag.
        if (!m_dragging || m_dragSerial != serial)
            break;
        // Cleared so that a target which has just taken the drop does not also hear an exit from
        // completeDrag().
        m_dropTarget = nullptr;
        completeDrag(dropped);
        break;
    }
    default:
        break;
    }
}

void DragDropManager::abandonDrag()
{
    setTouchPointID(-1);
    // The target is forgotten without an exit event; the source still hears the completion, as not
    // dropped.
    cancelDrag(true);
}

bool DragDropManager::eventFilter(QObject *watched, QEvent *event)
{
    // Returning false lets the event go on to the window. The pointer cases below do the same: the
    // manager watches the pointer but does not consume its events.
    if (watched != m_window || !m_dragging)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return handleKeyDown(static_cast<QKeyEvent *>(event));
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        handleStageTouch(event);
        return false;
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        // Mouse events made from touches repeat what the touch already said.
        if (static_cast<QMouseEvent *>(event)->source() == Qt::MouseEventNotSynthesized)
            handleStageTouch(event);
        return false;
    default:
        return false;
    }
}

// Records the error before announcing it, so a listener can read lastError(). The result is false
// every time, which lets callers report and return in one statement.
bool DragDropManager::fail(ErrorKind kind, const QString &message)
{
    m_lastErrorKind = kind;
    m_lastError = message;
    Debugger::error(lcDragDrop(), "[DragDrop]", message);
    emit errorRaised(kind, message);
    return false;
}

void DragDropManager::setTouchPointID(int id)
{
    if (m_touchPointID == id)
        return;
    m_touchPointID = id;
    emit touchPointIDChanged();
}

void DragDropManager::placeAvatar(const QPointF &scenePosition)
{
    if (!m_avatar || !m_avatar->parentItem())
        return;
    // The offsets are added in the parent's coordinates, after mapping: a pointer that maps to
    // (100, 50) with offsets (-20, -30) puts the avatar at (80, 20).
    const QPointF at = m_avatar->parentItem()->mapFromScene(scenePosition);
    m_avatar->setPosition(at + QPointF(m_avatarOffsetX, m_avatarOffsetY));
}

bool DragDropManager::isInsideWindow(const QPointF &scenePosition) const
{
    // Scene coordinates start at the window's top left corner. The edges count as inside: in a
    // window of 800 by 600, (800, 600) is in and (801, 600) is out. Without a window the answer is
    // false.
    return m_window && QRectF(QPointF(0, 0), QSizeF(m_window->size())).contains(scenePosition);
}

void DragDropManager::sendToTarget(QQuickItem *target, const QString &type, bool dropped)
{
    DropTarget *role = targetRole(target);
    if (!role)
        return;
    // Reads the stored local position, so callers update m_dropTargetLocalX and m_dropTargetLocalY
    // before an enter or a move.
    DragDropEvent event {type, m_dragData, dropped, true, m_dropTargetLocalX, m_dropTargetLocalY, this};
    role->dropTargetEvent(event);
}

void DragDropManager::sendToSource(QQuickItem *source, DragData *data, const QString &type, bool dropped)
{
    auto *role = dynamic_cast<DragSource *>(source);
    if (!role)
        return;
    // Data comes as an argument because the completion is sent after cleanup() has cleared
    // m_dragData.
    DragDropEvent event {type, data, dropped, false, 0, 0, this};
    role->dragSourceEvent(event);
}
