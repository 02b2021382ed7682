#pragma once

#include "data/models/Look.h"
#include "data/models/ModelList.h"

#include <QSharedPointer>

class SharedData;

// What the look form sends besides the name and the address.
struct LookFormData
{
    QSharedPointer<Look> look;
    PlantList plants;
    FilterList filters;

    // The selected look with the plants loaded for it, and all filters.
    static LookFormData fromJourney(const SharedData &journey);
};
