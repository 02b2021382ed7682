#pragma once

#include "platform/CaptureService.h"

class QCameraDevice;

// The capture layer of a desktop on Qt Multimedia. The file camera, when one
// is configured, is the default camera; otherwise the system's default video
// input. A desktop asks no question before a camera opens; the one refusal it
// has is a device node the user may not open.
class DesktopCaptureService : public CaptureService
{
    Q_OBJECT
public:
    using CaptureService::CaptureService;

    bool isSupported() const override { return true; }
    bool isPermissionGranted() const override;
    std::optional<Camera> defaultCamera() const override;
    std::unique_ptr<CameraFeed> openDefaultCamera() override;

private:
    static bool mayOpen(const QCameraDevice &device);
};
