/*
 * Rebuilds the journey from a saved state in two stages. The photo and the plain fields go in at
 * once; the items wait until the plant and then the object list has loaded, because each item is
 * looked up there. The callback gets true at the end of that chain, or false straight away when
 * the photo cannot be decoded.
 */
#include "EditorResume.h"

#include "data/SharedData.h"
#include "data/models/Item.h"
#include "data/models/Look.h"
#include "data/models/Plant.h"
#include "debug/Debugger.h"
#include "editor/EditorSave.h"

#include <QImage>

#include <algorithm>

EditorResume::EditorResume(SharedData *journey, EditorSave *save) : m_journey(journey), m_save(save) { }

void EditorResume::resume(const EditorSaveState &state, std::function<void(bool)> done)
{
    m_journey->resetData();
    if (!state.photoFile.isEmpty()) {
        const QImage photo(m_save->photoPath(state.photoFile));
        // Giving up here leaves the journey already reset, with nothing of the state applied.
        if (photo.isNull()) {
            Debugger::warn(lcEditorSave(), "[EditorSave] The saved photo cannot be read:", state.photoFile);
            if (done)
                done(false);
            return;
        }
        m_journey->cacheUserPhoto(photo);
        // Ties the picture to its existing file, so that keepPhoto returns that name for it and
        // writes no second JPEG.
        m_save->adoptPhoto(photo, state.photoFile);
    }
    auto look = QSharedPointer<Look>::create();
    look->setId(state.lookId);
    m_journey->setSelectedLook(look);
    m_journey->setSpace(state.space);
    m_journey->setSelectedAngle(state.angle);
    m_journey->setRoomSize(state.roomSize);
    if (!state.journey.isEmpty())
        m_journey->setSelectedJourney(state.journey);
    m_journey->setDiffPlantsCounter(state.diffPlantsCounter);
    m_journey->setBrightness(state.brightness);
    // The lists the items come from, for this look, space and angle.
    SharedData *journey = m_journey;
    // The callbacks hold copies of the journey pointer, the state and done, but not this, since
    // they may run after resume has returned.
    journey->loadPlants([journey, state, done] {
        journey->loadObjects([journey, state, done] {
            placeItems(journey, state);
            // Set after the items, so the saved total stands whatever placing them did to it.
            journey->setTotalPlantsCount(state.totalPlantsCount);
            if (done)
                done(true);
        });
    });
}

void EditorResume::placeItems(SharedData *journey, const EditorSaveState &state)
{
    QList<SavedItem> items = state.items;
    // Equal z values keep their saved order: z 2, 0, 2 gives the second item, then the first, then
    // the third.
    std::stable_sort(items.begin(), items.end(), [](const SavedItem &a, const SavedItem &b) { return a.z < b.z; });
    const PlantList plants = journey->selectedPlants();
    const ItemList objects = journey->selectedObjects();
    for (const SavedItem &item : std::as_const(items)) {
        QSharedPointer<ContentRecord> model;
        if (item.plant) {
            const PlantList found = plants.where("id", item.id);
            if (!found.isEmpty())
                model = found.at(0);
        } else {
            const ItemList found = objects.where("id", item.id);
            if (!found.isEmpty())
                model = found.at(0);
        }
        if (!model) {
            Debugger::warn(lcEditorSave(), "[EditorSave] A saved item is no longer in the catalogue, left out:",
                           item.plant ? "plant" : "object", item.id);
            continue;
        }
        journey->addListItem(item.x, item.y, item.scale, model, item.mirrored);
    }
}
