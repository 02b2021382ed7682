#include "Equation.h"

#include <cmath>

// The operations keep the order and the constants of the published formula:
// several plant counts land within a hair of a band threshold.

double Equation::density() const
{
    return 10 / (m_roomSize / 2) * m_plantsCount;
}

double Equation::airQuality() const
{
    double a = 100 * (1 - std::exp(-0.298 * density()));
    if (std::isnan(a))
        a = 0;
    return a / 100;
}

double Equation::wellbeing() const
{
    double w = 100 / (1 + 99 * std::exp(-density()));
    if (std::isnan(w))
        w = 0;
    w = w / 100;
    return w * (m_samePlants ? 0.2 : 1);
}
