#pragma once

#include "AppServices.h"
#include "platform/DesktopPhotoPicker.h"

#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

// Publishes the engine's picture dialog requests to QML as the singleton
// PhotoPickerRequests.
struct PhotoPickerForeign
{
    Q_GADGET
    QML_FOREIGN(DesktopPhotoPicker)
    QML_NAMED_ELEMENT(PhotoPickerRequests)
    QML_SINGLETON

public:
    static DesktopPhotoPicker *create(QQmlEngine *engine, QJSEngine *)
    {
        return AppServices::publish(AppServices::of(engine), &AppServices::photoPicker, "photo picker");
    }
};
