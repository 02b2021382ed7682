/*
 * Stores the tapped tile as the journey's space, then lets two journey flags, set by the screens
 * before it, pick the next screen.
 */
#include "ChooseSpaceScreen.h"
#include "RoomSizeScreen.h"

#include "AppServices.h"
#include "data/Enum.h"
#include "data/SharedData.h"

ChooseSpaceScreen::ChooseSpaceScreen(QQuickItem *parent) : JourneyScreen(parent)
{
    setTitle(QStringLiteral("MY SPACE IS..."));
}

void ChooseSpaceScreen::chooseTile(const QString &title)
{
    // Any title other than INDOOR_TITLE counts as outdoor.
    const bool indoor = title == INDOOR_TITLE;
    SharedData *journey = services()->journey();
    journey->setSpace(indoor ? Enum::INDOOR : Enum::OUTDOOR);
    sendJourneyEvent(indoor ? QStringLiteral(", Indoor/Outdoor, Indoor") : QStringLiteral(", Indoor/Outdoor, Outdoor"));

    // Tested first, so the template flag wins when both flags are set.
    if (journey->chooseSpaceShortcutTemplate()) {
        raise(ScreenIds::PLANT_EDITOR);
        return;
    }
    if (!journey->chooseSpaceShortcut()) {
        openCameraWhenAllowed();
        return;
    }
    raise(RoomSizeScreen::ID);
}
