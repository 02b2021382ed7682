/*
 * Counts nested holds and calls heldChanged() only when the first begins and the last ends.
 */
#include "AnimationClock.h"

void AnimationClock::hold()
{
    if (m_holds++ == 0)
        heldChanged(true);
}

void AnimationClock::release()
{
    // An unmatched release is ignored, so the count stays at zero.
    if (m_holds == 0)
        return;
    if (--m_holds == 0)
        heldChanged(false);
}
