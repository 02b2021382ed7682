/*
 * Applies the top-band rounding on reading, so the raw score stays stored while the JSON carries
 * the rounded one.
 */
#include "RatingResult.h"

#include "data/Enum.h"

double RatingResult::wellbeing() const
{
    // The lookup runs once; a value exactly at the threshold is not lifted.
    static const double great = Enum::ratingBand(QStringLiteral("great"))->treshold;
    return m_wellbeing > great ? 1 : m_wellbeing;
}

QJsonObject RatingResult::toJson() const
{
    return {{QStringLiteral("airQuality"), airQuality()}, {QStringLiteral("wellbeing"), wellbeing()}};
}
