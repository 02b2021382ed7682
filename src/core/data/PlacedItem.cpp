#include "PlacedItem.h"

qreal PlacedItem::imageScale() const
{
    if (!image)
        return 1;
    bool ok = false;
    const qreal scale = image->property("scale").toReal(&ok);
    return ok ? scale : 1;
}
