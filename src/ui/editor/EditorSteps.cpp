/*
 * Keeps m_current as the editor stood after the last step; a new step is stored as the pair of
 * m_current and a fresh snapshot, which then takes its place. Position and scale signals from
 * watched items only set m_changed, and settle() turns them into one Move or Pinch. record(),
 * rebase(), undo() and redo() settle such a pending change before their own work. restore()
 * rebuilds the area from a snapshot with m_restoring set. start() has to come first: without an
 * area, snapshots stay empty and restore() does nothing.
 */
#include "EditorSteps.h"

#include "DropArea.h"
#include "PlantDropItem.h"
#include "data/SharedData.h"
#include "data/models/ListItem.h"

EditorSteps::EditorSteps(EditorHistory *history, QObject *parent) : QObject(parent), m_history(history)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(SETTLE_MS);
    connect(&m_settle, &QTimer::timeout, this, &EditorSteps::settle);
}

void EditorSteps::start(DropArea *area, SharedData *journey)
{
    if (m_area)
        disconnect(m_area, nullptr, this, nullptr);
    m_area = area;
    m_journey = journey;
    if (m_area)
        connect(m_area, &DropArea::gestureInProgressChanged, this, &EditorSteps::gestureChanged);
    m_current = snapshot();
}

quint64 EditorSteps::keyOf(PlantDropItem *item)
{
    auto found = m_keys.constFind(item);
    if (found != m_keys.cend())
        return found.value();
    // Keys only count up and are not handed out twice, so a removed item's key stays free for
    // restore() to bring it back under.
    const quint64 key = m_nextKey++;
    watch(item, key);
    return key;
}

void EditorSteps::watch(PlantDropItem *item, quint64 key)
{
    m_keys.insert(item, key);
    // Moves and pinches are steps once they end; watch the item for them.
    connect(item, &QQuickItem::xChanged, this, &EditorSteps::itemChanged);
    connect(item, &QQuickItem::yChanged, this, &EditorSteps::itemChanged);
    connect(item->image(), &QQuickItem::scaleChanged, this, &EditorSteps::itemChanged);
    // The hash goes by address: a stale entry would give its old key to a new item allocated at
    // the same place.
    connect(item, &QObject::destroyed, this, [this, item] { m_keys.remove(item); });
}

EditorSnapshot EditorSteps::snapshot()
{
    EditorSnapshot state;
    if (!m_area)
        return state;
    for (PlantDropItem *item : m_area->placedItems())
        state.items << EditorItemState {keyOf(item), item->plant(),        item->x(),
                                        item->y(),   item->pictureScale(), item->isMirrored()};
    if (PlantDropItem *active = m_area->activePlant(); active && active->isActive()) {
        state.activeKey = keyOf(active);
        state.activeReturnIndex = m_area->activeReturnIndex();
    }
    if (m_journey) {
        state.brightness = m_journey->brightness();
        state.totalPlantsCount = m_journey->totalPlantsCount();
    }
    return state;
}

void EditorSteps::itemChanged()
{
    // restore() moves and scales items itself; without this check, giving back a step would be
    // recorded as a new one.
    if (m_restoring || !m_area)
        return;
    // Each change restarts the timer, so wheel ticks at 0, 100 and 200 ms settle once, at about
    // 600 ms.
    m_changed = true;
    // A finger or a pinch is still at work: the step ends when it lifts.
    if (m_area->isGestureInProgress())
        m_settle.stop();
    else
        m_settle.start();
}

void EditorSteps::gestureChanged()
{
    // A gesture that changed nothing, such as a plain tap, leaves m_changed unset and makes no
    // step.
    if (m_area && !m_area->isGestureInProgress() && m_changed)
        settle();
}

void EditorSteps::settle()
{
    m_settle.stop();
    if (!m_changed)
        return;
    m_changed = false;
    const EditorSnapshot now = snapshot();
    // A scale that changed makes it a pinch, else the item was moved.
    bool scaled = false;
    // Items are paired by key, as their order may differ between snapshots; one found in only one
    // of them has no say.
    for (const EditorItemState &after : now.items) {
        for (const EditorItemState &before : std::as_const(m_current.items)) {
            if (before.key == after.key && before.scale != after.scale)
                scaled = true;
        }
    }
    m_history->record(scaled ? EditorHistory::Step::Pinch : EditorHistory::Step::Move, m_current, now);
    m_current = now;
    emit stepped();
}

void EditorSteps::record(EditorHistory::Step step)
{
    // A move or pinch still settling is a step of its own, before this one.
    if (m_changed)
        settle();
    const EditorSnapshot now = snapshot();
    m_history->record(step, m_current, now);
    m_current = now;
    emit stepped();
}

void EditorSteps::rebase()
{
    if (m_changed)
        settle();
    // The next step starts from here, so undoing it does not take back the change absorbed now.
    m_current = snapshot();
}

bool EditorSteps::undo()
{
    if (m_changed)
        settle();
    const std::optional<EditorSnapshot> state = m_history->undo();
    if (!state)
        return false;
    restore(*state);
    return true;
}

bool EditorSteps::redo()
{
    if (m_changed)
        settle();
    const std::optional<EditorSnapshot> state = m_history->redo();
    if (!state)
        return false;
    restore(*state);
    return true;
}

void EditorSteps::restore(const EditorSnapshot &state)
{
    if (!m_area)
        return;
    // Stays set until the new state is in m_current, so that itemChanged() ignores what the lines
    // below cause.
    m_restoring = true;
    QHash<quint64, PlantDropItem *> byKey;
    for (PlantDropItem *item : m_area->placedItems())
        byKey.insert(keyOf(item), item);

    QList<PlantDropItem *> order;
    PlantDropItem *active = nullptr;
    for (const EditorItemState &saved : state.items) {
        // take() also removes the match, so what is left in byKey after the loop is not in the
        // snapshot and leaves the area.
        PlantDropItem *item = byKey.take(saved.key);
        if (!item) {
            // Undoing a removal, or redoing a drop or a duplicate: the item comes back under its key.
            item = new PlantDropItem;
            item->setPlant(saved.plant);
            if (const auto entry = saved.plant.objectCast<ListItem>())
                item->setSource(entry->file());
            // Must come before the item is placed and seen by keyOf(), which would otherwise give
            // it a new key that other snapshots do not know.
            watch(item, saved.key);
            m_area->placeItem(item, false, true);
        }
        item->setPosition({saved.x, saved.y});
        item->setPictureScale(saved.scale);
        item->setMirrored(saved.mirrored);
        order << item;
        if (saved.key == state.activeKey)
            active = item;
    }
    for (PlantDropItem *gone : std::as_const(byKey))
        m_area->takeAway(gone);
    m_area->restack(order);
    m_area->restoreActive(active, state.activeReturnIndex);
    if (m_journey)
        m_journey->setTotalPlantsCount(state.totalPlantsCount);
    m_area->adjustBrightness(state.brightness);
    // Read back from the area rather than copied from state, so the next step is compared with
    // what the items really hold.
    m_current = snapshot();
    m_changed = false;
    m_settle.stop();
    m_restoring = false;
    // Emitted last, when isRestoring() is false again and current() is up to date for the
    // listeners.
    emit restored(state.brightness);
    emit stepped();
}
