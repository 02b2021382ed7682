#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The brightness slider's range and the step of its two buttons: one press
// moves the value by 60 divided by the slider's width in points.
class BrightnessRule : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double minimum READ minimum CONSTANT)
    Q_PROPERTY(double maximum READ maximum CONSTANT)
public:
    static constexpr double MINIMUM = -0.4;
    static constexpr double MAXIMUM = 0.4;

    static BrightnessRule *create(QQmlEngine *, QJSEngine *);
    double minimum() const { return MINIMUM; }
    double maximum() const { return MAXIMUM; }

    // The value after one press (direction -1 for darker, +1 for lighter), kept in range.
    Q_INVOKABLE static double step(double value, int direction, double sliderWidth);

private:
    explicit BrightnessRule(QObject *parent = nullptr) : QObject(parent) { }
};
