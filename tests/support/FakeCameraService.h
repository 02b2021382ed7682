#pragma once

#include "platform/CameraService.h"

// A camera service whose state the test sets and whose dialog answers it sends.
class FakeCameraService : public CameraService
{
public:
    bool isSupported() const override { return supported; }
    Authorisation authorisationStatus() const override { return state; }
    void requestAccess() override { ++dialogs; }
    bool canOpenSettings() const override { return settingsAvailable; }
    void openSettings() override { ++settingsOpened; }
    QList<Device> devices() const override { return cameras; }

    // The user's answer in the dialog, or a change made in the device settings.
    void answer(Authorisation newState)
    {
        state = newState;
        emit authorisationChanged(newState);
    }

    bool supported = true;
    Authorisation state = Authorisation::NotDetermined;
    bool settingsAvailable = false;
    int dialogs = 0;
    int settingsOpened = 0;
    QList<Device> cameras;
};
