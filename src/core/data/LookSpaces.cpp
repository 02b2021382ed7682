/*
 * Names a space only when the other count is zero: 4 and 0 give INDOOR, 4 and 1 give NOSPACE.
 */
#include "LookSpaces.h"

Enum::Space LookSpaces::onlySpace() const
{
    if (m_indoor > 0 && m_outdoor == 0)
        return Enum::INDOOR;
    if (m_outdoor > 0 && m_indoor == 0)
        return Enum::OUTDOOR;
    return Enum::NOSPACE;
}
