#pragma once

#include <QList>
#include <QObject>
#include <QString>

// The device's camera service: whether the app may use the camera, the
// request for access, the way to the app's page in the device settings and
// the cameras with the orientation their sensors are mounted at.
class CameraService : public QObject
{
    Q_OBJECT
public:
    enum class Authorisation { NotDetermined, ShouldExplain, Denied, Restricted, Unknown, Authorised };
    Q_ENUM(Authorisation)

    struct Device
    {
        QString name;
        // Degrees the sensor is mounted turned by: 0, 90, 180 or 270.
        int orientation = 0;
    };

    using QObject::QObject;

    virtual bool isSupported() const = 0;
    virtual Authorisation authorisationStatus() const = 0;
    // Shows the platform's access dialog; the answer comes as authorisationChanged.
    virtual void requestAccess() = 0;
    virtual bool canOpenSettings() const = 0;
    virtual void openSettings() = 0;
    // Without a list, no camera is known to be mounted turned.
    virtual QList<Device> devices() const { return {}; }

signals:
    void authorisationChanged(CameraService::Authorisation state);
};
