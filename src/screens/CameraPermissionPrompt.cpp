/*
 * Passes a permission request to the camera controller and sorts its errors into a warning signal
 * or an alert. The warning is left to the view, whose answer comes back through openSettings().
 */
#include "CameraPermissionPrompt.h"

#include "AppServices.h"
#include "NavigatorScreen.h"
#include "controllers/AlertPopup.h"
#include "controllers/CameraController.h"

CameraPermissionPrompt::CameraPermissionPrompt(NavigatorScreen *screen) : QObject(screen), m_screen(screen) {}

void CameraPermissionPrompt::request(std::function<void()> granted)
{
    m_screen->services()->camera()->requestPermissions(
        this, std::move(granted), [this](const QString &errorId) { handleError(errorId); });
}

void CameraPermissionPrompt::handleError(const QString &errorId)
{
    AppServices *services = m_screen->services();
    if (errorId == CameraController::EVENT_PERMISSIONS_DENIED && services->camera()->canOpenDeviceSettings()) {
        emit warningRequested(DENIED_MESSAGE);
        return;
    }
    // Copied first, because replace() changes the string it is called on.
    QString text = ERROR_TEXT;
    services->alerts()->show(ERROR_TITLE, text.replace(QStringLiteral("{0}"), errorId));
}

void CameraPermissionPrompt::openSettings()
{
    m_screen->services()->camera()->openSettings();
}
