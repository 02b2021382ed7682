#include "ChooseSpaceScreen.h"
#include "RoomSizeScreen.h"

#include "AppServices.h"
#include "data/Enum.h"
#include "data/SharedData.h"

ChooseSpaceScreen::ChooseSpaceScreen(QQuickItem *parent)
    : JourneyScreen(parent), m_permission(new CameraPermissionPrompt(this))
{
    setTitle(QStringLiteral("MY SPACE IS..."));
    connect(m_permission, &CameraPermissionPrompt::warningRequested, this,
            &ChooseSpaceScreen::permissionWarningRequested);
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
        m_permission->request([this] { raise(ScreenIds::CAMERA); });
        return;
    }
    raise(RoomSizeScreen::ID);
}

void ChooseSpaceScreen::handlePermissionError(const QString &errorId)
{
    m_permission->handleError(errorId);
}

void ChooseSpaceScreen::openDeviceSettings()
{
    m_permission->openSettings();
}
