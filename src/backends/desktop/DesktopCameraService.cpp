/*
 * Lists the configured file camera ahead of the system's video inputs, and answers an access
 * request with the current status.
 */
#include "DesktopCameraService.h"

#include "FileCameraSource.h"

#include <QCameraDevice>
#include <QMediaDevices>

QList<CameraService::Device> DesktopCameraService::devices() const
{
    QList<Device> list;
    if (FileCameraSource::isConfigured())
        list.append({FileCameraSource::name(), FileCameraSource::sensorOrientation()});
    for (const QCameraDevice &camera : QMediaDevices::videoInputs())
        list.append({camera.description(), 0});
    return list;
}

void DesktopCameraService::requestAccess()
{
    // Queued, so the answer comes from the event loop after requestAccess has returned.
    QMetaObject::invokeMethod(
            this, [this] { emit authorisationChanged(authorisationStatus()); }, Qt::QueuedConnection);
}
