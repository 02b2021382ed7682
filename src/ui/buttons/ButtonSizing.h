#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The size rule of the kit's buttons: every width and height given to a
// button is in design units, unless the button is `scaled`, whose caller
// already has points. The unit never changes between calls.
class ButtonSizing : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static ButtonSizing *create(QQmlEngine *, QJSEngine *);
    // Returns the length in points.
    Q_INVOKABLE static double length(QObject *button, double value);

private:
    explicit ButtonSizing(QObject *parent = nullptr) : QObject(parent) { }
};
