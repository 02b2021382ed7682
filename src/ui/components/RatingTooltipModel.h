#pragma once

#include "rating/RatingTooltipTimeline.h"

#include <QtQml/qqmlregistration.h>

// The tooltip's timeline, for its view: fade in, hold, fade out per message.
class RatingTooltipModel : public RatingTooltipTimeline
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit RatingTooltipModel(QObject *parent = nullptr) : RatingTooltipTimeline(nullptr, parent) {}
};
