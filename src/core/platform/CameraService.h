#pragma once

#include <QObject>

// The device's camera service: whether the app may use the camera, the
// request for access and the way to the app's page in the device settings.
class CameraService : public QObject
{
    Q_OBJECT
public:
    enum class Authorisation { NotDetermined, ShouldExplain, Denied, Restricted, Unknown, Authorised };
    Q_ENUM(Authorisation)

    using QObject::QObject;

    virtual bool isSupported() const = 0;
    virtual Authorisation authorisationStatus() const = 0;
    // Shows the platform's access dialog; the answer comes as authorisationChanged.
    virtual void requestAccess() = 0;
    virtual bool canOpenSettings() const = 0;
    virtual void openSettings() = 0;

signals:
    void authorisationChanged(CameraService::Authorisation state);
};
