#pragma once

#include "data/models/ModelList.h"
#include "rating/RatingCopy.h"
#include "rating/RatingResult.h"

#include <QImage>
#include <QString>

class RatingController;
class SharedData;

// What the result form sends besides the name and the address: the rating,
// its texts, the placed plants with their counts and both pictures.
struct ResultFormData
{
    QString lookName;
    RatingResult result;
    RatingCopy copy;
    PlantList plants;
    FilterList filters;
    QImage screenshot;
    QImage gauge;

    // The current rating and placed plants of the journey, with the opener's pictures.
    static ResultFormData fromJourney(const SharedData &journey, const RatingController &rating,
                                      const QImage &screenshot, const QImage &gauge);
};
