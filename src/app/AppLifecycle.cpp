/*
 * Emits paused or resumed only on a real change of state.
 */
#include "AppLifecycle.h"

void AppLifecycle::deactivate()
{
    if (m_paused)
        return;
    m_paused = true;
    emit paused();
}

void AppLifecycle::activate()
{
    if (!m_paused)
        return;
    m_paused = false;
    emit resumed();
}
