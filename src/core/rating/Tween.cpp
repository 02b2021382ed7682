/*
 * Maps clock time to a value through an eased progress that is pinned to 0 and 1 outside its span.
 */
#include "Tween.h"

Tween::Tween(double from, double to, qint64 startMs, qint64 durationMs, EaseCurve::Curve curve)
    : m_from(from), m_to(to), m_startMs(startMs), m_durationMs(durationMs < 0 ? 0 : durationMs), m_curve(curve)
{ }

double Tween::progressAt(qint64 nowMs) const
{
    // Testing the end first also covers a zero duration: progress is 1 from the start on, and the
    // division below is not reached.
    if (nowMs >= endMs())
        return 1;
    if (nowMs <= m_startMs)
        return 0;
    return EaseCurve::apply(m_curve, static_cast<double>(nowMs - m_startMs) / static_cast<double>(m_durationMs));
}

double Tween::valueAt(qint64 nowMs) const
{
    const double p = progressAt(nowMs);
    // Exact at the end, so that a finished sweep shows the target itself.
    return p >= 1 ? m_to : m_from + (m_to - m_from) * p;
}

double Tween::timeOfProgress(double progress) const
{
    // If the curve reaches the progress at fraction 0.4, a 1400 ms tween started at 1000 gives
    // 1560.
    return static_cast<double>(m_startMs) + EaseCurve::inverse(m_curve, progress) * static_cast<double>(m_durationMs);
}
