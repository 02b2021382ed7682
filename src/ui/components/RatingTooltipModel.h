#pragma once

#include "rating/RatingTooltipTimeline.h"

#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// The tooltip's timeline, for its view: fade in, hold, fade out per message,
// on the clock of its engine's services.
class RatingTooltipModel : public RatingTooltipTimeline, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
public:
    explicit RatingTooltipModel(QObject *parent = nullptr) : RatingTooltipTimeline(nullptr, parent) { }

    void classBegin() override;
    void componentComplete() override { }
};
