#pragma once

#include <QObject>
#include <QSize>

class QVideoSink;

// One open camera delivering its live frames into a video sink. The frames go
// straight to the sink (and from there to the screen); nobody copies them
// unless a capture asks for one.
class CameraFeed : public QObject
{
    Q_OBJECT
public:
    // What the caller asks of the camera: the nearest size at this rate.
    struct Mode
    {
        QSize size;
        qreal fps = 30;
    };

    using QObject::QObject;

    virtual void start(QVideoSink *sink, const Mode &mode) = 0;
    // Stops the frames; safe when not started and more than once.
    virtual void stop() = 0;

signals:
    // The system refused the camera when it was opened.
    void permissionRefused();
    // The camera went away or broke while running; no frames will follow.
    void lost(const QString &reason);
};
