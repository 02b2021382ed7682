#include "HomeScreen.h"
#include "ChooseSpaceScreen.h"

#include "AppServices.h"
#include "controllers/Analytics.h"
#include "controllers/GeolocationController.h"
#include "data/SharedData.h"
#include "utils/Settings.h"

HomeScreen::HomeScreen(QQuickItem *parent) : AbstractScreen(parent)
{
    setHasHeader(false);
}

void HomeScreen::initialize()
{
    services()->journey()->resetData();
    AbstractScreen::initialize();
}

QString HomeScreen::websiteUrl() const
{
    return Settings::websiteUrl();
}

void HomeScreen::onEntranceFinished()
{
    services()->location()->getLocation();
}

void HomeScreen::chooseStyle()
{
    SharedData *journey = services()->journey();
    journey->resetData();
    journey->setLookAndFeelShortcut(false);
    journey->setSelectedJourney(QStringLiteral("Style"));
    // The click before the screen view of the screen it opens.
    services()->analytics()->event(CATEGORY, QStringLiteral("Click"), QStringLiteral("Home, Style my space"));
    raise(ScreenIds::LOOK_AND_FEEL);
}

void HomeScreen::chooseRate()
{
    SharedData *journey = services()->journey();
    journey->resetData();
    journey->setChooseSpaceShortcut(true);
    journey->setSelectedJourney(QStringLiteral("Rate"));
    services()->analytics()->event(CATEGORY, QStringLiteral("Click"), QStringLiteral("Home, Rate my space"));
    raise(ChooseSpaceScreen::ID);
}

void HomeScreen::openAbout()
{
    services()->analytics()->event(CATEGORY, QStringLiteral("Click"), QStringLiteral("Home, Verdanta Logo"));
}

void HomeScreen::aboutGotIt()
{
    services()->analytics()->event(CATEGORY, QStringLiteral("Click"), QStringLiteral("Home, Logo, Got it"));
}

void HomeScreen::aboutClosed()
{
    services()->analytics()->event(CATEGORY, QStringLiteral("Click"), QStringLiteral("Home, Logo, Close"));
}
