/*
 * Runs the editor's photo layer: items are dropped, tapped, moved, pinched, stacked and written to
 * the journey state here. Input is read by an event filter on the window, which turns touches and
 * mouse events into contacts; handleContacts() remembers what each one began on, then serves the
 * item under the finger before the area as a whole. Drops come in through dropTargetEvent() and
 * end in placeDragged() and placeItem(), which wires the item's signals to the handlers here. Both
 * paths share m_activePlant, the one item being edited, and the child order, where index 0 is the
 * photo's. Moves and scalings reposition the active item's controls and then save all items.
 */
#include "DropArea.h"

#include "AppServices.h"
#include "Assets.h"
#include "ListItemsController.h"
#include "Theme.h"
#include "controllers/Analytics.h"
#include "data/SharedData.h"
#include "data/models/ListItem.h"
#include "debug/Debugger.h"
#include "dragdrop/DragData.h"
#include "dragdrop/DragDropManager.h"
#include "dragdrop/StageHitTest.h"
#include "sliders/BrightnessRule.h"

#include <QLineF>
#include <QQuickWindow>
#include <QtGui/qevent.h>

#include <algorithm>
#include <cmath>

// One finger (or the mouse) in one input event, in scene coordinates.
struct DropArea::Contact
{
    int id = 0;
    QEventPoint::State state = QEventPoint::Stationary;
    QPointF scene;
    // Where the same point was in the previous event; the pinch ratio is worked out from this and
    // scene.
    QPointF lastScene;
    quint64 timestamp = 0;
};

namespace {
// The mouse as one more finger; touch ids are never negative.
constexpr int MousePointId = -1000;
} // namespace

DropArea::DropArea(QQuickItem *parent) : QQuickItem(parent)
{
    // The matched light comes back through a signal, by which time the item may be gone or the
    // brightness set by hand, so applyMatchedLight() checks both again.
    connect(&m_light, &LightMatcher::matched, this, &DropArea::applyMatchedLight);
    // Without these two, Qt Quick would not deliver touches or left presses to the area, and they
    // would fall through to whatever lies below it.
    setAcceptTouchEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

DropArea::~DropArea()
{
    // m_window is a QPointer, so a window that was destroyed first reads as null here and is not
    // touched.
    watchWindow(nullptr);
}

AppServices *DropArea::services() const
{
    return AppServices::of(this);
}

SharedData *DropArea::journey() const
{
    const AppServices *all = services();
    return all ? all->journey() : nullptr;
}

void DropArea::sendClick(const QString &label) const
{
    const AppServices *all = services();
    if (!all || !all->analytics() || !all->journey())
        return;
    all->analytics()->event(all->journey()->selectedJourney() + QStringLiteral(" My Space"), QStringLiteral("Click"),
                            label);
}

void DropArea::setPhoto(QQuickItem *photo)
{
    if (m_photo == photo)
        return;
    m_photo = photo;
    // The photo goes to the bottom only if it is already a child. One that is set first and
    // parented later is put there by componentComplete().
    if (m_photo && m_photo->parentItem() == this)
        moveToIndex(m_photo, 0);
    emit photoChanged();
}

void DropArea::setItemSkin(QQmlComponent *skin)
{
    if (m_itemSkin == skin)
        return;
    // Only items placed from now on get the new skin; ensureSkin() leaves an item that already has
    // one as it is.
    m_itemSkin = skin;
    emit itemSkinChanged();
}

QQmlListProperty<QQuickItem> DropArea::keepClearList()
{
    using List = QQmlListProperty<QQuickItem>;
    // The callbacks capture nothing, as QQmlListProperty takes plain function pointers; each
    // reaches the area through list->object. An index out of range, or an item since destroyed,
    // reads as null.
    return List(
            this, nullptr,
            [](List *list, QQuickItem *item) { static_cast<DropArea *>(list->object)->addKeepClear(item); },
            [](List *list) { return static_cast<DropArea *>(list->object)->m_keepClear.size(); },
            [](List *list, qsizetype i) { return static_cast<DropArea *>(list->object)->m_keepClear.value(i).data(); },
            [](List *list) { static_cast<DropArea *>(list->object)->clearKeepClear(); });
}

void DropArea::addKeepClear(QQuickItem *item)
{
    // A null entry is kept in the list so that its size and indexes match what was added;
    // keepClearRects() skips it.
    m_keepClear << item;
    if (item) {
        // The buttons slide away and back, and the slider fades in after the first plant.
        for (auto changed : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                             &QQuickItem::heightChanged, &QQuickItem::visibleChanged})
            connect(item, changed, this, &DropArea::placeActiveControls);
        connect(item, &QQuickItem::childrenRectChanged, this, &DropArea::placeActiveControls);
    }
    emit keepClearChanged();
    placeActiveControls();
}

void DropArea::clearKeepClear()
{
    // Cuts every connection from the item to this area, which undoes all that addKeepClear() made
    // without keeping handles to them.
    for (const QPointer<QQuickItem> &item : std::as_const(m_keepClear)) {
        if (item)
            disconnect(item, nullptr, this, nullptr);
    }
    m_keepClear.clear();
    emit keepClearChanged();
}

QList<QRectF> DropArea::keepClearRects() const
{
    QList<QRectF> rects;
    for (const QPointer<QQuickItem> &item : m_keepClear) {
        if (!item || !item->isVisible() || item->opacity() <= 0)
            continue;
        // Touch areas may reach past the picture (an input area with negative margins).
        const QRectF own = QRectF(QPointF(), item->size()).united(item->childrenRect());
        // The union is taken in the item's own coordinates and then mapped. A 40 by 40 button with
        // an input area reaching 10 past each side gives a rectangle from -10,-10 that is 60 by
        // 60.
        rects << item->mapRectToItem(this, own);
    }
    return rects;
}

void DropArea::placeActiveControls()
{
    // placeDragged() makes an item active before placeItem() makes it a child. Until then its
    // position is not relative to this area, so the controls are left alone.
    if (m_activePlant && m_activePlant->parentItem() == this)
        m_activePlant->updateControlsPosition(keepClearRects());
}

void DropArea::componentComplete()
{
    QQuickItem::componentComplete();
    setActivePlant(nullptr);
    setPinching(false);
    // Repeats the step of setPhoto() for a photo that was not yet a child when the property was
    // set.
    if (m_photo && m_photo->parentItem() == this)
        moveToIndex(m_photo, 0);
    if (const SharedData *state = journey())
        ListItemsController::redrawListItems(this, *state);
}

void DropArea::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    // The window in the data is null when the area leaves a scene, which makes watchWindow() only
    // remove the filter.
    if (change == ItemSceneChange)
        watchWindow(data.window);
}

void DropArea::watchWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    // Remembered touches belong to the old window's event stream, and their ids could be reused by
    // the new one.
    m_touchTargets.clear();
    if (m_window)
        m_window->installEventFilter(this);
}

QList<PlantDropItem *> DropArea::placedItems() const
{
    // Follows the order of childItems(), so the result runs back to front; saveItems() relies on
    // that. The photo is left out by the cast.
    QList<PlantDropItem *> items;
    for (QQuickItem *child : childItems()) {
        if (auto *item = qobject_cast<PlantDropItem *>(child))
            items << item;
    }
    return items;
}

void DropArea::clearActivePlant()
{
    setActivePlant(nullptr);
}

void DropArea::setActivePlant(PlantDropItem *item)
{
    if (m_activePlant == item)
        return;
    // The item is stored before updateHeldPointers(), which compares every held target with
    // m_activePlant. The grab point was measured in the old item's coordinates, so the new one
    // must be pressed before it can be moved.
    m_activePlant = item;
    m_hasGrabPoint = false;
    updateHeldPointers();
    emit activePlantChanged();
}

void DropArea::setPinching(bool pinching)
{
    if (m_pinching == pinching)
        return;
    // gestureInProgress is derived from two flags, so its signal is sent only if the combined
    // value changed. If a pinch ends while a finger still holds the item, m_moving keeps it true
    // and nothing is sent.
    const bool gesture = isGestureInProgress();
    m_pinching = pinching;
    emit pinchingChanged();
    if (gesture != isGestureInProgress())
        emit gestureInProgressChanged();
}

void DropArea::setMoving(bool moving)
{
    if (m_moving == moving)
        return;
    const bool gesture = isGestureInProgress();
    m_moving = moving;
    if (gesture != isGestureInProgress())
        emit gestureInProgressChanged();
}

// ---- placing, stacking, saving ----

void DropArea::placeItem(PlantDropItem *item, bool active, bool wasDragged, bool analytics)
{
    if (!item)
        return;
    // One active item at a time, and activePlant names it.
    if (active && m_activePlant != item) {
        // The item edited until now is only switched off; unlike in confirmItem(), it is not moved
        // back to its earlier index.
        if (m_activePlant)
            m_activePlant->setActive(false);
        setActivePlant(item);
    }
    // An item can be placed more than once. Dropping its old connections first keeps each handler
    // from running twice, since Qt cannot detect duplicate lambda connections.
    disconnect(item, nullptr, this, nullptr);
    connect(item, &PlantDropItem::activated, this, [this, item] { activateItem(item); });
    connect(item, &PlantDropItem::plantConfirmed, this, [this, item] { confirmItem(item); });
    connect(item, &PlantDropItem::plantRemoved, this, [this, item] { removeItem(item); });
    connect(item, &PlantDropItem::duplicateRequested, this, [this, item] { duplicateItem(item); });
    connect(item, &PlantDropItem::mirrorRequested, this, [this, item] { mirrorItem(item); });
    item->setActive(active);
    item->setWasDragged(wasDragged);
    const SharedData *state = journey();
    item->setBrightness(shownBrightness(item));
    if (const AppServices *all = services(); all && all->assets()) {
        item->setControlSizes(all->assets()->imageSize(item->confirmPicture()),
                              all->assets()->imageSize(item->cancelPicture()));
        item->setHintSizes(all->assets()->imageSize(item->pinchTopPicture()),
                           all->assets()->imageSize(item->pinchBottomPicture()));
    }

    // The QObject parent owns the item's memory, while the parent item decides where it is drawn;
    // both are needed.
    item->setParent(this);
    item->setParentItem(this);
    const QList<QQuickItem *> children = childItems();
    // The list holds at least the item itself, so last() is valid. An item already on top is
    // skipped because it cannot be stacked after itself.
    if (children.last() != item)
        item->stackAfter(children.last());
    ensureSkin(item);
    // With the photo at 0 and two items at 1 and 2, a new item gets 3. Both indexes take that
    // value, so confirming it later leaves it on top.
    m_maxIndex = m_prevIndex = indexOf(item);
    // Has to follow the parenting above, as placeActiveControls() ignores an active item that is
    // not a child.
    placeActiveControls();
    emit placedCountChanged();

    if (analytics && state) {
        sendClick(QStringLiteral("%1, Add %2 %3")
                          .arg(state->selectedJourney(),
                               item->isPlant() ? QStringLiteral("Plant") : QStringLiteral("Object"), item->name()));
    }
}

void DropArea::ensureSkin(PlantDropItem *item)
{
    if (item->hasSkin() || !m_itemSkin)
        return;
    // The item is passed as an initial property because the skin's root declares it as required,
    // and a required property must be set during creation.
    QObject *made = m_itemSkin->createWithInitialProperties({{QStringLiteral("item"), QVariant::fromValue(item)}},
                                                            m_itemSkin->creationContext());
    auto *skin = qobject_cast<QQuickItem *>(made);
    if (!skin) {
        Debugger::error(lcDropArea(),
                        "[DropArea] The placed item's look could not be made:", m_itemSkin->errorString());
        // The component may have made an object that is not a visual item, so it is deleted;
        // deleting null does nothing. The placed item then stays without a skin, and a later
        // placeItem() tries again.
        delete made;
        return;
    }
    skin->setParent(item);
    skin->setParentItem(item);
    item->setSkin(skin);
}

int DropArea::indexOf(QQuickItem *item) const
{
    // Counts all children, the photo included; -1 if the item is not a child.
    return static_cast<int>(childItems().indexOf(item));
}

void DropArea::moveToIndex(QQuickItem *item, int index)
{
    // The index is taken among the siblings without the item, so it is the index the item ends up
    // with. Moving A to 2 in photo, A, B, C leaves photo, B, C; stacking A before C gives photo,
    // B, A, C. Does nothing if the item is not a child or is the only one.
    QList<QQuickItem *> others = childItems();
    if (!others.removeOne(item) || others.isEmpty())
        return;
    index = std::clamp(index, 0, static_cast<int>(others.size()));
    if (index >= others.size())
        item->stackAfter(others.last());
    else
        item->stackBefore(others.at(index));
}

void DropArea::saveItems()
{
    SharedData *state = journey();
    if (!state)
        return;
    // The records are rewritten as a whole rather than updated one by one. Passing false leaves
    // the journey's plant count alone, since the same items are added again right after.
    state->removeAllItems(false);
    for (PlantDropItem *item : placedItems())
        state->addListItem(item->x(), item->y(), item->pictureScale(), item->plant(), item->isMirrored(),
                           item->lightOffset());
}

void DropArea::adjustBrightness(double value)
{
    if (SharedData *state = journey())
        state->setBrightness(value);
    // The user's brightness wins over every match to the photo.
    m_light.forget();
    bool matched = false;
    for (PlantDropItem *item : placedItems()) {
        // Remembers whether some item had an offset before it is reset. The offsets are part of
        // the saved records, so those need rewriting only in that case.
        matched = matched || item->lightOffset() != 0;
        item->setLightOffset(0);
        item->setBrightness(value);
    }
    if (matched)
        saveItems();
}

double DropArea::shownBrightness(const PlantDropItem *item) const
{
    const SharedData *state = journey();
    // Without a journey, the item's own offset alone counts. The sum is clamped because the two
    // parts together could leave the range of the brightness slider.
    const double value = (state ? state->brightness() : 0) + item->lightOffset();
    return std::clamp(value, BrightnessRule::MINIMUM, BrightnessRule::MAXIMUM);
}

void DropArea::applyMatchedLight(PlantDropItem *item, double brightness)
{
    const SharedData *state = journey();
    // The item may have been removed while its light was being matched; contains() only compares
    // pointers, so a deleted one is not dereferenced. A brightness other than 0 means the user has
    // chosen one, which wins.
    if (!placedItems().contains(item) || (state && state->brightness() != 0))
        return;
    item->setLightOffset(brightness);
    item->setBrightness(shownBrightness(item));
    saveItems();
}

void DropArea::removeAllItems(bool resetCounter)
{
    // Touches only the journey's records; the items on the photo stay where they are.
    if (SharedData *state = journey())
        state->removeAllItems(resetCounter);
}

void DropArea::activateItem(PlantDropItem *item)
{
    // While one item is being edited, no other can be activated; the first has to be confirmed,
    // removed or cleared.
    if (m_activePlant || item->parentItem() != this)
        return;
    setActivePlant(item);
    item->setActive(true);
    // The index must be read before the item is raised, as confirmItem() uses it to put the item
    // back between its neighbours.
    m_prevIndex = indexOf(item);
    // Removals can leave m_maxIndex too high, so it is capped at the last child. With m_maxIndex
    // at 4 and only four children left, the item goes to 3.
    moveToIndex(item, std::min(m_maxIndex, static_cast<int>(childItems().size()) - 1));
    placeActiveControls();
    emit itemActivated(item);
}

void DropArea::confirmItem(PlantDropItem *item)
{
    if (m_activePlant) {
        // Has to come before the active item is cleared, since both the item and its return index
        // describe the edit that is ending.
        moveToIndex(m_activePlant, m_prevIndex);
        setActivePlant(nullptr);
    }
    emit itemConfirmed(item);
    // "Style" whatever the journey: the label is the buttons' own.
    sendClick(QStringLiteral("Style, ") + item->name() + QStringLiteral(", tick"));
}

void DropArea::removeItem(PlantDropItem *item)
{
    if (item == m_activePlant)
        setActivePlant(nullptr);
    // Taking the item out of the child list at once makes placedCount right when its signal is
    // sent, although the object still exists.
    item->setParentItem(nullptr);
    emit placedCountChanged();
    emit itemRemoved(item);
    sendClick(QStringLiteral("Style, ") + item->name() + QStringLiteral(", close"));
    // This runs inside a signal of the item itself, so deleting it directly would destroy the
    // sender during its own call. The signal and the label above also still need it.
    item->deleteLater();
}

void DropArea::duplicateItem(PlantDropItem *item)
{
    if (item != m_activePlant || item->parentItem() != this)
        return;
    auto *copy = new PlantDropItem;
    copy->setPlant(item->plant());
    copy->setSource(item->source());
    copy->setMirrored(item->isMirrored());
    copy->setPictureScale(item->pictureScale());
    // Down and to the right, unless that leaves the photo: then the other way.
    const qreal offset = Theme::scale(DUPLICATE_OFFSET);
    // With an offset of 40 and an area 800 wide, a frame whose right edge is at 780 would reach
    // 820, so the copy goes 40 to the left instead. Each axis is decided on its own.
    const QRectF frame = item->mapRectToItem(this, item->frame());
    const qreal dx = frame.right() + offset > width() ? -offset : offset;
    const qreal dy = frame.bottom() + offset > height() ? -offset : offset;
    copy->setPosition(item->position() + QPointF(dx, dy));
    // The original stays where it is, raised, as when a new item is dropped.
    item->setActive(false);
    setActivePlant(nullptr);
    // The copy is marked as dragged, so if it is dragged again placeDragged() does not centre,
    // size or light it as a first drop.
    placeItem(copy, true, true, false);
    emit itemDuplicated(copy);
}

void DropArea::mirrorItem(PlantDropItem *item)
{
    if (item != m_activePlant)
        return;
    item->setMirrored(!item->isMirrored());
    emit itemMirrored(item);
}

void DropArea::restack(const QList<PlantDropItem *> &backToFront)
{
    // Starts at 1 because index 0 is the photo's. The index advances only for items that are still
    // children, so one that was taken away leaves no gap.
    int index = 1;
    for (PlantDropItem *item : backToFront) {
        if (item->parentItem() == this)
            moveToIndex(item, index++);
    }
    m_maxIndex = static_cast<int>(childItems().size()) - 1;
}

void DropArea::restoreActive(PlantDropItem *item, int returnIndex)
{
    if (m_activePlant && m_activePlant != item)
        m_activePlant->setActive(false);
    // An item that is no longer on the photo counts as none, which ends the editing.
    if (item && item->parentItem() != this)
        item = nullptr;
    setActivePlant(item);
    if (item) {
        item->setActive(true);
        // Replaces the index remembered before, so that confirmItem() returns the item to where it
        // belonged at the restored step.
        m_prevIndex = returnIndex;
    }
    placeActiveControls();
}

void DropArea::takeAway(PlantDropItem *item)
{
    if (!item || item->parentItem() != this)
        return;
    if (item == m_activePlant)
        setActivePlant(nullptr);
    // The item leaves the child list at once and is deleted later, so code still running on it can
    // finish.
    item->setParentItem(nullptr);
    emit placedCountChanged();
    item->deleteLater();
}

// ---- drops ----

void DropArea::dropTargetEvent(const DragDropEvent &event)
{
    if (event.type == DragDropEvent::DRAG_ENTER) {
        // The drag is accepted with the manager only if it carries an item in this area's format.
        // The outcome is kept because a later exit may place the item only for a drag accepted
        // here.
        m_acceptedDrag = event.data && event.data->hasDataForFormat(DRAG_FORMAT) && event.manager &&
                         event.manager->acceptDrag(this);
    } else if (event.type == DragDropEvent::DRAG_DROP) {
        m_acceptedDrag = false;
        placeDragged(draggedItem(event), event.localPosition());
    } else if (event.type == DragDropEvent::DRAG_EXIT && m_acceptedDrag) {
        // Leaving the photo lets the item go where the finger left it. The
        // item is taken first: the source may let go of its data once told.
        m_acceptedDrag = false;
        // The guarded pointer turns null if cancelling the drag destroys the item, and
        // placeDragged() then places nothing.
        const QPointer<PlantDropItem> item = draggedItem(event);
        event.manager->cancelDrag(true);
        placeDragged(item, event.localPosition());
    }
}

PlantDropItem *DropArea::draggedItem(const DragDropEvent &event)
{
    return event.data ? qobject_cast<PlantDropItem *>(event.data->objectForFormat(DRAG_FORMAT)) : nullptr;
}

void DropArea::setPerspective(DropPerspective *perspective)
{
    if (m_perspective == perspective)
        return;
    m_perspective = perspective;
    emit perspectiveChanged();
}

void DropArea::placeDragged(PlantDropItem *item, const QPointF &at)
{
    if (!item) {
        Debugger::warn(lcDropArea(), "[DropArea] A drag without an item to place was dropped; nothing placed.");
        return;
    }
    if (m_activePlant) {
        m_activePlant->setActive(false);
        setActivePlant(nullptr);
    }
    const QSizeF size = item->frame().size();
    // Read now, because placeItem() below marks the item as dragged.
    const bool firstDrop = !item->wasDragged();
    // A first drop is centred on the finger: at 300,200 a frame of 100 by 80 puts the item at
    // 250,160. For an item placed before, the point is used as its position directly.
    item->setPosition(firstDrop ? at - QPointF(size.width() / 2, size.height() / 2) : at);
    // Only a first drop is sized: an item placed before keeps the user's pinch.
    const auto entry = item->plant().objectCast<ListItem>();
    if (firstDrop && m_perspective && entry)
        item->setPictureScale(m_perspective->startScale(entry->height(), at.y(), item->height(),
                                                        QSizeF(width(), height()), MIN_SCALE, MAX_SCALE));
    // A first drop takes the photo's light unless the user has set the brightness by hand.
    SharedData *state = journey();
    // With a journey brightness other than 0 no match is started, as applyMatchedLight() would
    // discard the result anyway.
    if (firstDrop && m_photo && (!state || state->brightness() == 0)) {
        const QImage own = state ? state->getUserPhoto(true) : QImage();
        m_light.match(item, m_photo->property("source").toUrl(), own, QSizeF(width(), height()),
                      item->mapRectToItem(this, item->frame()));
    }
    // Set before placeItem(), which then finds the item already active and skips its own
    // switch-over.
    setActivePlant(item);
    placeItem(item, true, true, true);
    emit itemPlaced(item);
}

// ---- touches, the mouse and the wheel ----

void DropArea::touchEvent(QTouchEvent *event)
{
    // Everything is read from the window's events; this only keeps the
    // touches from falling through to what lies below the photo.
    event->accept();
}

void DropArea::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

bool DropArea::eventFilter(QObject *watched, QEvent *event)
{
    // Apart from editing keys that were used, the filter lets every event through, so buttons and
    // other items still receive theirs.
    if (watched != m_window || !isVisible())
        return false;
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto *touch = static_cast<QTouchEvent *>(event);
        QList<Contact> contacts;
        for (const QEventPoint &point : touch->points())
            contacts << Contact {point.id(), point.state(), point.scenePosition(), point.sceneLastPosition(),
                                 point.timestamp()};
        handleContacts(contacts, false);
        break;
    }
    case QEvent::TouchCancel: {
        QHash<int, QPointer<QQuickItem>> kept;
        // A cancel ends all fingers but says nothing about the mouse, so a held mouse button keeps
        // its target.
        if (m_touchTargets.contains(MousePointId))
            kept.insert(MousePointId, m_touchTargets.value(MousePointId));
        m_touchTargets = kept;
        // Comes before updateHeldPointers(), which keeps the touch grab for as long as m_pinching
        // is set.
        setPinching(false);
        updateHeldPointers();
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Mouse events that were synthesized from touches are skipped; the finger has already been
        // handled as a touch and would count twice.
        if (mouse->source() != Qt::MouseEventNotSynthesized)
            break;
        QEventPoint::State state = QEventPoint::Updated;
        if (event->type() == QEvent::MouseButtonPress) {
            if (mouse->button() != Qt::LeftButton)
                break;
            state = QEventPoint::Pressed;
            // A press has no earlier step, so its last position is set to its own.
            m_lastMousePosition = mouse->scenePosition();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            if (mouse->button() != Qt::LeftButton)
                break;
            state = QEventPoint::Released;
        } else if (!mouse->buttons().testFlag(Qt::LeftButton)) {
            break;
        }
        // Built before m_lastMousePosition is advanced on the next line, so that the contact
        // carries the previous position.
        const Contact contact {MousePointId, state, mouse->scenePosition(), m_lastMousePosition, mouse->timestamp()};
        m_lastMousePosition = mouse->scenePosition();
        handleContacts({contact}, true);
        break;
    }
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Mouse double clicks are reported here, while handleStageTouches() counts taps for
        // fingers only, so one gesture raises one signal.
        if (mouse->source() == Qt::MouseEventNotSynthesized &&
            StageHitTest::isWithin(StageHitTest::itemAt(m_window, mouse->scenePosition()), this))
            emit doubleTapped();
        break;
    }
    case QEvent::Wheel: {
        auto *wheel = static_cast<QWheelEvent *>(event);
        // One wheel notch is 120 units. Two notches give 1.05 squared, or 1.1025, and the same
        // turn back gives its inverse, so the scale returns to where it was; finer wheels add up
        // in the same way.
        if (wheel->angleDelta().y() != 0 && isOnActivePlant(wheel->scenePosition()))
            scaleActivePlant(std::pow(WHEEL_STEP, wheel->angleDelta().y() / 120.0));
        break;
    }
    case QEvent::KeyPress: {
        // A focused control keeps its own keys (a button's Enter, the slider's arrows).
        const QQuickItem *focus = m_window->activeFocusItem();
        if (focus && (focus->inherits("QQuickControl") || focus->inherits("QQuickTextInput")))
            break;
        // Returning true stops a key that was used from also reaching the focused item.
        return handleEditingKey(*static_cast<QKeyEvent *>(event));
    }
    case QEvent::NativeGesture: {
        auto *gesture = static_cast<QNativeGestureEvent *>(event);
        // The gesture's value is the change in scale, so 0.02 becomes a ratio of 1.02.
        if (gesture->gestureType() == Qt::ZoomNativeGesture && isOnActivePlant(gesture->scenePosition()))
            scaleActivePlant(1 + gesture->value());
        break;
    }
    default:
        break;
    }
    return false;
}

void DropArea::handleContacts(const QList<Contact> &contacts, bool fromMouse)
{
    // A touch counts when it began on the area or anything inside it.
    QList<Contact> counted;
    for (const Contact &contact : contacts) {
        // Only the press decides what a contact belongs to; later updates look it up by id. A
        // finger that slides off the item therefore keeps moving it, and one that slides onto the
        // area from outside is ignored.
        if (contact.state == QEventPoint::Pressed) {
            QQuickItem *hit = StageHitTest::itemAt(m_window, contact.scene);
            // Clear parts of a picture let touches through to what shows
            // beneath; the active item still takes them anywhere in its
            // frame, so that it can be moved by the space its hints mark.
            if (StageHitTest::isWithin(hit, this) && !StageHitTest::isWithin(hit, m_activePlant) &&
                isInActiveFrame(contact.scene))
                hit = m_activePlant->image();
            if (StageHitTest::isWithin(hit, this))
                m_touchTargets.insert(contact.id, hit);
            else
                m_touchTargets.remove(contact.id);
        }
        if (m_touchTargets.contains(contact.id))
            counted << contact;
    }
    if (!counted.isEmpty()) {
        // The item under the finger first, then the area as a whole.
        handleItemTouches(counted);
        handleStageTouches(counted, fromMouse);
    }
    // Released contacts are forgotten only now, because handleItemTouches() still needs to know
    // what they began on.
    for (const Contact &contact : contacts) {
        if (contact.state == QEventPoint::Released)
            m_touchTargets.remove(contact.id);
    }
    updateHeldPointers();
}

void DropArea::updateHeldPointers()
{
    bool touchOnItem = false;
    bool mouseOnItem = false;
    for (auto it = m_touchTargets.cbegin(); it != m_touchTargets.cend(); ++it) {
        // Targets on the item's buttons are left out, so pressing one neither counts as a move nor
        // takes the grab from the button.
        if (!m_activePlant || owningItem(it.value()) != m_activePlant || isOnControl(it.value(), m_activePlant))
            continue;
        (it.key() == MousePointId ? mouseOnItem : touchOnItem) = true;
    }
    setMoving(touchOnItem || mouseOnItem);
    // A move or a pinch keeps its pointers: no swipe or flick may take them.
    setKeepTouchGrab(touchOnItem || m_pinching);
    setKeepMouseGrab(mouseOnItem);
}

PlantDropItem *DropArea::owningItem(QQuickItem *hit) const
{
    // Climbs to the direct child of the area that holds the hit. The result is null for the photo,
    // the area itself and anything outside it.
    for (QQuickItem *item = hit; item && item != this; item = item->parentItem()) {
        if (item->parentItem() == this)
            return qobject_cast<PlantDropItem *>(item);
    }
    return nullptr;
}

bool DropArea::isOnControl(QQuickItem *hit, const PlantDropItem *item)
{
    // A part that accepts presses or touches, from the hit up to but not including the item,
    // counts as a button.
    for (QQuickItem *part = hit; part && part != item; part = part->parentItem()) {
        if (part->acceptedMouseButtons() != Qt::NoButton || part->acceptTouchEvents())
            return true;
    }
    return false;
}

bool DropArea::isOnActivePlant(const QPointF &scenePosition) const
{
    if (!m_activePlant)
        return false;
    // The topmost object has to lie within the area, so a screen control drawn over the item's
    // frame does not pass the wheel or zoom on to it.
    QQuickItem *hit = StageHitTest::itemAt(m_window, scenePosition);
    return owningItem(hit) == m_activePlant || (StageHitTest::isWithin(hit, this) && isInActiveFrame(scenePosition));
}

bool DropArea::isInActiveFrame(const QPointF &scenePosition) const
{
    // The frame is in the item's own coordinates, so the point is mapped there first.
    return m_activePlant && m_activePlant->frame().contains(m_activePlant->mapFromScene(scenePosition));
}

void DropArea::handleItemTouches(const QList<Contact> &contacts)
{
    // A touch that ends on the picture of an inactive item activates it.
    for (const Contact &contact : contacts) {
        if (contact.state != QEventPoint::Released)
            continue;
        PlantDropItem *item = owningItem(m_touchTargets.value(contact.id));
        // Both the start and the end must be on the picture, so a finger that slid on or off it
        // does not activate the item.
        if (item && !item->isActive() && StageHitTest::isWithin(m_touchTargets.value(contact.id), item->image()) &&
            StageHitTest::isWithin(StageHitTest::itemAt(m_window, contact.scene), item->image()))
            item->pictureTouchEnded();
    }

    if (!m_activePlant)
        return;
    QList<const Contact *> began;
    QList<const Contact *> moved;
    for (const Contact &contact : contacts) {
        QQuickItem *target = m_touchTargets.value(contact.id);
        // Contacts on the photo, on other items or on the active item's buttons do not move it.
        if (owningItem(target) != m_activePlant || isOnControl(target, m_activePlant))
            continue;
        if (contact.state == QEventPoint::Pressed)
            began << &contact;
        else if (contact.state == QEventPoint::Updated)
            moved << &contact;
    }
    if (began.size() == 1) {
        // Kept in the item's coordinates, so the same spot of the item stays under the finger
        // throughout the move.
        m_grabPoint = m_activePlant->mapFromScene(began.first()->scene);
        m_hasGrabPoint = true;
    }
    if (moved.size() == 1 && !m_pinching && m_hasGrabPoint) {
        // With the grab at 30,20 in the item and the finger at 200,150 in the area, the item goes
        // to 170,130. The position is worked out afresh each time, so rounding does not build up
        // over a move.
        m_activePlant->setPosition(mapFromScene(moved.first()->scene) - m_grabPoint);
        // Measured where the step took it, so the pair is never left over a button.
        placeActiveControls();
        saveItems();
    }
}

void DropArea::handleStageTouches(const QList<Contact> &contacts, bool fromMouse)
{
    QList<const Contact *> moved;
    bool began = false;
    bool ended = false;
    for (const Contact &contact : contacts) {
        if (contact.state == QEventPoint::Pressed && !fromMouse) {
            const int taps = m_taps.press(mapFromScene(contact.scene), contact.timestamp);
            // Only the first new press in an event can raise the signal, so a second finger
            // landing together with it is not taken for a second tap.
            if (!began && taps == 2)
                emit doubleTapped();
            began = true;
        } else if (contact.state == QEventPoint::Released) {
            ended = true;
        } else if (contact.state == QEventPoint::Updated) {
            moved << &contact;
        }
    }
    // Any lifted finger ends the pinch. This comes before the test below, so two others that moved
    // in the same event can start a new one at once.
    if (m_pinching && ended)
        setPinching(false);
    // The fingers may be anywhere on the area, not just on the item. From 200 to 210 apart is a
    // ratio of 1.05; a former distance of zero is skipped because it cannot be divided by.
    if (m_activePlant && moved.size() >= 2) {
        setPinching(true);
        const qreal now = QLineF(moved.at(0)->scene, moved.at(1)->scene).length();
        const qreal before = QLineF(moved.at(0)->lastScene, moved.at(1)->lastScene).length();
        if (before > 0)
            scaleActivePlant(now / before);
    }
}

bool DropArea::handleEditingKey(const QKeyEvent &event)
{
    if (!m_activePlant)
        return false;
    QPointF step;
    switch (event.key()) {
    case Qt::Key_Left:
        step = {-KEY_STEP, 0};
        break;
    case Qt::Key_Right:
        step = {KEY_STEP, 0};
        break;
    case Qt::Key_Up:
        step = {0, -KEY_STEP};
        break;
    case Qt::Key_Down:
        step = {0, KEY_STEP};
        break;
    case Qt::Key_Plus:
    // Plus and equals share a key on many keyboards, so scaling up works there without Shift.
    case Qt::Key_Equal:
        scaleActivePlant(WHEEL_STEP);
        return true;
    case Qt::Key_Minus:
        // The inverse of the plus step, so one press of each cancels out.
        scaleActivePlant(1 / WHEEL_STEP);
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        m_activePlant->cancel();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_activePlant->confirm();
        return true;
    default:
        return false;
    }
    m_activePlant->setPosition(m_activePlant->position() + step);
    placeActiveControls();
    saveItems();
    return true;
}

void DropArea::scaleActivePlant(qreal ratio)
{
    if (!m_activePlant || !std::isfinite(ratio))
        return;
    // From 1.75 a step of 1.05 would give 1.8375, above 1.8, so the scale stays at 1.75. A ratio
    // of zero or less falls below the lower bound and is dropped too.
    const qreal scaled = m_activePlant->pictureScale() * ratio;
    // A step past a bound is dropped, not clamped.
    if (scaled < MIN_SCALE || scaled > MAX_SCALE)
        return;
    m_activePlant->setPictureScale(scaled);
    placeActiveControls();
    saveItems();
}
