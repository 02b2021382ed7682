#pragma once

#include "platform/CameraFeed.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QPointer>

class QMediaDevices;

// A real camera on Qt Multimedia: QCamera in a QMediaCaptureSession whose
// video sink is the caller's, at the camera format nearest the asked size.
// Unplugging it, an error or an unasked stop counts as lost.
class QtCameraFeed : public CameraFeed
{
    Q_OBJECT
public:
    explicit QtCameraFeed(const QCameraDevice &device, QObject *parent = nullptr);
    ~QtCameraFeed() override;

    void start(QVideoSink *sink, const Mode &mode) override;
    void stop() override;

private:
    void chooseFormat(const Mode &mode);
    void onError(QCamera::Error error, const QString &text);
    void onActiveChanged(bool active);
    void onDevicesChanged();
    void fail(const QString &reason);

    QCameraDevice m_device;
    // Let go with deleteLater: stop() may run inside one of their signals.
    QPointer<QCamera> m_camera;
    QMediaCaptureSession m_session;
    QPointer<QMediaDevices> m_devices;
    bool m_running = false;
};
