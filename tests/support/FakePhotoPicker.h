#pragma once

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
