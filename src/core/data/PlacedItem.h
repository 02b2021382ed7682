#pragma once

#include "data/models/ContentRecord.h"

#include <QPointer>
#include <QSharedPointer>

// One item the user placed on the photo in the editor: where it was when the
// record was made, its picture (whose scale is read back later, so a resize
// after the record was written still counts) and its content model.
struct PlacedItem
{
    qreal x = 0;
    qreal y = 0;
    QPointer<QObject> image;
    QSharedPointer<ContentRecord> plant;
    // The picture's scale when the record was made: the editor that showed
    // the picture is gone by the time a new one re-creates the items.
    qreal savedScale = 1;

    static PlacedItem make(qreal x, qreal y, QObject *image, const QSharedPointer<ContentRecord> &plant);
    // The picture's current "scale" property; the saved scale once the picture is gone.
    qreal imageScale() const;
};
