#pragma once

#include "AbstractScreen.h"

#include <QString>

// A header screen of one of the two journeys: its analytics events carry the
// journey word ("Rate" or "Style") in the category and the label. The
// screens that lead to the camera ask for camera access through it.
class JourneyScreen : public AbstractScreen
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    static inline const QString DENIED_MESSAGE =
            QStringLiteral("Whoa there! Looks like you haven't granted us to use your camera. Do you want to go to "
                           "settings and change that?");
    static inline const QString CAMERA_ERROR_TEXT =
            QStringLiteral("We are sorry, there is a problem to connect to your camera. Be sure you have granted "
                           "permissions to use the camera. ({0})");

    using AbstractScreen::AbstractScreen;

    // "<journey> My Space" / "Click" / "<journey><suffix>".
    void sendJourneyEvent(const QString &labelSuffix) const;

    // Raises "CameraScreen" once the camera may be used, now or after a later
    // grant; every refusal on the way is handled by handlePermissionError().
    void openCameraWhenAllowed();
    // What to do with a camera permission error id: the warning (settings can
    // be opened) or the alert.
    void handlePermissionError(const QString &errorId);
    Q_INVOKABLE void openDeviceSettings();

signals:
    // The view opens the warning whose YES opens the device settings.
    void permissionWarningRequested(const QString &message);
};
