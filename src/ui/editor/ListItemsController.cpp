/*
 * Walks the journey's placed objects and then its placed plants, building one PlantDropItem per
 * record and handing it to the drop area.
 */
#include "ListItemsController.h"

#include "DropArea.h"
#include "PlantDropItem.h"
#include "data/SharedData.h"
#include "data/models/ListItem.h"

void ListItemsController::redrawListItems(DropArea *area, const SharedData &journey)
{
    for (const QList<PlacedItem> &group : {journey.placedObjects(), journey.placedPlants()}) {
        for (const PlacedItem &record : group) {
            auto *item = new PlantDropItem;
            item->setPlant(record.plant);
            // A record that is no ListItem is still placed, but without a source, so its picture
            // URL stays empty.
            if (const auto entry = record.plant.objectCast<ListItem>())
                item->setSource(entry->file());
            item->setPosition({record.x, record.y});
            item->setMirrored(record.mirrored);
            // A brightness set by hand since wins over the light matched at the drop.
            item->setLightOffset(journey.brightness() == 0 ? record.light : 0);
            area->placeItem(item, false, false);
            item->setPictureScale(record.scale);
        }
    }
}
