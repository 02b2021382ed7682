#pragma once

#include <QString>

// One band of the rating: the wellbeing up to which it applies and its texts.
struct RatingBand
{
    QString key;
    double treshold = 0;
    QString title;
    QString excerpt;
    QString description;
    QString tooltipIndoor;
    QString tooltipOutdoor;
};
