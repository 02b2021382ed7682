#pragma once

#include "data/RatingBand.h"

#include <QList>
#include <QObject>
#include <QString>

// The app's constants: the kinds of space, the rating bands with their texts,
// and the service settings (configured at build time, see Settings).
class Enum
{
    Q_GADGET
public:
    enum Space { NOSPACE = 0, INDOOR = 1, OUTDOOR = 2 };
    Q_ENUM(Space)

    // The `rating` entry of the copy table, from the top band down.
    static const QList<RatingBand> &ratingBands();
    static const RatingBand *ratingBand(const QString &key);

    static QString apiUrl();
    static QString bugsnagKey();
    static QString gaMeasurementId();
    static QString facebookAppId();
};
