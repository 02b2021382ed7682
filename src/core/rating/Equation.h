#pragma once

// The two formulas of the rating, from the planting density of a space: how
// many plants per half square metre, scaled by ten.
class Equation
{
public:
    Equation(double plantsCount, double roomSize, bool samePlants)
        : m_plantsCount(plantsCount), m_roomSize(roomSize), m_samePlants(samePlants)
    { }

    // 1 - e^(-0.298 x), 0 when that is not a number.
    double airQuality() const;
    // 1 / (1 + 99 e^(-x)), scaled down to a fifth when all plants are alike.
    double wellbeing() const;

    double density() const;

private:
    double m_plantsCount;
    double m_roomSize;
    bool m_samePlants;
};
