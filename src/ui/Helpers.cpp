/*
 * Builds the texts of the two score popups and emits them as a signal; nothing is shown from here.
 * Both create methods fill an Explanation and pass it to request(), the one place that emits. The
 * wellbeing text is fixed, while the air-quality one is chosen by the journey's current space.
 */
#include "Helpers.h"

#include "AppServices.h"
#include "data/Enum.h"
#include "data/SharedData.h"

Helpers::Helpers(SharedData *journey, QObject *parent) : QObject(parent), m_journey(journey) { }

Helpers *Helpers::create(QQmlEngine *engine, QJSEngine *)
{
    return AppServices::publish(AppServices::of(engine), &AppServices::helpers, "Helpers");
}

Helpers::Explanation Helpers::wellbeing()
{
    return {QStringLiteral("Wellbeing"),
            QStringLiteral(
                    "Wellbeing refers to feelings of relaxation, inspiration and positivity. Plants can also "
                    "make you feel more productive! And the benefits increase with the number, and variety of plants."),
            QStringLiteral("ico-heart-big"), QColor(0xA9, 0xA3, 0x35)};
}

Helpers::Explanation Helpers::airQuality(int space)
{
    // Any value other than INDOOR gets the outdoor text.
    const QString text =
            space == Enum::INDOOR
                    ? QStringLiteral("Plants improve the air indoors by filtering out particulate matter, or air "
                                     "pollution, and "
                                     "other airborne toxins caused by organic chemicals in things like paints and "
                                     "furniture finishes.")
                    : QStringLiteral(
                              "You've started with 100% air quality - because you're outside! Parks and trees clean "
                              "the air out here. But keep adding plants for extra wellbeing benefits.");
    return {QStringLiteral("Air Quality"), text, QStringLiteral("ico-air-big"), QColor(0xA2, 0xCF, 0xDB)};
}

void Helpers::request(const Explanation &e)
{
    emit explanationRequested(e.title, e.text, e.picture, e.color);
}

void Helpers::createWellbeingPopup()
{
    request(wellbeing());
}

void Helpers::createAirQualityPopup()
{
    // The space is read at the moment of the call, so a change made later does not alter a popup
    // already requested. m_journey must not be null here.
    request(airQuality(m_journey->space()));
}
