#pragma once

#include "platform/CameraFeed.h"
#include "platform/CaptureService.h"

#include <QImage>
#include <QPointer>
#include <QVideoSink>

// A camera whose frames and failures the test hands out.
class FakeCameraFeed : public CameraFeed
{
public:
    void start(QVideoSink *sink, const Mode &mode) override
    {
        m_sink = sink;
        asked = mode;
        ++starts;
    }
    void stop() override { ++stops; }

    void deliver(const QVideoFrame &frame)
    {
        if (m_sink)
            m_sink->setVideoFrame(frame);
    }
    void unplug() { emit lost(QStringLiteral("unplugged")); }
    void refuse() { emit permissionRefused(); }

    Mode asked;
    int starts = 0;
    int stops = 0;

private:
    QPointer<QVideoSink> m_sink;
};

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
    std::optional<Camera> camera = Camera{QStringLiteral("Back camera"), 0};
    QPointer<FakeCameraFeed> lastFeed;
};
