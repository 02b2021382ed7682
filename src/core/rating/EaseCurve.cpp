/*
 * Computes the ease curves and their inverses on inputs clamped to 0..1, so a tween past its end
 * stays at its final value. apply() and inverse() undo each other: easeIn takes 0.5 to 0.125, and
 * the cube root leads back to 0.5.
 */
#include "EaseCurve.h"

#include <algorithm>
#include <cmath>

namespace {
double clamped(double t)
{
    // std::clamp would hand NaN through, as its comparisons are all false.
    if (std::isnan(t))
        return 0;
    return std::clamp(t, 0.0, 1.0);
}
} // namespace

double EaseCurve::linear(double t)
{
    return clamped(t);
}

double EaseCurve::easeIn(double t)
{
    const double x = clamped(t);
    return x * x * x;
}

double EaseCurve::easeInOut(double t)
{
    const double x = clamped(t);
    if (x < 0.5)
        return 0.5 * std::pow(2 * x, 3);
    // At 0.75 this gives 1 + 0.5 * (-0.5)^3 = 0.9375.
    return 1 + 0.5 * std::pow(2 * x - 2, 3);
}

double EaseCurve::apply(Curve curve, double t)
{
    switch (curve) {
    case Curve::Linear:
        return linear(t);
    case Curve::EaseIn:
        return easeIn(t);
    case Curve::EaseInOut:
        return easeInOut(t);
    }
    return linear(t);
}

double EaseCurve::inverse(Curve curve, double progress)
{
    const double y = clamped(progress);
    switch (curve) {
    case Curve::Linear:
        return y;
    case Curve::EaseIn:
        return std::cbrt(y);
    case Curve::EaseInOut:
        // Each branch solves its half for t; cbrt accepts the negative values of the upper one.
        // For 0.9375, cbrt(-0.125) is -0.5, and (-0.5 + 2) / 2 = 0.75.
        return y < 0.5 ? std::cbrt(2 * y) / 2 : (std::cbrt(2 * (y - 1)) + 2) / 2;
    }
    return y;
}

std::optional<EaseCurve::Curve> EaseCurve::fromName(const QString &name)
{
    if (name == QLatin1String("linear"))
        return Curve::Linear;
    if (name == QLatin1String("easeIn"))
        return Curve::EaseIn;
    if (name == QLatin1String("easeInOut"))
        return Curve::EaseInOut;
    return std::nullopt;
}
