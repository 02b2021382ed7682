#pragma once

#include "EaseCurve.h"

#include <QtGlobal>

// One value moving from a start value to an end value over a span of time on
// an ease curve. A plain value: asked for the value at any moment, it
// answers the same whatever the frame rate.
class Tween
{
public:
    Tween(double from, double to, qint64 startMs, qint64 durationMs, EaseCurve::Curve curve);

    double from() const { return m_from; }
    double to() const { return m_to; }
    qint64 startMs() const { return m_startMs; }
    qint64 endMs() const { return m_startMs + m_durationMs; }

    // Eased progress, 0 before the start and 1 from the end on.
    double progressAt(qint64 nowMs) const;
    double valueAt(qint64 nowMs) const;
    bool isFinishedAt(qint64 nowMs) const { return nowMs >= endMs(); }
    // The moment (ms, fractional) at which the eased progress reaches the given value.
    double timeOfProgress(double progress) const;

private:
    double m_from;
    double m_to;
    qint64 m_startMs;
    qint64 m_durationMs;
    EaseCurve::Curve m_curve;
};
