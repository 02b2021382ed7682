/*
 * Feeds the gauge with its engine's services: the clock on creation, the band texts when ratings
 * are shown, and analytics when the info button is pressed. Each method looks the services up
 * again and copes with their absence.
 */
#include "RatingGauge.h"

#include "AppServices.h"
#include "controllers/Analytics.h"
#include "data/SharedData.h"
#include "rating/RatingController.h"

RatingGauge::RatingGauge(QObject *parent) : GaugeSweep(nullptr, parent) {}

void RatingGauge::classBegin()
{
    // The constructor passes a null clock; this sets it before QML assigns the object's
    // properties.
    if (AppServices *services = AppServices::of(this))
        setClock(services->clock());
}

void RatingGauge::showRatings(double airValue, double wellValue)
{
    const AppServices *services = AppServices::of(this);
    // Without a rating service the static ratingCopy() supplies the texts.
    const RatingCopy copy = services && services->rating() ? services->rating()->getRatingCopy(wellValue)
                                                           : RatingController::ratingCopy(wellValue, false);
    m_title = copy.title;
    m_description = copy.description;
    // The texts are announced before the sweep starts.
    emit ratingsSet();
    setRatings(airValue, wellValue);
}

void RatingGauge::reportInfo()
{
    const AppServices *services = AppServices::of(this);
    if (!services || !services->journey() || !services->analytics())
        return;
    const QString journey = services->journey()->selectedJourney();
    services->analytics()->event(journey + QStringLiteral(" My Space"), QStringLiteral("Click"),
                                 journey + QStringLiteral(", Results screen, info"));
}
