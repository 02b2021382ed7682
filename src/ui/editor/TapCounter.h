#pragma once

#include <QPointF>
#include <QtGlobal>

// Counts taps the way the touch system does: a touch that begins within
// 0.3 s and 25 points of the one before continues its count; any other
// starts again at 1.
class TapCounter
{
public:
    static constexpr quint64 INTERVAL_MS = 300;
    static constexpr qreal DISTANCE = 25;

    // The tap count of a touch beginning at the point (in points) and time (ms).
    int press(const QPointF &point, quint64 timestampMs);
    void reset() { m_count = 0; }

private:
    int m_count = 0;
    QPointF m_lastPoint;
    quint64 m_lastTime = 0;
};
