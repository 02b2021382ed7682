/*
 * Passes a button's length through Theme::scale() unless its `scaled` property is true; a null
 * button counts as not scaled.
 */
#include "ButtonSizing.h"

#include "Theme.h"

#include <QQmlEngine>

ButtonSizing *ButtonSizing::create(QQmlEngine *, QJSEngine *)
{
    static ButtonSizing *sizing = new ButtonSizing;
    QQmlEngine::setObjectOwnership(sizing, QQmlEngine::CppOwnership);
    return sizing;
}

double ButtonSizing::length(QObject *button, double value)
{
    if (button && button->property("scaled").toBool())
        return value;
    return Theme::scale(value);
}
