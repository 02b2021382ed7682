#pragma once

#include "data/models/ContentRecord.h"

#include <QSharedPointer>

// One item the user placed on the photo in the editor: where it is, the
// scale of its picture, whether it is mirrored and its content model. The editor writes the record
// again whenever an item moves or is resized, so it always holds the last
// values, also after the editor that showed the pictures is gone.
struct PlacedItem
{
    qreal x = 0;
    qreal y = 0;
    qreal scale = 1;
    // The picture is flipped horizontally.
    bool mirrored = false;
    QSharedPointer<ContentRecord> plant;
    // The brightness matched to the photo, as an offset from the journey's
    // brightness; 0 once the user has set the brightness by hand.
    qreal light = 0;
};
