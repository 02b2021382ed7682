#pragma once

#include "platform/PhotoLibraryService.h"
#include "platform/PhotoPicker.h"

// A picture dialog that answers every open() from the event loop, as a real
// dialog would: with the file the test put in, or a cancel without one.
class FakePhotoPicker : public PhotoPicker
{
public:
    bool isAvailable() const override { return available; }
    void open() override
    {
        ++opened;
        const QString path = answer;
        QMetaObject::invokeMethod(
            this, [this, path] { path.isEmpty() ? emit canceled() : emit picked(path); }, Qt::QueuedConnection);
    }

    bool available = true;
    QString answer;
    int opened = 0;
};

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
