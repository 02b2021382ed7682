#include "JourneyScreen.h"

#include "AppServices.h"
#include "controllers/Analytics.h"
#include "data/SharedData.h"

void JourneyScreen::sendJourneyEvent(const QString &labelSuffix) const
{
    const QString journey = services()->journey()->selectedJourney();
    services()->analytics()->event(journey + QStringLiteral(" My Space"), QStringLiteral("Click"), journey + labelSuffix);
}
