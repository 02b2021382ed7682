/*
 * Computes the rating from the live journey each time it is asked. Five of the journey's signals
 * are passed on as ratingChanged, so a binding knows when to read it again. The band texts come
 * from a separate lookup by value, for which the journey only tells indoor from outdoor.
 */
#include "RatingController.h"

#include "data/Enum.h"
#include "data/SharedData.h"
#include "rating/Equation.h"

RatingController::RatingController(SharedData *journey, QObject *parent) : QObject(parent), m_journey(journey)
{
    for (auto signal : {&SharedData::spaceChanged, &SharedData::roomSizeChanged, &SharedData::totalPlantsCountChanged,
                        &SharedData::diffPlantsCounterChanged, &SharedData::placedItemsChanged})
        connect(m_journey, signal, this, &RatingController::ratingChanged);
}

RatingResult RatingController::rating() const
{
    const Equation equation(m_journey->totalPlantsCount(), m_journey->roomSize(), m_journey->arePlantsSame());
    const double airQuality = m_journey->space() == Enum::OUTDOOR ? 1 : equation.airQuality();
    return RatingResult(airQuality, equation.wellbeing());
}

RatingCopy RatingController::getRatingCopy(double value) const
{
    // A space other than INDOOR gets the outdoor tooltip.
    return ratingCopy(value, m_journey->space() == Enum::INDOOR);
}

RatingCopy RatingController::ratingCopy(double value, bool indoor)
{
    RatingCopy copy;
    double bound = 1;
    for (const RatingBand &band : Enum::ratingBands()) {
        // With thresholds of, say, 0.3, 0.6 and 1, a value of 0.5 skips 0.3 and settles on 0.6 in
        // whatever order the bands come, because bound only shrinks.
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
