/*
 * Gathers the journey's current choices; the look may be null.
 */
#include "LookFormData.h"

#include "data/SharedData.h"

LookFormData LookFormData::fromJourney(const SharedData &journey)
{
    return {journey.selectedLook(), journey.selectedPlants(), journey.filters()};
}
