#pragma once

#include "DropPerspective.h"
#include "LightMatcher.h"
#include "PlantDropItem.h"
#include "TapCounter.h"
#include "dragdrop/DropTarget.h"

#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class AppServices;
class QQuickWindow;
class SharedData;

// The editor's photo layer and the drop target of the side lists' drags: the
// photo at the bottom, the placed items above it back to front. It keeps the
// one active item, moves it under one finger with the grab point kept, scales
// its picture with two fingers (steps that would leave 0.5..1.8 are dropped),
// raises double taps, tints the placed items, keeps their stacking order and
// writes them into the journey state after every change. The mouse stands in
// for one finger, its wheel for the pinch. QML knows it as PlantDropArea, a
// name Qt Quick's own DropArea cannot shadow or be shadowed by.
class DropArea : public QQuickItem, public DropTarget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PlantDropArea)
    Q_PROPERTY(QQuickItem *photo READ photo WRITE setPhoto NOTIFY photoChanged)
    Q_PROPERTY(QQmlComponent *itemSkin READ itemSkin WRITE setItemSkin NOTIFY itemSkinChanged)
    // Stands a newly dropped item at its real height; none keeps the picture's size.
    Q_PROPERTY(DropPerspective *perspective READ perspective WRITE setPerspective NOTIFY perspectiveChanged)
    Q_PROPERTY(PlantDropItem *activePlant READ activePlant NOTIFY activePlantChanged)
    Q_PROPERTY(bool pinching READ isPinching NOTIFY pinchingChanged)
    Q_PROPERTY(bool gestureInProgress READ isGestureInProgress NOTIFY gestureInProgressChanged)
    Q_PROPERTY(int placedCount READ placedCount NOTIFY placedCountChanged)
    // The screen's controls over the photo: the active item's confirm and
    // cancel pair and its pinch hints keep off them while they are shown.
    Q_PROPERTY(QQmlListProperty<QQuickItem> keepClear READ keepClearList NOTIFY keepClearChanged)

public:
    static inline const QString EVENT_DOUBLE_TAP = QStringLiteral("event.double.tap");
    // The drag-data format under which a dragged item travels.
    static inline const QString DRAG_FORMAT = QStringLiteral("dragPlan");
    static constexpr double MIN_SCALE = 0.5;
    static constexpr double MAX_SCALE = 1.8;
    // One notch of the mouse wheel scales by this much.
    static constexpr double WHEEL_STEP = 1.05;
    // One arrow key press moves the active item this far, in points.
    static constexpr double KEY_STEP = 10;

    explicit DropArea(QQuickItem *parent = nullptr);
    ~DropArea() override;

    QQuickItem *photo() const { return m_photo; }
    void setPhoto(QQuickItem *photo);
    // The look each placed item is given; its root has a required "item".
    QQmlComponent *itemSkin() const { return m_itemSkin; }
    DropPerspective *perspective() const { return m_perspective; }
    void setPerspective(DropPerspective *perspective);
    void setItemSkin(QQmlComponent *skin);
    QQmlListProperty<QQuickItem> keepClearList();
    void addKeepClear(QQuickItem *item);
    void clearKeepClear();
    // Where the shown keep-clear controls lie, touch areas included, in the area's coordinates.
    QList<QRectF> keepClearRects() const;

    PlantDropItem *activePlant() const { return m_activePlant; }
    // Ends the editing of the active item without confirming it (the editor
    // screen's clean-up); it keeps its place.
    Q_INVOKABLE void clearActivePlant();
    bool isPinching() const { return m_pinching; }
    // A finger or the mouse holds the active item, or a pinch is under way.
    // Meanwhile the area keeps its touch and mouse grabs, so that no edge
    // swipe or flick takes them; a screen may also hold its gesture guard.
    bool isGestureInProgress() const { return m_pinching || m_moving; }

    // Puts the item on top of the photo, tinted with the journey's brightness;
    // an active one becomes the active item. analytics sends the "Add Plant"
    // or "Add Object" event.
    Q_INVOKABLE void placeItem(PlantDropItem *item, bool active = false, bool wasDragged = false,
                               bool analytics = false);
    // Rewrites the journey's placed-item records from the items, back to front.
    Q_INVOKABLE void saveItems();
    // Stores the brightness in the journey and tints every placed item; never the photo.
    Q_INVOKABLE void adjustBrightness(double value);
    // Drops the journey's records of the placed items; with resetCounter their
    // plants leave the journey's plant count (the editor's back button).
    Q_INVOKABLE void removeAllItems(bool resetCounter);

    // The undo and redo of editor steps put the placed items back as they were:
    // in this order back to front, the one being edited (none clears it) and
    // where confirming it returns it to.
    void restack(const QList<PlantDropItem *> &backToFront);
    void restoreActive(PlantDropItem *item, int returnIndex);
    int activeReturnIndex() const { return m_prevIndex; }
    // Takes an item off the photo without the removal's analytics or signal.
    void takeAway(PlantDropItem *item);
    // Offset of a duplicate from its original, in design units.
    static constexpr double DUPLICATE_OFFSET = 40;

    QList<PlantDropItem *> placedItems() const;
    // Waits for the light of the last drop to be matched.
    void waitForLightMatch() { m_light.waitForFinished(); }
    // The journey state of the area's engine; null without services.
    SharedData *journey() const;
    int placedCount() const { return static_cast<int>(placedItems().size()); }

    void dropTargetEvent(const DragDropEvent &event) override;

    // A key on a desktop while an item is being edited: the arrows move it a
    // step, + and - scale it as a wheel notch does, Delete removes it and
    // Enter confirms it. True when the key was used.
    bool handleEditingKey(const QKeyEvent &event);

signals:
    void photoChanged();
    void itemSkinChanged();
    void perspectiveChanged();
    void keepClearChanged();
    void activePlantChanged();
    void pinchingChanged();
    void gestureInProgressChanged();
    void placedCountChanged();
    void doubleTapped();
    // A dragged item was placed (dropped, or let go where the finger left the
    // photo); it is the active item.
    void itemPlaced(PlantDropItem *item);
    void itemActivated(PlantDropItem *item);
    void itemConfirmed(PlantDropItem *item);
    // A copy of the active item was placed beside it; the copy is the active item.
    void itemDuplicated(PlantDropItem *copy);
    void itemMirrored(PlantDropItem *item);
    // The item is off the photo and deleted once control returns to the event loop.
    void itemRemoved(PlantDropItem *item);

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void touchEvent(QTouchEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    struct Contact;

    AppServices *services() const;
    // "<journey> My Space", "Click" and the label; nothing without services.
    void sendClick(const QString &label) const;
    void watchWindow(QQuickWindow *window);
    void handleContacts(const QList<Contact> &contacts, bool fromMouse);
    void handleItemTouches(const QList<Contact> &contacts);
    void handleStageTouches(const QList<Contact> &contacts, bool fromMouse);
    // The placed item that a hit belongs to, if any.
    PlantDropItem *owningItem(QQuickItem *hit) const;
    // Whether the hit is on one of the item's buttons, which take their touches themselves.
    static bool isOnControl(QQuickItem *hit, const PlantDropItem *item);
    // On the active item's picture, or anywhere in its frame over the photo.
    bool isOnActivePlant(const QPointF &scenePosition) const;
    bool isInActiveFrame(const QPointF &scenePosition) const;
    void scaleActivePlant(qreal ratio);
    static PlantDropItem *draggedItem(const DragDropEvent &event);
    void placeDragged(PlantDropItem *item, const QPointF &at);
    // The journey's brightness with the item's own match to the photo.
    double shownBrightness(const PlantDropItem *item) const;
    void applyMatchedLight(PlantDropItem *item, double brightness);
    void activateItem(PlantDropItem *item);
    void confirmItem(PlantDropItem *item);
    void removeItem(PlantDropItem *item);
    void duplicateItem(PlantDropItem *item);
    void mirrorItem(PlantDropItem *item);
    void ensureSkin(PlantDropItem *item);
    // Puts the active item's controls where they stay on the stage and off the screen's controls.
    void placeActiveControls();
    int indexOf(QQuickItem *item) const;
    void moveToIndex(QQuickItem *item, int index);
    void setActivePlant(PlantDropItem *item);
    void setPinching(bool pinching);
    void setMoving(bool moving);
    // Whether a finger or the mouse holds the active item, and what the area keeps.
    void updateHeldPointers();

    QPointer<QQuickItem> m_photo;
    QPointer<QQmlComponent> m_itemSkin;
    QPointer<DropPerspective> m_perspective;
    LightMatcher m_light;
    QList<QPointer<QQuickItem>> m_keepClear;
    QPointer<PlantDropItem> m_activePlant;
    bool m_pinching = false;
    bool m_moving = false;
    bool m_acceptedDrag = false;
    int m_maxIndex = 1;
    int m_prevIndex = 1;
    QPointF m_grabPoint;
    bool m_hasGrabPoint = false;
    TapCounter m_taps;
    QPointer<QQuickWindow> m_window;
    // What each touch (and the mouse) began on, for touches that began on the area.
    QHash<int, QPointer<QQuickItem>> m_touchTargets;
    QPointF m_lastMousePosition;
};
