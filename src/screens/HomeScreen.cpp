#include "HomeScreen.h"
#include "ChooseSpaceScreen.h"

#include "controllers/Analytics.h"
#include "controllers/GeolocationController.h"
#include "data/JourneyFlags.h"
#include "data/SharedData.h"
#include "utils/Settings.h"

HomeScreen::HomeScreen(QQuickItem *parent) : AbstractScreen(parent)
{
    setHasHeader(false);
    SharedData::instance()->resetData();
}

QString HomeScreen::websiteUrl() const
{
    return Settings::websiteUrl();
}

void HomeScreen::onEntranceFinished()
{
    GeolocationController::instance()->getLocation();
}

void HomeScreen::chooseStyle()
{
    SharedData::instance()->resetData();
    JourneyFlags::lookAndFeelShortcut = false;
    SharedData::instance()->setSelectedJourney(QStringLiteral("Style"));
    raise(ScreenIds::LOOK_AND_FEEL);
    Analytics::event(CATEGORY, QStringLiteral("Click"), QStringLiteral("Home, Style my space"));
}

void HomeScreen::chooseRate()
{
    SharedData::instance()->resetData();
    JourneyFlags::chooseSpaceShortcut = true;
    SharedData::instance()->setSelectedJourney(QStringLiteral("Rate"));
    raise(ChooseSpaceScreen::ID);
    Analytics::event(CATEGORY, QStringLiteral("Click"), QStringLiteral("Home, Rate my space"));
}

void HomeScreen::openAbout()
{
    Analytics::event(CATEGORY, QStringLiteral("Click"), QStringLiteral("Home, Verdanta Logo"));
}

void HomeScreen::aboutGotIt()
{
    Analytics::event(CATEGORY, QStringLiteral("Click"), QStringLiteral("Home, Logo, Got it"));
}

void HomeScreen::aboutClosed()
{
    Analytics::event(CATEGORY, QStringLiteral("Click"), QStringLiteral("Home, Logo, Close"));
}
