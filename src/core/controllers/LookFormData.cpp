#include "LookFormData.h"

#include "data/SharedData.h"

LookFormData LookFormData::fromJourney()
{
    const SharedData *journey = SharedData::instance();
    return {journey->selectedLook(), journey->selectedPlants(), journey->filters()};
}
