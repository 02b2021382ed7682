#include "DesktopCaptureService.h"

#include "FileCameraFeed.h"
#include "FileCameraSource.h"
#include "QtCameraFeed.h"

#include <QCameraDevice>
#include <QFileInfo>
#include <QMediaDevices>

bool DesktopCaptureService::isPermissionGranted() const
{
    if (FileCameraSource::isConfigured()) {
        // A missing file is a missing camera, found when it starts.
        const QFileInfo file(FileCameraSource::path());
        return !file.exists() || file.isReadable();
    }
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    return device.isNull() || mayOpen(device);
}

std::optional<CaptureService::Camera> DesktopCaptureService::defaultCamera() const
{
    if (FileCameraSource::isConfigured())
        return Camera {FileCameraSource::name(), 0};
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull())
        return std::nullopt;
    return Camera {device.description(), int(qMax(0, QMediaDevices::videoInputs().indexOf(device)))};
}

std::unique_ptr<CameraFeed> DesktopCaptureService::openDefaultCamera()
{
    if (FileCameraSource::isConfigured())
        return std::make_unique<FileCameraFeed>(FileCameraSource::path(), FileCameraSource::isVideo());
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull())
        return nullptr;
    return std::make_unique<QtCameraFeed>(device);
}

bool DesktopCaptureService::mayOpen(const QCameraDevice &device)
{
    // Video4Linux cameras are named by their device node; the user needs read
    // and write access to it (usually through the video group).
    const QString id = QString::fromUtf8(device.id());
    if (!id.startsWith(QLatin1String("/dev/")))
        return true;
    const QFileInfo node(id);
    return node.isReadable() && node.isWritable();
}
