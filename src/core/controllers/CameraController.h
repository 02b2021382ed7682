#pragma once

#include <QObject>
#include <QString>

#include <functional>

class CameraService;

// Puts the device's camera to use for the user's photo: asks the camera
// service it is given for permission before a screen opens the camera and can
// send the user to the app's page in the device settings.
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

    explicit CameraController(CameraService *service, QObject *parent = nullptr);

    // Calls onSuccess once access is there, now or after a later grant (in the
    // dialog or the device settings); every refusal on the way calls onError.
    // With a context, nothing is called once the context is gone, so a screen
    // that has left the top is never called back.
    void requestPermissions(SuccessCallback onSuccess, ErrorCallback onError);
    void requestPermissions(const QObject *context, SuccessCallback onSuccess, ErrorCallback onError);

    bool canOpenDeviceSettings() const;
    // Does nothing where the settings page cannot be opened.
    void openSettings();

private:
    CameraService *m_service;
};
