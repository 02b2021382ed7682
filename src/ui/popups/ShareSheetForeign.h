#pragma once

#include "platform/DesktopShareService.h"
#include "platform/DeviceServices.h"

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
    static DesktopShareService *create(QQmlEngine *, QJSEngine *)
    {
        static DesktopShareService idle;
        auto *desktop = qobject_cast<DesktopShareService *>(&DeviceServices::share());
        DesktopShareService *sheet = desktop ? desktop : &idle;
        QQmlEngine::setObjectOwnership(sheet, QQmlEngine::CppOwnership);
        return sheet;
    }
};
