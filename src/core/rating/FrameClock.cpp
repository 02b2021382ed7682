/*
 * Animation time is the elapsed timer less all time spent paused, and the frame timer runs only
 * while the clock is both held and not paused.
 */
#include "FrameClock.h"

FrameClock::FrameClock(QObject *parent) : AnimationClock(parent)
{
    m_elapsed.start();
    m_frames.setTimerType(Qt::PreciseTimer);
    m_frames.setInterval(FRAME_MS);
    connect(&m_frames, &QTimer::timeout, this, [this] { emit ticked(now()); });
}

qint64 FrameClock::now() const
{
    return (isPaused() ? m_pausedAt : m_elapsed.elapsed()) - m_pausedTotal;
}

void FrameClock::setPaused(bool paused)
{
    if (paused == isPaused())
        return;
    if (paused) {
        m_pausedAt = m_elapsed.elapsed();
        m_frames.stop();
        return;
    }
    // Paused at 1000 and resumed at 5000, this adds 4000, so now() goes on from 1000 without a
    // jump.
    m_pausedTotal += m_elapsed.elapsed() - m_pausedAt;
    m_pausedAt = -1;
    if (m_held)
        m_frames.start();
}

void FrameClock::heldChanged(bool held)
{
    m_held = held;
    if (held && !isPaused())
        m_frames.start();
    else
        m_frames.stop();
}
