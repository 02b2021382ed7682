#pragma once

#include <QString>

#include <optional>

// The ease curves of the app's tweens, as functions of the elapsed fraction t
// of a tween (clamped to 0..1), and their inverses.
class EaseCurve
{
public:
    enum class Curve { Linear, EaseIn, EaseInOut };

    static double linear(double t);
    // t cubed.
    static double easeIn(double t);
    // 0.5 (2t)^3 below t = 0.5, 1 + 0.5 (2t - 2)^3 from 0.5 on.
    static double easeInOut(double t);

    static double apply(Curve curve, double t);
    // The elapsed fraction at which the curve reaches the given progress.
    static double inverse(Curve curve, double progress);
    // "linear", "easeIn", "easeInOut".
    static std::optional<Curve> fromName(const QString &name);
};
