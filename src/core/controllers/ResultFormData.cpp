/*
 * Collects the journey's state and the current rating into one value for the result form.
 */
#include "ResultFormData.h"

#include "data/SharedData.h"
#include "rating/RatingController.h"

ResultFormData ResultFormData::fromJourney(const SharedData &journey, const RatingController &rating,
                                           const QImage &screenshot, const QImage &gauge)
{
    const RatingResult result = rating.rating();
    const QSharedPointer<Look> look = journey.selectedLook();
    // Aggregate initialisation: the values must follow the field order of the struct. Without a
    // look the name is empty.
    return {look ? look->name() : QString(),
            result,
            rating.getRatingCopy(result.wellbeing()),
            journey.getSavedPlants(),
            journey.filters(),
            screenshot,
            gauge};
}
