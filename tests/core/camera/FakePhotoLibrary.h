#pragma once

#include "platform/PhotoLibraryService.h"

// A photo library whose access state the test sets and whose answers it sends.
class FakePhotoLibrary : public PhotoLibraryService
{
public:
    bool isSupported() const override { return supported; }
    Authorisation authorisationStatus() const override { return state; }
    void requestAccess() override { ++accessRequests; }
    void openPicker() override { ++pickers; }

    void answer(Authorisation newState)
    {
        state = newState;
        emit authorisationChanged(newState);
    }

    bool supported = true;
    Authorisation state = Authorisation::NotDetermined;
    int accessRequests = 0;
    int pickers = 0;
};
