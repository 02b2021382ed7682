#include "JourneyScreen.h"

#include "controllers/Analytics.h"
#include "data/SharedData.h"

void JourneyScreen::sendJourneyEvent(const QString &labelSuffix)
{
    const QString journey = SharedData::instance()->selectedJourney();
    Analytics::event(journey + QStringLiteral(" My Space"), QStringLiteral("Click"), journey + labelSuffix);
}
