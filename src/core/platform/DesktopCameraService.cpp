#include "DesktopCameraService.h"

#include "FileCameraSource.h"

#include <QCameraDevice>
#include <QCoreApplication>
#include <QMediaDevices>

DesktopCameraService::DesktopCameraService() : m_lastState(DesktopCameraService::authorisationStatus())
{
    watchDevices();
}

DesktopCameraService::~DesktopCameraService()
{
    delete m_devices.data();
}

CameraService::Authorisation DesktopCameraService::authorisationStatus() const
{
    // Without a camera there is nothing to allow: a lasting refusal that no
    // settings page can lift, like a camera barred by policy.
    const bool hasCamera = FileCameraSource::isConfigured() || !QMediaDevices::videoInputs().isEmpty();
    return hasCamera ? Authorisation::Authorised : Authorisation::Restricted;
}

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
    QMetaObject::invokeMethod(this, [this] { emit authorisationChanged(authorisationStatus()); }, Qt::QueuedConnection);
}

void DesktopCameraService::watchDevices()
{
    // Parented to the application so that it goes before the media back end
    // does at exit; this service may outlive both.
    m_devices = new QMediaDevices(QCoreApplication::instance());
    connect(m_devices, &QMediaDevices::videoInputsChanged, this, &DesktopCameraService::onDevicesChanged);
}

void DesktopCameraService::onDevicesChanged()
{
    // A camera plugged in after a refusal completes the requests still waiting.
    const Authorisation state = authorisationStatus();
    if (state == m_lastState)
        return;
    m_lastState = state;
    emit authorisationChanged(state);
}
