#pragma once

#include "rating/RatingCopy.h"
#include "rating/RatingResult.h"

#include <QObject>

// Works out the rating of the current journey whenever it is asked; nothing is
// stored. The instance tells QML when an input of the rating has changed.
class RatingController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(RatingResult rating READ currentRating NOTIFY ratingChanged)
public:
    static RatingController *instance();

    // A fresh result from the journey state: outdoor air is always clean.
    static RatingResult rating();
    // The band texts for a wellbeing value: the band with the smallest
    // threshold not below it. Above 1 or NaN: four empty texts.
    static RatingCopy getRatingCopy(double value);

    RatingResult currentRating() const { return rating(); }
    Q_INVOKABLE RatingCopy copyFor(double value) const { return getRatingCopy(value); }

signals:
    void ratingChanged();

private:
    explicit RatingController(QObject *parent = nullptr);
};
