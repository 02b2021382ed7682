/*
 * Each press is compared with the one before it, so a series may drift or last beyond the limits
 * overall.
 */
#include "TapCounter.h"

#include <QLineF>

int TapCounter::press(const QPointF &point, quint64 timestampMs)
{
    // The order check comes before the subtraction because the unsigned difference would wrap.
    const bool continues = m_count > 0 && timestampMs >= m_lastTime && timestampMs - m_lastTime <= INTERVAL_MS &&
                           QLineF(point, m_lastPoint).length() <= DISTANCE;
    m_count = continues ? m_count + 1 : 1;
    m_lastPoint = point;
    m_lastTime = timestampMs;
    return m_count;
}
