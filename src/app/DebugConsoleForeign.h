#pragma once

#include "debug/DebugConsole.h"

#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

// Publishes the console's state to QML as the singleton DebugConsole.
struct DebugConsoleForeign
{
    Q_GADGET
    QML_FOREIGN(DebugConsole)
    QML_NAMED_ELEMENT(DebugConsole)
    QML_SINGLETON

public:
    static DebugConsole *create(QQmlEngine *, QJSEngine *)
    {
        DebugConsole *console = DebugConsole::instance();
        QQmlEngine::setObjectOwnership(console, QQmlEngine::CppOwnership);
        return console;
    }
};
