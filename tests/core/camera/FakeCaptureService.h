#pragma once

#include "FakeCameraFeed.h"
#include "platform/CaptureService.h"

#include <QPointer>

// A capture layer whose state the test sets; remembers the last feed it made.
class FakeCaptureService : public CaptureService
{
public:
    bool isSupported() const override { return supported; }
    bool isPermissionGranted() const override { return granted; }
    std::optional<Camera> defaultCamera() const override { return camera; }
    std::unique_ptr<CameraFeed> openDefaultCamera() override
    {
        auto feed = std::make_unique<FakeCameraFeed>();
        lastFeed = feed.get();
        return feed;
    }

    bool supported = true;
    bool granted = true;
    std::optional<Camera> camera = Camera {QStringLiteral("Back camera"), 0};
    QPointer<FakeCameraFeed> lastFeed;
};
