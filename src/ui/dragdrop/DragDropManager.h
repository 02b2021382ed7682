#pragma once

#include "DragData.h"
#include "DragDropEvent.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

class DropTarget;
class QEventPoint;
class QJSEngine;
class QKeyEvent;
class QPointingDevice;
class QQmlEngine;
class QQuickWindow;

// Runs the one drag that can be under way: a pointer carries drag data from a
// source towards a drop target, optionally with an avatar that follows it on
// the popup layer. Targets are found under the pointer by walking up from the
// topmost item there to the first that plays the DropTarget role; the avatar
// is never found. Other pointers never affect the drag. Escape and Back cancel.
//
// The app makes one and hands it to its engine with the other services (the
// QML singleton is that one); tests make their own. Each instance runs at
// most one drag at a time.
class DragDropManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isDragging READ isDragging NOTIFY isDraggingChanged)
    Q_PROPERTY(DragData *dragData READ dragData NOTIFY isDraggingChanged)
    Q_PROPERTY(QQuickItem *dragSource READ dragSource NOTIFY isDraggingChanged)
    Q_PROPERTY(int touchPointID READ touchPointID NOTIFY touchPointIDChanged)
    Q_PROPERTY(QQuickItem *popupLayer READ popupLayer WRITE setPopupLayer NOTIFY popupLayerChanged)

public:
    enum class ErrorKind { None, Argument, IllegalOperation };
    Q_ENUM(ErrorKind)

    static inline const QString ERROR_NO_SOURCE = QStringLiteral("Drag source cannot be null.");
    static inline const QString ERROR_NO_DATA = QStringLiteral("Drag data cannot be null.");
    static inline const QString ERROR_SOURCE_OFF_STAGE =
            QStringLiteral("Drag source must be on the stage while it drags.");
    static inline const QString ERROR_ACCEPT = QStringLiteral(
            "Drop target cannot accept a drag at this time. Acceptance may only happen after the "
            "DragDropEvent.DRAG_ENTER event is dispatched and before the DragDropEvent.DRAG_EXIT event is "
            "dispatched.");
    static inline const QString ERROR_NOT_ACTIVE =
            QStringLiteral("Drag cannot be completed because none is currently active.");

    explicit DragDropManager(QObject *parent = nullptr);
    ~DragDropManager() override;

    // The engine's own manager, handed over with its services.
    static DragDropManager *create(QQmlEngine *engine, QJSEngine *);

    // Starts a drag that follows `touch` (a touch point or the mouse) from the
    // source, which must be on the stage. A drag already under way is
    // cancelled first. The avatar is placed at the pointer plus the offsets,
    // in the popup layer's coordinates; the manager never deletes it.
    // False, with lastError(), when the source or the data is missing.
    bool startDrag(QQuickItem *source, const QEventPoint &touch, DragData *data, QQuickItem *avatar = nullptr,
                   qreal avatarOffsetX = 0, qreal avatarOffsetY = 0);
    // The same for callers that know the pointer's id and scene position only
    // (QML handlers): any device's point with that id drives the drag.
    Q_INVOKABLE bool startDrag(QQuickItem *source, int touchPointId, const QPointF &scenePosition, DragData *data,
                               QQuickItem *avatar = nullptr, qreal avatarOffsetX = 0, qreal avatarOffsetY = 0);
    // Called by the current target, normally while it handles "dragEnter".
    Q_INVOKABLE bool acceptDrag(QQuickItem *target);
    // Ends the drag as not dropped. disposeTarget forgets the current target
    // first, so that it hears no "dragExit" (a target may end the drag from
    // inside its own exit handler this way). Nothing happens while idle.
    Q_INVOKABLE void cancelDrag(bool disposeTarget = false);

    bool isDragging() const { return m_dragging; }
    DragData *dragData() const { return m_dragData; }
    QQuickItem *dragSource() const { return m_dragSource; }
    int touchPointID() const { return m_touchPointID; }
    QQuickItem *dropTarget() const { return m_dropTarget; }
    bool isAccepted() const { return m_isAccepted; }
    QQuickItem *avatar() const { return m_avatar; }

    // Where avatars go; the window's content item when none is set.
    QQuickItem *popupLayer() const { return m_popupLayer; }
    void setPopupLayer(QQuickItem *layer);

    ErrorKind lastErrorKind() const { return m_lastErrorKind; }
    QString lastError() const { return m_lastError; }

signals:
    void isDraggingChanged();
    void touchPointIDChanged();
    void popupLayerChanged();
    // For observers (gesture guards, sources without the DragSource role).
    void dragStarted(QQuickItem *source);
    void dragCompleted(QQuickItem *source, bool dropped);
    void errorRaised(DragDropManager::ErrorKind kind, const QString &message);

protected:
    // False, with the illegal-operation error, when no drag is under way.
    virtual bool completeDrag(bool isDropped);
    virtual void cleanup();
    virtual void updateDropTarget(const QPointF &scenePosition);
    // True when the key was Escape or Back: the drag is cancelled and the key taken.
    virtual bool handleKeyDown(QKeyEvent *event);
    // A pointer event of the stage; only the driving point counts.
    virtual void handleStageTouch(QEvent *event);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool beginDrag(QQuickItem *source, const QPointingDevice *device, int touchPointId, const QPointF &scenePosition,
                   DragData *data, QQuickItem *avatar, qreal avatarOffsetX, qreal avatarOffsetY);
    bool fail(ErrorKind kind, const QString &message);
    void setTouchPointID(int id);
    void placeAvatar(const QPointF &scenePosition);
    bool isInsideWindow(const QPointF &scenePosition) const;
    // Ends the drag because its pointer went away or ended off the window: nothing is dropped.
    void abandonDrag();
    void sendToTarget(QQuickItem *target, const QString &type, bool dropped = false);
    void sendToSource(QQuickItem *source, DragData *data, const QString &type, bool dropped);
    static DropTarget *targetRole(QQuickItem *item);

    bool m_dragging = false;
    int m_touchPointID = -1;
    const QPointingDevice *m_device = nullptr;
    QPointer<QQuickItem> m_dragSource;
    QPointer<DragData> m_dragData;
    QPointer<QQuickItem> m_dropTarget;
    bool m_isAccepted = false;
    QPointer<QQuickItem> m_avatar;
    qreal m_avatarOffsetX = 0;
    qreal m_avatarOffsetY = 0;
    qreal m_dropTargetLocalX = 0;
    qreal m_dropTargetLocalY = 0;
    bool m_avatarOldTouchable = true;
    bool m_sourceKeptTouch = false;
    bool m_sourceKeptMouse = false;
    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_popupLayer;
    // Counts drags, so that a step can tell when a handler ended (or replaced) its drag.
    quint64 m_dragSerial = 0;

    ErrorKind m_lastErrorKind = ErrorKind::None;
    QString m_lastError;
};
