/*
 * Stores the shown flag and signals only a real change.
 */
#include "AbstractSidebar.h"

void AbstractSidebar::setToggle(bool shown)
{
    if (m_toggle == shown)
        return;
    m_toggle = shown;
    emit toggleChanged();
}
