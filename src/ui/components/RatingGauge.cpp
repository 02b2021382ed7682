#include "RatingGauge.h"

#include "AppServices.h"
#include "controllers/Analytics.h"
#include "data/SharedData.h"
#include "rating/RatingController.h"

RatingGauge::RatingGauge(QObject *parent) : GaugeSweep(nullptr, parent) { }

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
    const RatingCopy copy = services && services->rating() ? services->rating()->getRatingCopy(wellValue)
                                                           : RatingController::ratingCopy(wellValue, false);
    m_title = copy.title;
    m_description = copy.description;
    m_airTarget = airValue;
    m_wellTarget = wellValue;
    emit ratingsSet();
    setRatings(airValue, wellValue);
}

namespace {
// A score from 0 to 1 said in whole percents, with a tenth below ten so that
// a first small score is not said as nothing.
QString spokenPercent(double score)
{
    const double value = score * 100;
    return QString::number(value, 'f', value < 9.95 && qRound(value * 10) % 10 != 0 ? 1 : 0);
}
} // namespace

QString RatingGauge::spokenValue() const
{
    // The title breaks its line where it is drawn; said, it is one phrase.
    const QString title = m_title.simplified();
    return QStringLiteral("Air quality %1 percent, wellbeing %2 percent: %3")
            .arg(spokenPercent(m_airTarget), spokenPercent(m_wellTarget), title);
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
