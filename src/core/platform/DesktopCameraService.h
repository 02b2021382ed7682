#pragma once

#include "CameraService.h"

#include <QPointer>

class QMediaDevices;

// The camera service of a desktop, on Qt Multimedia. A desktop asks no
// question before a program uses its camera, so the app may use one as soon
// as one is plugged in (or a file camera is configured); there is no
// settings page of the app to open. Desktop cameras are mounted upright.
// The media back end is loaded when the camera is first asked about, not
// while the app starts.
class DesktopCameraService : public CameraService
{
    Q_OBJECT
public:
    DesktopCameraService();
    ~DesktopCameraService() override;

    bool isSupported() const override { return true; }
    Authorisation authorisationStatus() const override;
    void requestAccess() override;
    bool canOpenSettings() const override { return false; }
    void openSettings() override {}
    QList<Device> devices() const override;

private:
    Authorisation currentStatus() const;
    void watchDevices() const;
    void onDevicesChanged();

    mutable QPointer<QMediaDevices> m_devices;
    mutable bool m_watching = false;
    mutable Authorisation m_lastState = Authorisation::Restricted;
};
