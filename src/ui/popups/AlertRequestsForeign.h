#pragma once

#include "AppServices.h"
#include "controllers/AlertPopup.h"

#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

// Publishes the alert requests of the engine's services to QML as the
// singleton AlertRequests.
struct AlertRequestsForeign
{
    Q_GADGET
    QML_FOREIGN(AlertPopup)
    QML_NAMED_ELEMENT(AlertRequests)
    QML_SINGLETON

public:
    static AlertPopup *create(QQmlEngine *engine, QJSEngine *)
    {
        return AppServices::publish(AppServices::of(engine), &AppServices::alerts, "alerts");
    }
};
