#pragma once

#include "rating/AnimationClock.h"

// An animation clock the test moves by hand. Like the real one it ticks only
// while held, so an animation that forgets to hold it stands still.
class ManualClock : public AnimationClock
{
public:
    qint64 now() const override { return m_now; }

    // Jumps to the moment and ticks once, as one late frame would.
    void advanceTo(qint64 ms)
    {
        m_now = ms;
        if (isHeld())
            emit ticked(m_now);
    }
    // Time passes with no frame drawn.
    void passWithoutFrame(qint64 ms) { m_now = ms; }
    // Moves on to the moment in frames of the given length.
    void runFrames(qint64 untilMs, qint64 frameMs)
    {
        while (m_now + frameMs < untilMs)
            advanceTo(m_now + frameMs);
        advanceTo(untilMs);
    }

protected:
    void heldChanged(bool) override { }

private:
    qint64 m_now = 0;
};
