#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Puts the device's camera to use for the user's photo. Its class-wide face
// asks for camera permission before a screen opens the camera and can send
// the user to the app's page in the device settings.
class CameraController : public QObject
{
    Q_OBJECT
public:
    // Error ids of a permission request.
    static inline const QString EVENT_NOT_SUPPORTED = QStringLiteral("event.not.supported");
    static inline const QString EVENT_PERMISSIONS_DENIED = QStringLiteral("event.permissions.denied");
    static inline const QString EVENT_PERMISSIONS_ERROR = QStringLiteral("event.permissions.error");

    using SuccessCallback = std::function<void()>;
    using ErrorCallback = std::function<void(const QString &errorId)>;

    // Calls onSuccess once access is there, now or after a later grant (in the
    // dialog or the device settings); every refusal on the way calls onError.
    // With a context, nothing is called once the context is gone, so a screen
    // that has left the top is never called back.
    static void requestPermissions(SuccessCallback onSuccess, ErrorCallback onError);
    static void requestPermissions(const QObject *context, SuccessCallback onSuccess, ErrorCallback onError);

    static bool canOpenDeviceSettings();
    // Does nothing where the settings page cannot be opened.
    static void openSettings();
};
