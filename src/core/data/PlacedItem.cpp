/*
 * Notes a placed picture's scale while the picture exists and later answers with the live scale,
 * or the noted one when that cannot be read.
 */
#include "PlacedItem.h"

PlacedItem PlacedItem::make(qreal x, qreal y, QObject *image, const QSharedPointer<ContentRecord> &plant)
{
    PlacedItem placed{x, y, image, plant};
    // With a null image this leaves the default of 1.
    placed.savedScale = placed.imageScale();
    return placed;
}

qreal PlacedItem::imageScale() const
{
    if (!image)
        return savedScale;
    bool ok = false;
    const qreal scale = image->property("scale").toReal(&ok);
    return ok ? scale : savedScale;
}
