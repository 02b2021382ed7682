/*
 * Listens to a window's frameSwapped between start() and stop() and stores the gap between
 * consecutive swaps in milliseconds. start() drops earlier samples; stop() disconnects first, then
 * sorts what was gathered and picks the figures by index, leaving them at zero when nothing was
 * recorded.
 */
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QQuickWindow>

#include <algorithm>
#include <vector>

// The time between a window's swapped frames while it is recorded, with the
// median and the 99th percentile of the recorded intervals.
class FrameIntervals
{
public:
    struct Figures
    {
        double median = 0;
        double p99 = 0;
        size_t frames = 0;
    };

    explicit FrameIntervals(QQuickWindow *window) : m_window(window) { }
    ~FrameIntervals() { QObject::disconnect(m_connection); }

    void start()
    {
        m_intervals.clear();
        m_last = -1;
        m_clock.start();
        m_connection = QObject::connect(m_window, &QQuickWindow::frameSwapped, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            // The first swap only sets the reference, so N swaps give N - 1 intervals.
            if (m_last >= 0)
                m_intervals.push_back((now - m_last) / 1e6);
            m_last = now;
        });
    }

    Figures stop()
    {
        QObject::disconnect(m_connection);
        Figures f;
        f.frames = m_intervals.size();
        if (m_intervals.empty())
            return f;
        std::sort(m_intervals.begin(), m_intervals.end());
        f.median = m_intervals[m_intervals.size() / 2];
        // Index into the sorted samples, rounded down: 250 intervals give 247.
        f.p99 = m_intervals[std::min(m_intervals.size() - 1, size_t(m_intervals.size() * 0.99))];
        return f;
    }

private:
    QQuickWindow *m_window;
    QMetaObject::Connection m_connection;
    QElapsedTimer m_clock;
    qint64 m_last = -1;
    std::vector<double> m_intervals;
};
