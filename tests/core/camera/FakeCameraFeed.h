/*
 * Records what a caller asks of a camera feed and lets the test send frames, a loss or a refusal
 * at a chosen moment.
 */
#pragma once

#include "platform/CameraFeed.h"

#include <QPointer>
#include <QVideoFrame>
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
        // A frame is dropped before start() or once the sink is destroyed.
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
