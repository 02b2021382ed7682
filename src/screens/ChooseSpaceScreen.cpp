#include "ChooseSpaceScreen.h"
#include "RoomSizeScreen.h"

#include "AppServices.h"
#include "controllers/AlertPopup.h"
#include "controllers/CameraController.h"
#include "data/Enum.h"
#include "data/SharedData.h"


ChooseSpaceScreen::ChooseSpaceScreen(QQuickItem *parent) : JourneyScreen(parent)
{
    setTitle(QStringLiteral("MY SPACE IS..."));
}

void ChooseSpaceScreen::chooseTile(const QString &title)
{
    const bool indoor = title == INDOOR_TITLE;
    SharedData *journey = services()->journey();
    journey->setSpace(indoor ? Enum::INDOOR : Enum::OUTDOOR);
    sendJourneyEvent(indoor ? QStringLiteral(", Indoor/Outdoor, Indoor") : QStringLiteral(", Indoor/Outdoor, Outdoor"));

    if (journey->chooseSpaceShortcutTemplate()) {
        raise(ScreenIds::PLANT_EDITOR);
        return;
    }
    if (!journey->chooseSpaceShortcut()) {
        services()->camera()->requestPermissions(
            this, [this] { raise(ScreenIds::CAMERA); },
            [this](const QString &errorId) { handlePermissionError(errorId); });
        return;
    }
    raise(RoomSizeScreen::ID);
}

void ChooseSpaceScreen::handlePermissionError(const QString &errorId)
{
    if (errorId == CameraController::EVENT_PERMISSIONS_DENIED && services()->camera()->canOpenDeviceSettings()) {
        emit permissionWarningRequested(DENIED_MESSAGE);
        return;
    }
    QString text = CAMERA_ERROR_TEXT;
    services()->alerts()->show(QStringLiteral("Whoa!"), text.replace(QStringLiteral("{0}"), errorId));
}

void ChooseSpaceScreen::openDeviceSettings()
{
    services()->camera()->openSettings();
}
