#include "DesktopCameraService.h"

#include "FileCameraSource.h"

#include <QCameraDevice>
#include <QCoreApplication>
#include <QMediaDevices>

DesktopCameraService::DesktopCameraService() = default;

DesktopCameraService::~DesktopCameraService()
{
    delete m_devices.data();
}

CameraService::Authorisation DesktopCameraService::authorisationStatus() const
{
    watchDevices();
    return currentStatus();
}

CameraService::Authorisation DesktopCameraService::currentStatus() const
{
    // Without a camera there is nothing to allow: a lasting refusal that no
    // settings page can lift, like a camera barred by policy.
    const bool hasCamera = FileCameraSource::isConfigured() || !QMediaDevices::videoInputs().isEmpty();
    return hasCamera ? Authorisation::Authorised : Authorisation::Restricted;
}

QList<CameraService::Device> DesktopCameraService::devices() const
{
    watchDevices();
    QList<Device> list;
    if (FileCameraSource::isConfigured())
        list.append({FileCameraSource::name(), FileCameraSource::sensorOrientation()});
    for (const QCameraDevice &camera : QMediaDevices::videoInputs())
        list.append({camera.description(), 0});
    return list;
}

void DesktopCameraService::requestAccess()
{
    QMetaObject::invokeMethod(this, [this] { emit authorisationChanged(authorisationStatus()); }, Qt::QueuedConnection);
}

void DesktopCameraService::watchDevices() const
{
    if (m_watching)
        return;
    m_watching = true;
    // Parented to the application so that it goes before the media back end
    // does at exit; this service may outlive both.
    m_devices = new QMediaDevices(QCoreApplication::instance());
    m_lastState = currentStatus();
    // Watching starts on the first question, which may come through a const call.
    connect(m_devices, &QMediaDevices::videoInputsChanged, const_cast<DesktopCameraService *>(this),
            &DesktopCameraService::onDevicesChanged);
}

void DesktopCameraService::onDevicesChanged()
{
    // A camera plugged in after a refusal completes the requests still waiting.
    const Authorisation state = currentStatus();
    if (state == m_lastState)
        return;
    m_lastState = state;
    emit authorisationChanged(state);
}
