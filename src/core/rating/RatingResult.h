#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QObject>

// The two scores of a space, each from 0 to 1. Wellbeing above the "great"
// band reads as a full 1.
class RatingResult
{
    Q_GADGET
    Q_PROPERTY(double airQuality READ airQuality CONSTANT)
    Q_PROPERTY(double wellbeing READ wellbeing CONSTANT)
public:
    RatingResult() = default;
    RatingResult(double airQuality, double wellbeing) : m_airQuality(airQuality), m_wellbeing(wellbeing) { }

    double airQuality() const { return m_airQuality; }
    double wellbeing() const;
    // The wellbeing as computed, before the top band rounds it up.
    double storedWellbeing() const { return m_wellbeing; }

    // {"airQuality": ..., "wellbeing": ...} as the result e-mail sends it.
    QJsonObject toJson() const;

private:
    double m_airQuality = 0;
    double m_wellbeing = 0;
};

Q_DECLARE_METATYPE(RatingResult)
