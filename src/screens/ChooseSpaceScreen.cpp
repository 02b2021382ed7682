#include "ChooseSpaceScreen.h"
#include "RoomSizeScreen.h"

#include "controllers/AlertPopup.h"
#include "controllers/CameraController.h"
#include "data/Enum.h"
#include "data/JourneyFlags.h"
#include "data/SharedData.h"


ChooseSpaceScreen::ChooseSpaceScreen(QQuickItem *parent) : JourneyScreen(parent)
{
    setTitle(QStringLiteral("MY SPACE IS..."));
}

void ChooseSpaceScreen::chooseTile(const QString &title)
{
    const bool indoor = title == INDOOR_TITLE;
    SharedData::instance()->setSpace(indoor ? Enum::INDOOR : Enum::OUTDOOR);
    sendJourneyEvent(indoor ? QStringLiteral(", Indoor/Outdoor, Indoor") : QStringLiteral(", Indoor/Outdoor, Outdoor"));

    if (JourneyFlags::chooseSpaceShortcutTemplate) {
        raise(ScreenIds::PLANT_EDITOR);
        return;
    }
    if (!JourneyFlags::chooseSpaceShortcut) {
        CameraController::requestPermissions(
            this, [this] { raise(ScreenIds::CAMERA); },
            [this](const QString &errorId) { handlePermissionError(errorId); });
        return;
    }
    raise(RoomSizeScreen::ID);
}

void ChooseSpaceScreen::handlePermissionError(const QString &errorId)
{
    if (errorId == CameraController::EVENT_PERMISSIONS_DENIED && CameraController::canOpenDeviceSettings()) {
        emit permissionWarningRequested(DENIED_MESSAGE);
        return;
    }
    QString text = CAMERA_ERROR_TEXT;
    AlertPopup::show(QStringLiteral("Whoa!"), text.replace(QStringLiteral("{0}"), errorId));
}

void ChooseSpaceScreen::openDeviceSettings()
{
    CameraController::openSettings();
}
