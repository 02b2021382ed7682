#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class CameraFeed;

// The capture layer: which camera is the default one, whether the app may
// open it, and the opening itself.
class CaptureService : public QObject
{
    Q_OBJECT
public:
    struct Camera
    {
        QString name;
        int index = 0;
    };

    using QObject::QObject;

    virtual bool isSupported() const = 0;
    virtual bool isPermissionGranted() const = 0;
    virtual std::optional<Camera> defaultCamera() const = 0;
    // A feed of the default camera, not started yet; null without one.
    virtual std::unique_ptr<CameraFeed> openDefaultCamera() = 0;
};
