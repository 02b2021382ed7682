#pragma once

#include "AppServices.h"
#include "desktop/DesktopPhotoPicker.h"

#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

// Publishes the engine's desktop picture dialog requests to QML as the
// singleton PhotoPickerRequests; null with an error when the engine's picker
// is none or another kind.
struct PhotoPickerForeign
{
    Q_GADGET
    QML_FOREIGN(DesktopPhotoPicker)
    QML_NAMED_ELEMENT(PhotoPickerRequests)
    QML_SINGLETON

public:
    static DesktopPhotoPicker *create(QQmlEngine *engine, QJSEngine *)
    {
        const AppServices *services = AppServices::of(engine);
        auto *desktop = services ? qobject_cast<DesktopPhotoPicker *>(services->photoPicker()) : nullptr;
        if (!desktop) {
            Debugger::error(lcServices(), "[Services] The engine was given no", "desktop photo picker");
            return nullptr;
        }
        QQmlEngine::setObjectOwnership(desktop, QQmlEngine::CppOwnership);
        return desktop;
    }
};
