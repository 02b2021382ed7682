#pragma once

#include "AppServices.h"
#include "desktop/DesktopShareService.h"

#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

// Publishes the desktop share sheet's pending share to QML as the singleton
// ShareSheet. With another share service in place the sheet never opens.
struct ShareSheetForeign
{
    Q_GADGET
    QML_FOREIGN(DesktopShareService)
    QML_NAMED_ELEMENT(ShareSheet)
    QML_SINGLETON

public:
    static DesktopShareService *create(QQmlEngine *engine, QJSEngine *)
    {
        static DesktopShareService idle;
        const AppServices *services = AppServices::of(engine);
        auto *desktop = services ? qobject_cast<DesktopShareService *>(services->share()) : nullptr;
        DesktopShareService *sheet = desktop ? desktop : &idle;
        QQmlEngine::setObjectOwnership(sheet, QQmlEngine::CppOwnership);
        return sheet;
    }
};
