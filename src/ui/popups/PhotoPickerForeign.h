#pragma once

#include "platform/DesktopPhotoPicker.h"

#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

// Publishes the desktop's picture dialog requests to QML as the singleton
// PhotoPickerRequests.
struct PhotoPickerForeign
{
    Q_GADGET
    QML_FOREIGN(DesktopPhotoPicker)
    QML_NAMED_ELEMENT(PhotoPickerRequests)
    QML_SINGLETON

public:
    static DesktopPhotoPicker *create(QQmlEngine *, QJSEngine *)
    {
        DesktopPhotoPicker *picker = DesktopPhotoPicker::hub();
        QQmlEngine::setObjectOwnership(picker, QQmlEngine::CppOwnership);
        return picker;
    }
};
