#include "ResultFormData.h"

#include "data/SharedData.h"
#include "rating/RatingController.h"

ResultFormData ResultFormData::fromJourney(const QImage &screenshot, const QImage &gauge)
{
    const SharedData *journey = SharedData::instance();
    const RatingResult rating = RatingController::rating();
    const QSharedPointer<Look> look = journey->selectedLook();
    return {look ? look->name() : QString(),
            rating,
            RatingController::getRatingCopy(rating.wellbeing()),
            journey->getSavedPlants(),
            journey->filters(),
            screenshot,
            gauge};
}
