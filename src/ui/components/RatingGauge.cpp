#include "RatingGauge.h"

#include "controllers/Analytics.h"
#include "data/SharedData.h"
#include "rating/RatingController.h"

RatingGauge::RatingGauge(QObject *parent) : GaugeSweep(nullptr, parent) {}

void RatingGauge::showRatings(double airValue, double wellValue)
{
    const RatingCopy copy = RatingController::getRatingCopy(wellValue);
    m_title = copy.title;
    m_description = copy.description;
    emit ratingsSet();
    setRatings(airValue, wellValue);
}

void RatingGauge::reportInfo()
{
    const QString journey = SharedData::instance()->selectedJourney();
    Analytics::event(journey + QStringLiteral(" My Space"), QStringLiteral("Click"),
                     journey + QStringLiteral(", Results screen, info"));
}
