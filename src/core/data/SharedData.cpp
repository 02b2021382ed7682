/*
 * Holds the state of one journey and tells listeners when it changes. The simple setters store a
 * value and signal only a real difference, while the list setters also refill the model that views
 * read. Choosing a look, space or angle does not fetch anything: the load methods read those three
 * when called and deliver their lists through callbacks. Items placed in the editor are kept apart
 * from the lists on offer, and the count of distinct plants is worked out from them on each
 * request.
 */
#include "SharedData.h"

#include "data/DB.h"
#include "data/models/Filter.h"
#include "data/models/Item.h"
#include "data/models/Plant.h"
#include "debug/Debugger.h"

#include <algorithm>

// Each list model gets the meta-object of the record type it will show. The database is kept as a
// plain pointer, so it must be non-null and outlive the loads started here. The selected look
// stays null until initialize() or a setter fills it.
SharedData::SharedData(DB *database, QObject *parent)
    : QObject(parent), m_database(database), m_selectedPlantsModel(Plant::staticMetaObject),
      m_selectedObjectsModel(Item::staticMetaObject), m_filtersModel(Filter::staticMetaObject)
{ }

// Stores the value only; call loadPlants() afterwards to bring the offered plants in line with the
// new space.
void SharedData::setSpace(int space)
{
    if (m_space == space)
        return;
    m_space = space;
    emit spaceChanged();
}

void SharedData::setRoomSize(double roomSize)
{
    if (m_roomSize == roomSize)
        return;
    m_roomSize = roomSize;
    emit roomSizeChanged();
}

void SharedData::setTotalPlantsCount(double count)
{
    // Taking away more plants than were counted (a stale record, a removal
    // counted twice) stops at none.
    count = std::max(0.0, count);
    // Compares after the clamp, so setting -2 when the count is already 0 signals nothing.
    if (m_totalPlantsCount == count)
        return;
    m_totalPlantsCount = count;
    emit totalPlantsCountChanged();
}

void SharedData::setDiffPlantsCounter(double counter)
{
    if (m_diffPlantsCounter == counter)
        return;
    m_diffPlantsCounter = counter;
    emit diffPlantsCounterChanged();
}

// A zero count is stored as a missing key, which plantCount() reads back as 0. The map is
// therefore empty when no size is counted, and clearPlantCounts() relies on that to decide whether
// to signal.
void SharedData::setPlantCount(const QString &size, double count)
{
    if (plantCount(size) == count)
        return;
    if (count == 0)
        m_plantCounts.remove(size);
    else
        m_plantCounts.insert(size, count);
    emit plantCountsChanged();
}

QVariantMap SharedData::plantCounts() const
{
    QVariantMap counts;
    for (auto it = m_plantCounts.cbegin(); it != m_plantCounts.cend(); ++it)
        counts.insert(it.key(), it.value());
    return counts;
}

void SharedData::clearPlantCounts()
{
    if (m_plantCounts.isEmpty())
        return;
    m_plantCounts.clear();
    emit plantCountsChanged();
}

void SharedData::setSelectedJourney(const QString &journey)
{
    if (m_selectedJourney == journey)
        return;
    m_selectedJourney = journey;
    emit selectedJourneyChanged();
}

void SharedData::setSelectedLook(const QSharedPointer<Look> &look)
{
    // Compares pointers, not contents: another Look object with the same id counts as a change.
    if (m_selectedLook == look)
        return;
    m_selectedLook = look;
    emit selectedLookChanged();
}

void SharedData::setSelectedAngle(bool corner)
{
    if (m_selectedAngle == corner)
        return;
    m_selectedAngle = corner;
    emit selectedAngleChanged();
}

void SharedData::setBrightness(double brightness)
{
    if (m_brightness == brightness)
        return;
    m_brightness = brightness;
    emit brightnessChanged();
}

void SharedData::setListDownloaded(bool downloaded)
{
    if (m_isListDownloaded == downloaded)
        return;
    m_isListDownloaded = downloaded;
    emit isListDownloadedChanged();
}

void SharedData::setChooseSpaceShortcut(bool on)
{
    if (m_chooseSpaceShortcut == on)
        return;
    m_chooseSpaceShortcut = on;
    emit journeyFlagsChanged();
}

void SharedData::setChooseSpaceShortcutTemplate(bool on)
{
    if (m_chooseSpaceShortcutTemplate == on)
        return;
    m_chooseSpaceShortcutTemplate = on;
    emit journeyFlagsChanged();
}

void SharedData::setLookAndFeelShortcut(bool on)
{
    if (m_lookAndFeelShortcut == on)
        return;
    m_lookAndFeelShortcut = on;
    emit journeyFlagsChanged();
}

// Replaces the list and the model before signalling, so a listener finds both up to date. Unlike
// the simple setters, it signals on every call, even for an equal list.
void SharedData::setSelectedPlants(const PlantList &plants)
{
    m_selectedPlants = plants;
    m_selectedPlantsModel.setRecords(plants.records());
    emit selectedPlantsChanged();
}

void SharedData::setSelectedObjects(const ItemList &objects)
{
    m_selectedObjects = objects;
    m_selectedObjectsModel.setRecords(objects.records());
    emit selectedObjectsChanged();
}

void SharedData::setFilters(const FilterList &filters)
{
    m_filters = filters;
    m_filtersModel.setRecords(filters.records());
    emit filtersChanged();
}

// The reads run one after the other: filters are requested only once the plants have been stored,
// so the callback finds both lists set. The look is set first because loadPlants() takes its id
// from there.
void SharedData::initialize(std::function<void()> callback)
{
    m_initializeCallback = std::move(callback);
    setSelectedLook(Look::none());
    loadPlants([this] {
        m_database->getFilters([this](const QString &, const FilterList &filters) {
            setFilters(filters);
            if (m_initializeCallback)
                m_initializeCallback();
        });
    });
}

// Puts the journey back to its starting values but leaves brightness and the filters alone. Each
// setter signals by itself, so listeners can see a half-reset state in between.
void SharedData::resetData(bool resetShortcuts)
{
    const QSharedPointer<Look> noLook = Look::none();
    setListDownloaded(false);
    setTotalPlantsCount(0);
    setSelectedJourney(QString::fromLatin1(JourneyStyle));
    setRoomSize(DefaultRoomSize);
    setSelectedLook(noLook);
    setSpace(0);
    setSelectedAngle(false);
    setDiffPlantsCounter(0);
    clearPlantCounts();
    removeUserPhoto();
    // Called without resetCounter, since the total was already set to 0 above.
    removeAllItems();
    if (resetShortcuts) {
        setChooseSpaceShortcut(false);
        setChooseSpaceShortcutTemplate(false);
        setLookAndFeelShortcut(false);
    }
    // Has to come after the look, space and angle are reset, because the query takes its arguments
    // from them at this point.
    loadPlants();
}

// Look, space and angle are read when the request is made, not when the answer arrives. The
// callback runs after the list is stored, so it can use selectedPlants().
void SharedData::loadPlants(std::function<void()> callback)
{
    const double lookId = m_selectedLook ? m_selectedLook->id() : 0;
    m_database->findPlants(
            lookId,
            [this, callback = std::move(callback)](const QString &, const PlantList &plants) {
                setSelectedPlants(plants);
                Debugger::log(lcSharedData(), "Loading plants: ", plants.length());
                if (callback)
                    callback();
            },
            m_space, m_selectedAngle);
}

// Objects depend on the angle alone; neither the look nor the space is passed on.
void SharedData::loadObjects(std::function<void()> callback)
{
    m_database->getItems(
            [this, callback = std::move(callback)](const QString &, const ItemList &objects) {
                setSelectedObjects(objects);
                Debugger::log(lcSharedData(), "Loading objects: ", objects.length());
                if (callback)
                    callback();
            },
            m_selectedAngle);
}

// Exactly one of the two callbacks is picked, and an empty one is skipped. With 3 indoor and 2
// outdoor plants offersBoth() is false, so tooLess runs; with 3 and 3 it is tooMany.
void SharedData::countPlantsInSpaces(std::function<void()> tooLess, std::function<void()> tooMany)
{
    countLookSpaces([tooLess = std::move(tooLess), tooMany = std::move(tooMany)](const LookSpaces &spaces) {
        const auto &chosen = spaces.offersBoth() ? tooMany : tooLess;
        if (chosen)
            chosen();
    });
}

void SharedData::countLookSpaces(std::function<void(const LookSpaces &)> callback)
{
    // Look id and angle are copied once and used for both queries, so the two counts describe the
    // same choice even if the user changes it in between. The lists on offer are not touched.
    const double lookId = m_selectedLook ? m_selectedLook->id() : 0;
    const bool angle = m_selectedAngle;
    m_database->findPlants(
            lookId,
            [database = m_database, lookId, angle, callback = std::move(callback)](const QString &,
                                                                                   const PlantList &indoor) {
                // The outdoor query starts inside the indoor callback and carries the indoor count
                // along by value, so both numbers are known when the caller is called.
                database->findPlants(
                        lookId,
                        [callback, indoorCount = indoor.length()](const QString &, const PlantList &outdoor) {
                            if (callback)
                                callback(LookSpaces(indoorCount, outdoor.length()));
                        },
                        Enum::OUTDOOR, angle);
            },
            Enum::INDOOR, angle);
}

// Placing A, B, A gives A with count 2 and B with count 1. The method is const, yet it overwrites
// the count on the plant records themselves, and so do countUniquePlants() and arePlantsSame(),
// which build on it.
PlantList SharedData::getSavedPlants() const
{
    PlantList saved;
    for (const PlacedItem &placed : m_plants) {
        const auto plant = placed.plant.objectCast<Plant>();
        // Records that are not plants can get in through addPlant(), which does not check the
        // type; they are left out here.
        if (!plant)
            continue;
        const PlantList same = saved.where("id", plant->id());
        if (!same.isEmpty()) {
            same.at(0)->setCount(same.at(0)->count() + 1);
        } else {
            // Starts again at 1 for the first copy, so counts left by an earlier call do not add
            // up.
            plant->setCount(1);
            saved.append(plant);
        }
    }
    return saved;
}

int SharedData::countUniquePlants() const
{
    return static_cast<int>(getSavedPlants().length());
}

// One placed kind and no rated column give 1, which is true; one of each gives 2, which is false.
// An empty journey gives 0 and also counts as the same.
bool SharedData::arePlantsSame() const
{
    const int unique = countUniquePlants();
    Debugger::info(lcSharedData(), "[SharedData] arePlantsSame: ", unique, m_diffPlantsCounter);
    return unique + m_diffPlantsCounter <= 1;
}

// A null model fails the cast as well and is filed under the objects.
void SharedData::addListItem(qreal x, qreal y, qreal scale, const QSharedPointer<ContentRecord> &model, bool mirrored,
                             qreal light)
{
    if (model.objectCast<Plant>())
        addPlant(x, y, scale, model, mirrored, light);
    else
        addObject(x, y, scale, model, mirrored, light);
}

void SharedData::addPlant(qreal x, qreal y, qreal scale, const QSharedPointer<ContentRecord> &model, bool mirrored,
                          qreal light)
{
    Debugger::log(lcSharedData(), "[SharedData] Adding plant at ", x, y, "scale", scale);
    m_plants.append(PlacedItem {x, y, scale, mirrored, model, light});
    emit placedItemsChanged();
}

void SharedData::addObject(qreal x, qreal y, qreal scale, const QSharedPointer<ContentRecord> &model, bool mirrored,
                           qreal light)
{
    m_objects.append(PlacedItem {x, y, scale, mirrored, model, light});
    emit placedItemsChanged();
}

void SharedData::removeAllItems(bool resetCounter)
{
    // Has to run before the lists are emptied, as it needs their size: a total of 5 with 3 placed
    // plants leaves 2. Placed objects do not affect the total.
    if (resetCounter)
        setTotalPlantsCount(m_totalPlantsCount - static_cast<double>(m_plants.size()));
    // Remembered before clearing, so that emptying an already empty editor sends no signal.
    const bool hadItems = !m_plants.isEmpty() || !m_objects.isEmpty();
    m_plants = {};
    m_objects = {};
    if (hadItems)
        emit placedItemsChanged();
}

// Signals on every call, because a new photo may replace an old one while hasUserPhoto stays true.
void SharedData::cacheUserPhoto(const QImage &photo)
{
    m_photo.cache(photo);
    emit userPhotoChanged();
}

QImage SharedData::getUserPhoto(bool keepInCache)
{
    return m_photo.take(keepInCache);
}

void SharedData::removeUserPhoto()
{
    // Asked before the removal, since afterwards it could no longer tell whether there was a photo
    // to announce as gone.
    const bool had = m_photo.hasPhoto();
    m_photo.remove();
    if (had)
        emit userPhotoChanged();
}
