/*
 * Writes the four texts of a band as one flat JSON object.
 */
#include "RatingCopy.h"

QJsonObject RatingCopy::toJson() const
{
    return {{QStringLiteral("title"), title},
            {QStringLiteral("description"), description},
            {QStringLiteral("excerpt"), excerpt},
            {QStringLiteral("tooltip"), tooltip}};
}
