/*
 * Shows one list entry and turns a held press on it into a drag. Touch and mouse handlers share
 * pressed(), moved() and disarm(): a press prepares the item and starts a timer, and too much
 * travel, a release or a lost grab stops it. If the timer runs out, onLongPress() hands item, data
 * and avatar to the drag manager, and dragSourceEvent() cleans up when the drag completes.
 * Information buttons live in one cache for all rows, keyed by plant id, and move to the row that
 * shows the plant.
 */
#include "PlantItemRenderer.h"

#include "AppServices.h"
#include "EnclosingItem.h"
#include "PlantDragFactory.h"
#include "controllers/Analytics.h"
#include "data/SharedData.h"
#include "data/models/ContentListModel.h"
#include "data/models/ListItem.h"
#include "data/models/Plant.h"
#include "debug/Debugger.h"
#include "dragdrop/DragData.h"
#include "dragdrop/DragDropManager.h"
#include "sidebars/PlantsList.h"
#include "sidebars/SidebarOverlay.h"

#include <QGuiApplication>
#include <QHash>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStyleHints>

namespace {
// Plant id to the information button made for it, or to none.
QHash<qint64, QSharedPointer<QQuickItem>> &cachedAccessories()
{
    // The shared pointers keep a button alive after the row that made it is gone.
    static QHash<qint64, QSharedPointer<QQuickItem>> cache;
    return cache;
}
} // namespace

PlantItemRenderer::PlantItemRenderer(QQuickItem *parent) : StrippedItemRenderer(parent)
{
    m_longPress.setSingleShot(true);
    m_longPress.setInterval(LONG_PRESS_MS);
    // The hold is short, so a coarse timer's drift is avoided.
    m_longPress.setTimerType(Qt::PreciseTimer);
    connect(&m_longPress, &QTimer::timeout, this, &PlantItemRenderer::onLongPress);
    setAcceptTouchEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

QObject *PlantItemRenderer::entry() const
{
    return m_entry;
}

ListItem *PlantItemRenderer::listItem() const
{
    return qobject_cast<ListItem *>(m_entry.data());
}

void PlantItemRenderer::setEntry(QObject *entry)
{
    if (m_entry == entry)
        return;
    // Only plants have a count to follow. Without this, a row given a new entry would still react
    // to the old plant.
    if (auto *old = qobject_cast<Plant *>(m_entry.data()))
        disconnect(old, &Plant::countChanged, this, &PlantItemRenderer::counterChanged);
    m_entry = entry;
    if (auto *plant = qobject_cast<Plant *>(entry))
        connect(plant, &Plant::countChanged, this, &PlantItemRenderer::counterChanged);
    emit entryChanged();
    // The counter text depends on the entry too, not only on the plant's count.
    emit counterChanged();
    updateAccessory();
}

bool PlantItemRenderer::isPlant() const
{
    return qobject_cast<Plant *>(m_entry.data()) != nullptr;
}

QString PlantItemRenderer::caption() const
{
    const ListItem *item = listItem();
    return item ? item->fullCaption() : QString();
}

QString PlantItemRenderer::name() const
{
    const ListItem *item = listItem();
    return item ? item->name() : QString();
}

QUrl PlantItemRenderer::pictureSource() const
{
    const ListItem *item = listItem();
    return item ? item->imageSource() : QUrl();
}

int PlantItemRenderer::pictureWidth() const
{
    // A row without an entry is not a plant and gets the larger box.
    return isPlant() ? 137 : 300;
}

int PlantItemRenderer::pictureHeight() const
{
    return isPlant() ? 172 : 170;
}

void PlantItemRenderer::setAnalyticsLabel(const QString &label)
{
    if (m_analyticsLabel == label)
        return;
    m_analyticsLabel = label;
    emit analyticsLabelChanged();
}

void PlantItemRenderer::setDraggable(bool draggable)
{
    if (m_draggable == draggable)
        return;
    m_draggable = draggable;
    // Also ends a press in progress: with m_hasTouch cleared, no drag starts before the next
    // press.
    if (!m_draggable) {
        disarm();
        m_hasTouch = false;
    }
    emit draggableChanged();
}

void PlantItemRenderer::setShowCounter(bool show)
{
    if (m_showCounter == show)
        return;
    m_showCounter = show;
    emit counterChanged();
}

QString PlantItemRenderer::counterText() const
{
    const auto *plant = qobject_cast<Plant *>(m_entry.data());
    // A count of 3 gives "3x"; zero, a hidden counter or an entry that is no plant gives an empty
    // text.
    if (!m_showCounter || !plant || plant->count() <= 0)
        return QString();
    return QString::number(plant->count()) + QLatin1Char('x');
}

int PlantItemRenderer::leftPadding() const
{
    // Multiplied first: 36 * 3 / 2 is 54, while 36 * (3 / 2) would stay 36 in integers.
    return m_showCounter ? TOP_PADDING * 3 / 2 : 0;
}

void PlantItemRenderer::setAccessoryComponent(QQmlComponent *component)
{
    if (m_accessoryComponent == component)
        return;
    m_accessoryComponent = component;
    updateAccessory();
}

void PlantItemRenderer::componentComplete()
{
    StrippedItemRenderer::componentComplete();
    updateAccessory();
}

void PlantItemRenderer::updateAccessory()
{
    // QML sets the properties one by one. Running before all are set could cache "no button" for a
    // plant only because the component had not arrived yet; componentComplete() calls again.
    if (!isComponentComplete())
        return;
    QSharedPointer<QQuickItem> accessory;
    if (const auto *plant = qobject_cast<Plant *>(m_entry.data())) {
        auto &cache = cachedAccessories();
        const qint64 id = static_cast<qint64>(plant->id());
        auto found = cache.find(id);
        // An empty result is cached as well, so a plant without a description is not tried again
        // on every update.
        if (found == cache.end())
            found = cache.insert(id, makeAccessory());
        accessory = found.value();
    }
    if (accessory == m_accessory)
        return;
    if (m_accessory)
        disconnect(m_accessory.data(), nullptr, this, nullptr);
    m_accessory = accessory;
    if (m_accessory) {
        // The button may come from a row that is gone or going: it is ours now.
        QObject::disconnect(m_accessory.data(), SIGNAL(clicked()), nullptr, nullptr);
        // Connected by name because the button is known here only as a QQuickItem, and clicked()
        // is declared by its own type.
        connect(m_accessory.data(), SIGNAL(clicked()), this, SLOT(showInfo()));
        // An item has one visual parent, so this takes the button away from any row that showed it
        // before. It does not make the row its owner.
        m_accessory->setParentItem(this);
    }
    emit accessoryChanged();
}

QSharedPointer<QQuickItem> PlantItemRenderer::makeAccessory()
{
    const auto *plant = qobject_cast<Plant *>(m_entry.data());
    // An empty pointer stands for "no button" and is what updateAccessory() stores in the cache.
    if (!plant || plant->popup().isEmpty())
        return {};
    QQmlEngine *engine = qmlEngine(this);
    if (!m_accessoryComponent || !engine)
        return {};
    // Made in the engine's root context so that it outlives the row that made it.
    QObject *made = m_accessoryComponent->create(engine->rootContext());
    auto *item = qobject_cast<QQuickItem *>(made);
    if (!item) {
        Debugger::error(lcAssets(),
                        "[Assets] The information button could not be made:", m_accessoryComponent->errorString());
        delete made;
        return {};
    }
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    // The last holder, row or cache, releases the button. Deletion waits for the event loop, so it
    // cannot happen in the middle of the button's own signal.
    return QSharedPointer<QQuickItem>(item, &QObject::deleteLater);
}

void PlantItemRenderer::clearAccessoryCache()
{
    cachedAccessories().clear();
}

int PlantItemRenderer::cachedAccessoryCount()
{
    return static_cast<int>(cachedAccessories().size());
}

void PlantItemRenderer::showInfo()
{
    const auto *plant = qobject_cast<Plant *>(m_entry.data());
    if (!plant)
        return;
    // Emitted before the services are checked, so the description opens even when no analytics
    // event can be sent.
    emit infoRequested(plant->name(), plant->popup(), plant->imageSource());
    const AppServices *services = AppServices::of(this);
    if (!services || !services->journey() || !services->analytics())
        return;
    const QString word = services->journey()->selectedJourney();
    QString label = m_analyticsLabel;
    // A label "Info {0}" becomes "Info Fern" for a plant named "Fern".
    label.replace(QLatin1String("{0}"), plant->name());
    services->analytics()->event(word + QStringLiteral(" My Space"), QStringLiteral("Click"), label);
}

void PlantItemRenderer::reportMissingPicture()
{
    const ListItem *item = listItem();
    Debugger::warn(lcAssets(), "[Assets] Picture not found: ", item ? item->file() : QString());
}

DragDropManager *PlantItemRenderer::dragManager() const
{
    // Falls back to the app's manager when none was set or the one set has been destroyed.
    if (m_dragManager)
        return m_dragManager.data();
    const AppServices *services = AppServices::of(this);
    return services ? services->dragDrop() : nullptr;
}

void PlantItemRenderer::setDragManager(DragDropManager *manager)
{
    if (m_dragManager == manager)
        return;
    m_dragManager = manager;
    emit dragManagerChanged();
}

// Remembers the point and prepares the item at once, so the timer only has to hand it over. An
// item left from an earlier press is deleted only while this row is still its parent; one that was
// taken over is left alone.
void PlantItemRenderer::pressed(const QEventPoint &point)
{
    // The finger that drags must not start a second drag or move the list.
    if (const DragDropManager *manager = dragManager(); manager && manager->isDragging())
        return;
    m_touch = point;
    m_pressPosition = point.scenePosition();
    m_hasTouch = true;
    // Every press prepares its own item; only the last one is dragged.
    if (m_prepared && m_prepared->parent() == this)
        m_prepared->deleteLater();
    // The shared record comes from the model of the enclosing list. Outside such a list there is
    // none, no item is prepared, and onLongPress() stops without a drag.
    const PlantsList *list = enclosingItem<PlantsList>(this);
    const QSharedPointer<ContentRecord> entry = list && list->plants() ? list->plants()->recordFor(m_entry) : nullptr;
    m_prepared = PlantDragFactory::prepareDropItem(entry, this);
    m_longPress.start();
    emit longPressArmedChanged();
}

void PlantItemRenderer::moved(const QEventPoint &point)
{
    // Ignores other fingers, and movement after the timer has stopped or fired.
    if (!m_longPress.isActive() || point.id() != m_touch.id())
        return;
    m_touch = point;
    // Measured from the press, not from the last move, so slow drift adds up. With a drag distance
    // of 10, moving 6 across and 5 down makes 11 and cancels the hold.
    const QPointF travel = point.scenePosition() - m_pressPosition;
    if (travel.manhattanLength() > QGuiApplication::styleHints()->startDragDistance())
        disarm();
}

void PlantItemRenderer::disarm()
{
    // Keeps the signal to real changes, since several handlers may call this for one press.
    if (!m_longPress.isActive())
        return;
    m_longPress.stop();
    emit longPressArmedChanged();
}

void PlantItemRenderer::onLongPress()
{
    // The single-shot timer is already inactive here, so longPressArmed now reads false.
    emit longPressArmedChanged();
    if (!m_hasTouch || !m_draggable || !m_prepared)
        return;
    DragDropManager *manager = dragManager();
    if (!manager) {
        Debugger::error(lcDragDrop(), "[DragDrop] No drag manager was handed to this list; the drag cannot start.");
        return;
    }
    QQuickItem *avatar = PlantDragFactory::makeAvatar(m_avatarComponent, pictureSource(), this);
    DragData *data = PlantDragFactory::makeData(m_prepared, this);
    // Half the size back centres the avatar: 120 by 150 gives offsets -60 and -75. Without an
    // avatar the drag goes on with no picture.
    const qreal offsetX = avatar ? -avatar->width() / 2 : 0;
    const qreal offsetY = avatar ? -avatar->height() / 2 : 0;
    // On failure the avatar and data are still ours and are deleted here; the prepared item stays
    // with the row.
    if (!manager->startDrag(this, m_touch, data, avatar, offsetX, offsetY)) {
        Debugger::error(lcDragDrop(), "[DragDrop] The drag could not start:", manager->lastError());
        delete avatar;
        delete data;
        return;
    }
    // Kept only once the drag runs, for releaseDrag() to clean up.
    m_avatar = avatar;
    m_dragData = data;
    // The list must not take the finger from the drag.
    setKeepTouchGrab(true);
    setKeepMouseGrab(true);
    emit longPressed();
    if (SidebarOverlay *overlay = enclosingItem<SidebarOverlay>(this))
        overlay->rowDragStarted();
}

void PlantItemRenderer::dragSourceEvent(const DragDropEvent &event)
{
    // The other event types need nothing from the row.
    if (event.type == DragDropEvent::DRAG_COMPLETE)
        releaseDrag();
}

// Gives the grabs back and drops avatar and data, but not the prepared item, which may have been
// placed. Deletion is deferred because this runs inside the manager's event call; the guarded
// pointers then clear themselves.
void PlantItemRenderer::releaseDrag()
{
    setKeepTouchGrab(false);
    setKeepMouseGrab(false);
    // The manager has let go of both; nobody else holds them.
    if (m_avatar)
        m_avatar->deleteLater();
    if (m_dragData)
        m_dragData->deleteLater();
}

void PlantItemRenderer::touchEvent(QTouchEvent *event)
{
    if (!m_draggable) {
        // Lets the touch pass on to whatever lies beneath the row.
        event->ignore();
        return;
    }
    const QList<QEventPoint> &points = event->points();
    for (const QEventPoint &point : points) {
        switch (point.state()) {
        // While a hold is armed, a second finger does not replace the first.
        case QEventPoint::Pressed:
            if (!m_longPress.isActive())
                pressed(point);
            break;
        case QEventPoint::Updated:
            moved(point);
            break;
        case QEventPoint::Released:
            // Only lifting the remembered finger cancels the hold.
            if (point.id() == m_touch.id())
                disarm();
            break;
        default:
            break;
        }
    }
    // All fingers are up, so the list may take the next touch again.
    if (event->type() == QEvent::TouchEnd) {
        setKeepTouchGrab(false);
        disarm();
    }
    event->accept();
}

// The grab went elsewhere, for example to a list that began to scroll, so no release will arrive
// to cancel the hold.
void PlantItemRenderer::touchUngrabEvent()
{
    setKeepTouchGrab(false);
    disarm();
}

void PlantItemRenderer::mousePressEvent(QMouseEvent *event)
{
    if (!m_draggable) {
        event->ignore();
        return;
    }
    pressed(event->point(0));
    // Accepting the press is what brings the later move and release events to this row.
    event->accept();
}

void PlantItemRenderer::mouseMoveEvent(QMouseEvent *event)
{
    // moved() does nothing unless a hold is armed, so no check is needed here.
    moved(event->point(0));
}

void PlantItemRenderer::mouseReleaseEvent(QMouseEvent *)
{
    setKeepMouseGrab(false);
    disarm();
}

// As with touch, a lost grab means the release may never come, so the hold ends here.
void PlantItemRenderer::mouseUngrabEvent()
{
    setKeepMouseGrab(false);
    disarm();
}
