#pragma once

#include "rating/GaugeSweep.h"

#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// The rating gauge's model for its view: the sweeping rings and the title's
// fade, plus the band texts of the rating it shows. Clock, rating and journey
// come from its engine's services.
class RatingGauge : public GaugeSweep, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString title READ title NOTIFY ratingsSet)
    Q_PROPERTY(QString description READ description NOTIFY ratingsSet)
    // The rating as a screen reader says it: where the sweep is heading.
    Q_PROPERTY(QString spokenValue READ spokenValue NOTIFY ratingsSet)

public:
    explicit RatingGauge(QObject *parent = nullptr);

    QString title() const { return m_title; }
    QString description() const { return m_description; }
    QString spokenValue() const;

    // Takes the band texts for the wellbeing value, then sweeps to the rating.
    Q_INVOKABLE void showRatings(double airValue, double wellValue);
    // The information button was pressed; the view opens the rating popup.
    Q_INVOKABLE void reportInfo();

    void classBegin() override;
    void componentComplete() override { }

signals:
    void ratingsSet();

private:
    QString m_title;
    QString m_description;
    double m_airTarget = 0;
    double m_wellTarget = 0;
};
