#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The size rule of the kit's buttons: the first width or height given to a
// button that is not yet `scaled` is in design units and marks it scaled;
// every later one is in points.
class ButtonSizing : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static ButtonSizing *create(QQmlEngine *, QJSEngine *);
    // Returns the length in points and sets the button's `scaled` on first use.
    Q_INVOKABLE static double length(QObject *button, double value);

private:
    explicit ButtonSizing(QObject *parent = nullptr) : QObject(parent) {}
};
