/*
 * Keeps the drop area, the journey, the rating gauge, the tooltip and the step history in
 * agreement while the user styles a photo. A plant placed or removed changes the journey first,
 * then the gauge, and is then recorded as a step; the end of a step comes back as a signal that
 * makes saveSpace() write the whole state. Undo and redo return through stepsRestored(). done()
 * locks the editor with m_finishing until the picture is delivered, and a good picture leads to
 * the result screen. The parts are set from outside and may be absent, hence the many null checks.
 */
#include "PlantEditorScreen.h"

#include "AppServices.h"
#include "Assets.h"
#include "ScreenshotController.h"
#include "Theme.h"
#include "UserPhotoProvider.h"
#include "components/RatingGauge.h"
#include "data/SharedData.h"
#include "data/models/ListItem.h"
#include "debug/Debugger.h"
#include "dragdrop/DragDropManager.h"
#include "editor/DropArea.h"
#include "editor/EditorSave.h"
#include "editor/PlantDropItem.h"
#include "editor/TooltipPlacement.h"
#include "rating/RatingController.h"
#include "rating/RatingTooltipTimeline.h"
#include "sidebars/SidebarOverlay.h"

PlantEditorScreen::PlantEditorScreen(QQuickItem *parent) : JourneyScreen(parent)
{
    connect(&m_history, &EditorHistory::changed, this, &PlantEditorScreen::historyChanged);
    connect(&m_steps, &EditorSteps::restored, this, &PlantEditorScreen::stepsRestored);
    // Every step, and every step given back, is written when it ends.
    connect(&m_steps, &EditorSteps::stepped, this, &PlantEditorScreen::saveSpace);
    setHasHomeButton(false);
    // Dark on the light rooms the editor mostly shows.
    setIsBackInverted(true);
}

PlantEditorScreen::~PlantEditorScreen()
{
    // Dropped before the active plant is cleared, so that a redraw caused by the clearing cannot
    // start a screenshot from a screen on its way out.
    stopWaitingForRedraw();
    if (m_dropArea)
        m_dropArea->clearActivePlant();
}

void PlantEditorScreen::setDropArea(DropArea *area)
{
    if (m_dropArea == area)
        return;
    // Cuts every connection from the old area to this screen, the lambdas included, as they have
    // this screen as their context.
    if (m_dropArea)
        disconnect(m_dropArea, nullptr, this, nullptr);
    m_dropArea = area;
    if (m_dropArea) {
        // The area has placed or taken away the item before it tells us.
        connect(m_dropArea, &DropArea::itemPlaced, this, &PlantEditorScreen::itemPlaced);
        connect(m_dropArea, &DropArea::itemRemoved, this, &PlantEditorScreen::itemRemoved);
        // A copy counts like a placed plant but is recorded as its own kind of step, which is why
        // countPlaced() is separate from itemPlaced().
        connect(m_dropArea, &DropArea::itemDuplicated, this, [this](PlantDropItem *copy) {
            countPlaced(copy);
            m_steps.record(EditorHistory::Step::Duplicate);
        });
        // Mirroring changes neither count nor rating, so refreshing the journey's records is
        // enough before the step is recorded.
        connect(m_dropArea, &DropArea::itemMirrored, this, [this] {
            m_dropArea->saveItems();
            m_steps.record(EditorHistory::Step::Mirror);
        });
        connect(m_dropArea, &DropArea::itemConfirmed, this, [this] { m_steps.record(EditorHistory::Step::Confirm); });
        // Tapping an item to edit it is no step: undo goes back past it to the step before.
        connect(m_dropArea, &DropArea::itemActivated, this, [this] { m_steps.rebase(); });
        connect(m_dropArea, &DropArea::doubleTapped, this, &PlantEditorScreen::doubleTapped);
        connect(m_dropArea, &DropArea::gestureInProgressChanged, this,
                [this] { holdGesture(m_areaHeld, m_dropArea && m_dropArea->isGestureInProgress()); });
    }
    emit partsChanged();
}

void PlantEditorScreen::setPlantsOverlay(SidebarOverlay *overlay)
{
    if (m_plantsOverlay == overlay)
        return;
    m_plantsOverlay = overlay;
    emit partsChanged();
}

void PlantEditorScreen::setObjectsOverlay(SidebarOverlay *overlay)
{
    if (m_objectsOverlay == overlay)
        return;
    m_objectsOverlay = overlay;
    emit partsChanged();
}

void PlantEditorScreen::setGauge(RatingGauge *gauge)
{
    if (m_gauge == gauge)
        return;
    m_gauge = gauge;
    emit partsChanged();
}

QObject *PlantEditorScreen::tooltipObject() const
{
    return m_tooltip.data();
}

void PlantEditorScreen::setTooltip(QObject *tooltip)
{
    // An object of another type casts to null and so clears the tooltip.
    auto *timeline = qobject_cast<RatingTooltipTimeline *>(tooltip);
    if (m_tooltip == timeline)
        return;
    m_tooltip = timeline;
    emit partsChanged();
}

QUrl PlantEditorScreen::photoSource() const
{
    // The address is worked out on the first successful call and then kept. An empty result is not
    // held on to: the next call tries again, for instance once services are there.
    if (!m_photoSource.isEmpty())
        return m_photoSource;
    const AppServices *all = services();
    SharedData *journey = all ? all->journey() : nullptr;
    if (!journey)
        return m_photoSource;
    const QImage photo = journey->getUserPhoto(true);
    // The user's own photo goes first; without one, the blank room for the journey's space takes
    // its place.
    if (!photo.isNull() && all->userPhotos()) {
        m_photoSource = all->userPhotos()->show(journey->photoKey(), photo);
    } else if (all->assets()) {
        m_photoSource = QUrl(all->assets()->imageSource(Theme::loadRoomTemplate(journey->space())));
        if (m_photoSource.isEmpty())
            Debugger::warn(lcScreen(),
                           "[Screen] The editor's blank room is missing:", Theme::loadRoomTemplate(journey->space()));
    }
    return m_photoSource;
}

double PlantEditorScreen::startBrightness() const
{
    // Without services or a journey the brightness is 0, so a view that asks early still gets a
    // number.
    const AppServices *all = services();
    return all && all->journey() ? all->journey()->brightness() : 0;
}

void PlantEditorScreen::initialize()
{
    const SharedData *journey = services()->journey();
    const bool placed = journey->countAddedItems() > 0;
    // Coming back to placed items: no help, and the way on is there from the start.
    setLegendShown(!placed);
    setContinueShown(placed);
    setSliderShown(placed);
    // The gauge sweeps up from empty to the journey's rating.
    showRating();
    DragDropManager *dragDrop = services()->dragDrop();
    // The drag manager belongs to the app's services, not to this screen, so its drags get a hold
    // of their own beside the drop area's.
    connect(dragDrop, &DragDropManager::isDraggingChanged, this,
            [this, dragDrop] { holdGesture(m_dragHeld, dragDrop->isDragging()); });
    if (m_plantsOverlay)
        m_plantsOverlay->close();
    if (m_objectsOverlay)
        m_objectsOverlay->close();
    m_steps.start(m_dropArea, services()->journey());
    if (EditorSave *save = services()->editorSave()) {
        SharedData *state = services()->journey();
        // The photo is stored once, here; each later saveSpace() only names the file kept in
        // m_savedPhoto.
        if (state->hasUserPhoto())
            m_savedPhoto = save->keepPhoto(state->getUserPhoto(false));
        // Writes the starting state, so that there is something stored before the first step.
        saveSpace();
    }
    JourneyScreen::initialize();
}

// Turns a repeated on/off state into matched beginGesture() and endGesture() calls, with one flag
// per source. With area and drag both active the count is 2; when the drag ends it is 1, and the
// guard stays up. A second "on" from the same source adds nothing, which keeps the counted guard
// from getting stuck.
void PlantEditorScreen::holdGesture(bool &held, bool hold)
{
    if (held == hold)
        return;
    held = hold;
    if (hold)
        beginGesture();
    else
        endGesture();
}

void PlantEditorScreen::showRating()
{
    const RatingResult rating = services()->rating()->rating();
    if (m_gauge)
        m_gauge->showRatings(rating.airQuality(), rating.wellbeing());
}

void PlantEditorScreen::itemPlaced(PlantDropItem *item)
{
    // Must come before the step is recorded, since the end of a step saves the journey's counts.
    // Objects are skipped by the counting but still recorded as a step.
    countPlaced(item);
    m_steps.record(EditorHistory::Step::Drop);
}

void PlantEditorScreen::countPlaced(PlantDropItem *item)
{
    // Objects change nothing here: no count, no save, no rating, no tooltip.
    if (!item || !item->isPlant())
        return;
    SharedData *journey = services()->journey();
    journey->setTotalPlantsCount(journey->totalPlantsCount() + 1);
    // The count and the records are brought up to date before the rating is asked for, so that
    // gauge and tooltip speak of the photo with the new plant on it.
    m_dropArea->saveItems();
    const RatingController *rating = services()->rating();
    QString text = rating->getRatingCopy(rating->rating().wellbeing()).tooltip;
    showRating();
    // Only the first plant on an editor that opened empty gets here, and its greeting replaces the
    // rating text. Removing every plant does not bring the greeting back, because nothing hides
    // the way on again. Space 1 takes the indoor text, any other value the outdoor one.
    if (!m_continueShown) {
        setContinueShown(true);
        text = journey->space() == 1 ? FIRST_PLANT_INDOOR : FIRST_PLANT_OUTDOOR;
    }
    setSliderShown(true);
    // The tooltip is moved before it gets its text, so the new title does not start out on top of
    // the plant.
    keepTooltipClearOf(item);
    if (m_tooltip)
        m_tooltip->setTitle(text);
}

void PlantEditorScreen::setTooltipHome(const QRectF &home)
{
    if (m_tooltipHome == home)
        return;
    m_tooltipHome = home;
    emit tooltipPositionChanged();
}

QPointF PlantEditorScreen::tooltipPosition() const
{
    // The place found for the last plant wins over the home position, even if the home changes
    // later. Until a first plant is placed, it is the home's top left corner.
    return m_tooltipClear.value_or(m_tooltipHome.topLeft());
}

void PlantEditorScreen::keepTooltipClearOf(PlantDropItem *item)
{
    // A home without an area gives no tooltip size to place.
    if (m_tooltipHome.isEmpty())
        return;
    // The item with its tick and cross: the user is about to tap them.
    const int side = item->controlsAlignment();
    // The smallest rectangle around all three. A frame at (0, 0) sized 100 by 100 and a tick at
    // (90, -20) sized 40 by 40 give (0, -20) sized 130 by 120, before the cross is added.
    const QRectF footprint = item->frame().united(item->confirmRect(side)).united(item->cancelRect(side));
    const QRectF stage(0, 0, Theme::instance()->width(), Theme::instance()->height());
    const TooltipPlacement placement(stage, m_tooltipHome, Theme::scale(TOOLTIP_GAP));
    // The footprint is in the item's own coordinates and must be mapped to the screen's, in which
    // the stage and the home are given.
    const QPointF clear = placement.clearOf(item->mapRectToItem(this, footprint));
    if (m_tooltipClear == clear)
        return;
    m_tooltipClear = clear;
    emit tooltipPositionChanged();
}

void PlantEditorScreen::itemRemoved(PlantDropItem *item)
{
    SharedData *journey = services()->journey();
    // A removed object, or a null item, leaves the count alone, but the records, the gauge and the
    // history are still brought up to date.
    if (item && item->isPlant())
        journey->setTotalPlantsCount(journey->totalPlantsCount() - 1);
    if (m_dropArea)
        m_dropArea->saveItems();
    showRating();
    m_steps.record(EditorHistory::Step::Remove);
}

void PlantEditorScreen::undo()
{
    // Ignored while the picture is being taken, as a step given back now would change what it
    // shows.
    if (!m_finishing)
        m_steps.undo();
}

void PlantEditorScreen::redo()
{
    if (!m_finishing)
        m_steps.redo();
}

void PlantEditorScreen::stepsRestored(double brightness)
{
    // The journey's records, the gauge and the slider follow the step given back.
    if (m_dropArea)
        m_dropArea->saveItems();
    showRating();
    emit brightnessRestored(brightness);
}

void PlantEditorScreen::brightnessChanged(double value)
{
    // Applies the value without recording it. The step is recorded by brightnessMoved(), so a
    // slide through ten values can be undone as one.
    if (m_dropArea)
        m_dropArea->adjustBrightness(value);
}

void PlantEditorScreen::brightnessMoved()
{
    m_steps.record(EditorHistory::Step::Brightness);
    sendJourneyEvent(QStringLiteral(", brightness control"));
}

void PlantEditorScreen::addPlantsTouched()
{
    addTouched(m_plantsOverlay, QStringLiteral(", Add Plant Button"));
}

void PlantEditorScreen::addObjectsTouched()
{
    addTouched(m_objectsOverlay, QStringLiteral(", Add Object Button"));
}

void PlantEditorScreen::addTouched(SidebarOverlay *overlay, const QString &labelSuffix)
{
    // Without an overlay nothing opens, but the help still goes and the event is still sent.
    if (overlay)
        overlay->open();
    // The help does not come back on this screen.
    setLegendShown(false);
    sendJourneyEvent(labelSuffix);
}

void PlantEditorScreen::done()
{
    // Sent for every press, also for one that is ignored because a picture is already under way.
    sendJourneyEvent(QStringLiteral(", Im Done"));
    if (m_finishing || !m_dropArea)
        return;
    // Held until the picture is delivered or fails; meanwhile further presses, undo and redo do
    // nothing.
    m_finishing = true;
    PlantDropItem *active = m_dropArea->activePlant();
    // With no item being edited there are no controls to hide, so the picture can be taken at
    // once.
    if (!active || !active->isActive()) {
        takeScreenshot(false);
        return;
    }
    // The picture must not show the item's controls: wait until it has hidden them.
    m_redrawnItem = active;
    // Connected before the item is deactivated, so a redraw signalled within that call is not
    // missed.
    m_redrawn = connect(active, &PlantDropItem::redrawn, this, [this] {
        // One redraw is enough: if the connection stayed, each later one would take another
        // picture.
        stopWaitingForRedraw();
        takeScreenshot(true);
    });
    active->setActive(false);
}

void PlantEditorScreen::stopWaitingForRedraw()
{
    // Also reached when nothing is being waited for; an unset connection tests false and is
    // skipped.
    if (m_redrawn)
        disconnect(m_redrawn);
    m_redrawnItem.clear();
}

void PlantEditorScreen::takeScreenshot(bool afterNextFrame)
{
    ScreenshotController *screenshots = services()->screenshots();
    // The picture may arrive after the user has left; the guarded pointer is null then and the
    // callback does nothing.
    const QPointer<PlantEditorScreen> screen(this);
    const auto delivered = [screen](const QImage &picture) {
        if (!screen)
            return;
        // Unlocked before the result is looked at, so the editor works again whether or not there
        // is a picture.
        screen->m_finishing = false;
        // Without the picture the result screen has nothing to show or share:
        // stay, so that "I'M DONE" can be pressed again.
        if (picture.isNull()) {
            Debugger::error(lcScreenshot(), "[Screenshot] No screenshot of the photo; staying in the editor.");
            return;
        }
        // Announced first, so that those listening hear of the picture before the navigator is
        // asked for the result screen.
        emit screen->screenshotTaken();
        screen->raise(ScreenIds::RESULT);
    };
    // After a deactivation the item has redrawn, but the change must still reach a frame;
    // otherwise what is on screen already will do.
    if (afterNextFrame)
        screenshots->getScreenshotAfterNextFrame(m_dropArea, delivered);
    else
        screenshots->getScreenshot(m_dropArea, delivered);
}

void PlantEditorScreen::doubleTapped()
{
    // Nothing moves while the help bubble shows.
    if (m_legendShown)
        return;
    m_buttonsToggled = true;
    m_buttonsShown = !m_buttonsShown;
    setTitle(m_buttonsShown ? QString() : HIDDEN_BUTTONS_TITLE);
    emit buttonsShownChanged();
    sendJourneyEvent(QStringLiteral(", Double Click"));
}

bool PlantEditorScreen::holdGoingBack()
{
    // An object is on the photo before the journey has saved it.
    const bool placed = services()->journey()->countAddedItems() > 0 || (m_dropArea && m_dropArea->placedCount() > 0);
    // The question goes out only when the move is held. The answer comes back through
    // resumeGoingBack() or cancelGoingBack().
    if (placed)
        emit leaveQuestionRequested(LEAVE_QUESTION);
    return placed;
}

// Writes a complete snapshot each time rather than the change, so a save never depends on the one
// before. Without a save service the editor works on, but nothing is stored.
void PlantEditorScreen::saveSpace()
{
    EditorSave *save = services()->editorSave();
    if (!save)
        return;
    const SharedData *journey = services()->journey();
    EditorSaveState state;
    state.photoFile = m_savedPhoto;
    state.roomTemplate = Theme::loadRoomTemplate(journey->space());
    // A styling without a chosen look is stored with id 0.
    state.lookId = journey->selectedLook() ? journey->selectedLook()->id() : 0;
    state.space = journey->space();
    state.angle = journey->selectedAngle();
    state.roomSize = journey->roomSize();
    state.journey = journey->selectedJourney();
    state.totalPlantsCount = journey->totalPlantsCount();
    state.diffPlantsCounter = journey->diffPlantsCounter();
    state.brightness = journey->brightness();
    if (m_dropArea) {
        // Numbers only the items that are saved, in the area's order. If the second of three has
        // no ListItem entry, the others get 0 and 1, without a gap.
        int z = 0;
        for (const PlantDropItem *item : m_dropArea->placedItems()) {
            const auto entry = item->plant().objectCast<ListItem>();
            if (!entry)
                continue;
            state.items << SavedItem {entry->id(), item->isPlant(),   item->x(), item->y(), item->pictureScale(),
                                      z++,         item->isMirrored()};
        }
    }
    save->write(state);
}

// Runs before GO_BACK is raised, so the journey is already clear of this editor's items when the
// navigator acts. A cancelled move does not come here.
void PlantEditorScreen::beforeGoingBack()
{
    // Leaving backwards throws the styling away: nothing is left to continue.
    if (EditorSave *save = services()->editorSave())
        save->remove();
    // The editor's plants leave the count again, whichever way the user goes back.
    services()->journey()->removeAllItems(true);
}

// Like the two setters below, signals real changes only, so callers need not check first: the
// second plant placed asks for the slider again and no signal follows.
void PlantEditorScreen::setLegendShown(bool shown)
{
    if (m_legendShown == shown)
        return;
    m_legendShown = shown;
    emit legendShownChanged();
}

void PlantEditorScreen::setContinueShown(bool shown)
{
    if (m_continueShown == shown)
        return;
    m_continueShown = shown;
    emit continueShownChanged();
}

void PlantEditorScreen::setSliderShown(bool shown)
{
    if (m_sliderShown == shown)
        return;
    m_sliderShown = shown;
    emit sliderShownChanged();
}
