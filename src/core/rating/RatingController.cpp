#include "RatingController.h"

#include "data/Enum.h"
#include "data/SharedData.h"
#include "rating/Equation.h"

#include <QCoreApplication>

RatingController *RatingController::instance()
{
    static RatingController *s_instance = new RatingController(QCoreApplication::instance());
    return s_instance;
}

RatingController::RatingController(QObject *parent) : QObject(parent)
{
    SharedData *data = SharedData::instance();
    for (auto signal : {&SharedData::spaceChanged, &SharedData::roomSizeChanged, &SharedData::totalPlantsCountChanged,
                        &SharedData::diffPlantsCounterChanged, &SharedData::placedItemsChanged})
        connect(data, signal, this, &RatingController::ratingChanged);
}

RatingResult RatingController::rating()
{
    const SharedData *data = SharedData::instance();
    const Equation equation(data->totalPlantsCount(), data->roomSize(), data->arePlantsSame());
    const double airQuality = data->space() == Enum::OUTDOOR ? 1 : equation.airQuality();
    return RatingResult(airQuality, equation.wellbeing());
}

RatingCopy RatingController::getRatingCopy(double value)
{
    RatingCopy copy;
    double bound = 1;
    const bool indoor = SharedData::instance()->space() == Enum::INDOOR;
    for (const RatingBand &band : Enum::ratingBands()) {
        if (value <= band.treshold && band.treshold <= bound) {
            copy.title = band.title.toUpper();
            copy.description = band.description;
            copy.excerpt = band.excerpt;
            copy.tooltip = indoor ? band.tooltipIndoor : band.tooltipOutdoor;
            bound = band.treshold;
        }
    }
    return copy;
}
