/*
 * Shows the result of the questionnaire and offers the looks browser as the next step. The rating
 * is read once during initialize() and kept in members, so the view's values stay fixed
 * afterwards.
 */
#include "ImproveRatingScreen.h"

#include "AppServices.h"
#include "Helpers.h"
#include "data/SharedData.h"
#include "rating/RatingController.h"

ImproveRatingScreen::ImproveRatingScreen(QQuickItem *parent) : JourneyScreen(parent)
{
    setTitle(QStringLiteral("Your rating"));
    setIsInverted(true);
    setHasBackButton(false);
}

void ImproveRatingScreen::initialize()
{
    const RatingController *controller = services()->rating();
    const RatingResult rating = controller->rating();
    m_airQuality = rating.airQuality();
    m_wellbeing = rating.wellbeing();
    // The text is chosen by the wellbeing value alone; air quality has no part in it.
    m_message = controller->getRatingCopy(m_wellbeing).description;
    emit ratingShown();
    JourneyScreen::initialize();
}

void ImproveRatingScreen::addNewPlants()
{
    // Set before the raise, so the flag is already in the journey when the looks screen is built.
    services()->journey()->setLookAndFeelShortcut(true);
    sendJourneyEvent(QStringLiteral(", your rating, add new"));
    raise(ScreenIds::LOOK_AND_FEEL);
}

void ImproveRatingScreen::explainAirQuality()
{
    services()->helpers()->createAirQualityPopup();
    sendJourneyEvent(QStringLiteral(", your rating, Air Quality"));
}

void ImproveRatingScreen::explainWellbeing()
{
    services()->helpers()->createWellbeingPopup();
    sendJourneyEvent(QStringLiteral(", your rating, Wellbeing"));
}
