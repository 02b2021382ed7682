#pragma once

#include "controllers/CameraController.h"

#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

// Lets QML views name the camera controller that their screen made.
struct CameraControllerForeign
{
    Q_GADGET
    QML_FOREIGN(CameraController)
    QML_NAMED_ELEMENT(CameraController)
    QML_UNCREATABLE("The camera screen makes its camera controller.")
};
