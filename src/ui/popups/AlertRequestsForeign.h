#pragma once

#include "controllers/AlertPopup.h"

#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

// Publishes the alert requests of the app to QML as the singleton AlertRequests.
struct AlertRequestsForeign
{
    Q_GADGET
    QML_FOREIGN(AlertPopup)
    QML_NAMED_ELEMENT(AlertRequests)
    QML_SINGLETON

public:
    static AlertPopup *create(QQmlEngine *, QJSEngine *)
    {
        AlertPopup *requests = AlertPopup::notifier();
        QQmlEngine::setObjectOwnership(requests, QQmlEngine::CppOwnership);
        return requests;
    }
};
