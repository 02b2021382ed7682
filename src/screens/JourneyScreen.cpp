/*
 * Gives the journey screens their shared analytics format and their way to the camera. In the
 * rating journey the suffix ", rate my space" gives the category "Rate My Space" and the label
 * "Rate, rate my space".
 */
#include "JourneyScreen.h"

#include "AppServices.h"
#include "ScreenIds.h"
#include "controllers/AlertPopup.h"
#include "controllers/Analytics.h"
#include "controllers/CameraController.h"
#include "data/SharedData.h"

void JourneyScreen::sendJourneyEvent(const QString &labelSuffix) const
{
    const QString journey = services()->journey()->selectedJourney();
    services()->analytics()->event(journey + QStringLiteral(" My Space"), QStringLiteral("Click"),
                                   journey + labelSuffix);
}

void JourneyScreen::openCameraWhenAllowed()
{
    // The screen is passed along with two callbacks that capture it: one raises the camera screen,
    // the other handles a refusal.
    services()->camera()->requestPermissions(
            this, [this] { raise(ScreenIds::CAMERA); },
            [this](const QString &errorId) { handlePermissionError(errorId); });
}

void JourneyScreen::handlePermissionError(const QString &errorId)
{
    // The settings question needs both a denial and a device that can open its settings; anything
    // else gets the alert.
    if (errorId == CameraController::EVENT_PERMISSIONS_DENIED && services()->camera()->canOpenDeviceSettings()) {
        emit permissionWarningRequested(DENIED_MESSAGE);
        return;
    }
    // replace() edits in place, so it works on a copy of the shared constant.
    QString text = CAMERA_ERROR_TEXT;
    services()->alerts()->show(QStringLiteral("Whoa!"), text.replace(QStringLiteral("{0}"), errorId));
}

void JourneyScreen::openDeviceSettings()
{
    services()->camera()->openSettings();
}
