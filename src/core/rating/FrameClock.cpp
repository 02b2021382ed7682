#include "FrameClock.h"

#include <QCoreApplication>

FrameClock::FrameClock(QObject *parent) : AnimationClock(parent)
{
    m_elapsed.start();
    m_frames.setTimerType(Qt::PreciseTimer);
    m_frames.setInterval(FRAME_MS);
    connect(&m_frames, &QTimer::timeout, this, [this] { emit ticked(now()); });
}

FrameClock *FrameClock::shared()
{
    static FrameClock *s_clock = new FrameClock(QCoreApplication::instance());
    return s_clock;
}

void FrameClock::heldChanged(bool held)
{
    if (held)
        m_frames.start();
    else
        m_frames.stop();
}
