#pragma once

#include "platform/CameraService.h"

// The camera service of a desktop, on Qt Multimedia. A desktop asks no
// question before a program uses its camera, so the app may always use one:
// whether there is a camera at all is for the capture layer to say when the
// camera screen connects (a missing camera is no refusal, and the camera
// screen falls back to the template on it). There is no settings page of the
// app to open. Desktop cameras are mounted upright. Only the device list
// asks the media back end, so it is loaded when the camera screen connects,
// not while the app starts.
class DesktopCameraService : public CameraService
{
    Q_OBJECT
public:
    using CameraService::CameraService;

    bool isSupported() const override { return true; }
    Authorisation authorisationStatus() const override { return Authorisation::Authorised; }
    void requestAccess() override;
    bool canOpenSettings() const override { return false; }
    void openSettings() override { }
    QList<Device> devices() const override;
};
