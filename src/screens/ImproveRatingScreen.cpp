#include "ImproveRatingScreen.h"

#include "Helpers.h"
#include "data/JourneyFlags.h"
#include "rating/RatingController.h"

ImproveRatingScreen::ImproveRatingScreen(QQuickItem *parent) : JourneyScreen(parent)
{
    setTitle(QStringLiteral("Your rating"));
    setIsInverted(true);
    setHasBackButton(false);
    const RatingResult rating = RatingController::rating();
    m_airQuality = rating.airQuality();
    m_wellbeing = rating.wellbeing();
    m_message = RatingController::getRatingCopy(m_wellbeing).description;
}

void ImproveRatingScreen::addNewPlants()
{
    JourneyFlags::lookAndFeelShortcut = true;
    raise(ScreenIds::LOOK_AND_FEEL);
    sendJourneyEvent(QStringLiteral(", your rating, add new"));
}

void ImproveRatingScreen::explainAirQuality()
{
    Helpers::createAirQualityPopup();
    sendJourneyEvent(QStringLiteral(", your rating, Air Quality"));
}

void ImproveRatingScreen::explainWellbeing()
{
    Helpers::createWellbeingPopup();
    sendJourneyEvent(QStringLiteral(", your rating, Wellbeing"));
}
