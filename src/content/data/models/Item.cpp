/*
 * Builds decorative objects through the shared row reader; having a stamp at all selects the
 * storage folder.
 */
#include "Item.h"

#include "data/SqlRow.h"
#include "data/models/ImagePaths.h"

QSharedPointer<Item> Item::fromRow(const SqlRow &row)
{
    auto item = QSharedPointer<Item>::create();
    item->readListItemFields(row);
    return item;
}

QString Item::file() const
{
    return ImagePaths::object(storedFile(), hasUpdated());
}
