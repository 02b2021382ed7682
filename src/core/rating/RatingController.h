#pragma once

#include "rating/RatingCopy.h"
#include "rating/RatingResult.h"

#include <QObject>

class SharedData;

// Works out the rating of the journey it is given whenever it is asked;
// nothing is stored. It tells QML when an input of the rating has changed.
class RatingController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(RatingResult rating READ rating NOTIFY ratingChanged)
public:
    explicit RatingController(SharedData *journey, QObject *parent = nullptr);

    // A fresh result from the journey state: outdoor air is always clean.
    RatingResult rating() const;
    // The band texts for a wellbeing value: the band with the smallest
    // threshold not below it. Above 1 or NaN: four empty texts. The tooltip
    // follows the journey's space.
    RatingCopy getRatingCopy(double value) const;
    // The same for a space given outright.
    static RatingCopy ratingCopy(double value, bool indoor);

signals:
    void ratingChanged();

private:
    SharedData *m_journey;
};
