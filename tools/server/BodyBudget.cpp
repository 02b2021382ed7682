/*
 * Comparing with the remaining room avoids overflowing a sum; release() stops at zero.
 */
#include "BodyBudget.h"

#include <algorithm>

bool BodyBudget::reserve(qint64 bytes)
{
    if (bytes > m_limit - m_used)
        return false;
    m_used += bytes;
    return true;
}

void BodyBudget::release(qint64 bytes)
{
    m_used = std::max<qint64>(0, m_used - bytes);
}
