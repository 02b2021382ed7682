/*
 * One instance for the whole process works out the button steps of the brightness slider for QML.
 */
#include "BrightnessRule.h"

#include <QQmlEngine>

#include <algorithm>

BrightnessRule *BrightnessRule::create(QQmlEngine *, QJSEngine *)
{
    static BrightnessRule *rule = new BrightnessRule;
    // Without this an engine would delete the shared instance when it ends.
    QQmlEngine::setObjectOwnership(rule, QQmlEngine::CppOwnership);
    return rule;
}

double BrightnessRule::step(double value, int direction, double sliderWidth)
{
    if (sliderWidth <= 0)
        return std::clamp(value, MINIMUM, MAXIMUM);
    // A slider 300 points wide gives 2 / 10 = 0.2.
    const double delta = 2.0 / (sliderWidth / 30.0);
    return std::clamp(value + (direction < 0 ? -delta : delta), MINIMUM, MAXIMUM);
}
