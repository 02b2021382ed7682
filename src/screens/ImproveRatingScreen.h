#pragma once

#include "JourneyScreen.h"
#include "ScreenIds.h"

// The end of the questionnaire: the gauge with its legend and the message of
// the rating band, and the way on into the looks browser.
class ImproveRatingScreen : public JourneyScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double airQuality READ airQuality NOTIFY ratingShown)
    Q_PROPERTY(double wellbeing READ wellbeing NOTIFY ratingShown)
    Q_PROPERTY(QString message READ message NOTIFY ratingShown)

public:
    static inline const QString ID = ScreenIds::IMPROVE_RATING;

    explicit ImproveRatingScreen(QQuickItem *parent = nullptr);

    // Read from the journey state once the screen is built.
    double airQuality() const { return m_airQuality; }
    double wellbeing() const { return m_wellbeing; }
    QString message() const { return m_message; }

    Q_INVOKABLE void addNewPlants();
    Q_INVOKABLE void explainAirQuality();
    Q_INVOKABLE void explainWellbeing();

signals:
    void ratingShown();

protected:
    void initialize() override;

private:
    double m_airQuality = 0;
    double m_wellbeing = 0;
    QString m_message;
};
