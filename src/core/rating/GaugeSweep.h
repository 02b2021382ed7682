#pragma once

#include "EaseCurve.h"
#include "Tween.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <optional>

#include "AnimationClock.h"

// The moving part of the rating gauge: both ring values sweeping to a new
// rating, the ticks of full rings and the title fading in once the first
// sweep is under way. The gauge's view only binds to it.
class GaugeSweep : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double wellbeing READ wellbeing WRITE setWellbeing NOTIFY wellbeingChanged)
    Q_PROPERTY(double airquality READ airquality WRITE setAirquality NOTIFY airqualityChanged)
    Q_PROPERTY(bool wellbeingTick READ wellbeingTick NOTIFY wellbeingChanged)
    Q_PROPERTY(bool airqualityTick READ airqualityTick NOTIFY airqualityChanged)
    Q_PROPERTY(int sides READ sides WRITE setSides NOTIFY sidesChanged)
    Q_PROPERTY(bool titleVisible READ titleVisible NOTIFY titleVisibleChanged)
    Q_PROPERTY(double titleOpacity READ titleOpacity NOTIFY titleOpacityChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
public:
    static inline const QString TRANSITION = QStringLiteral("easeInOut");
    // Seconds of one sweep.
    static constexpr double TIMING = 1.4;
    // The title appears once the wellbeing sweep's eased progress passes this.
    static constexpr double TITLE_PROGRESS = 0.3;
    static constexpr double TITLE_FADE = 0.6;
    static constexpr EaseCurve::Curve TITLE_FADE_CURVE = EaseCurve::Curve::EaseIn;

    // A clock outlives what it drives. Without one, until setClock, new
    // ratings show at once.
    explicit GaugeSweep(AnimationClock *clock = nullptr, QObject *parent = nullptr);
    ~GaugeSweep() override;

    AnimationClock *clock() const { return m_clock; }
    // Only the first clock given counts.
    void setClock(AnimationClock *clock);

    // Sweeps both rings from the values shown now to the new ones, taking
    // over from a sweep still running.
    Q_INVOKABLE void setRatings(double airValue, double wellValue);
    // The mask of a ring's fill for a value, over a fill ringWidth wide.
    Q_INVOKABLE QList<QPointF> sector(double value, double ringWidth) const;

    double wellbeing() const { return m_wellbeing; }
    double airquality() const { return m_airquality; }
    // Writing a value shows it at once and stops that ring's sweep.
    void setWellbeing(double value);
    void setAirquality(double value);
    bool wellbeingTick() const;
    bool airqualityTick() const;
    int sides() const { return m_sides; }
    void setSides(int sides);
    bool titleVisible() const { return m_titleVisible; }
    double titleOpacity() const { return m_titleOpacity; }
    bool isRunning() const { return m_holding; }

    // Brings every value up to the clock's time; the clock's ticks call it.
    void update();
    // Jumps every sweep and fade under way to its end, so that a picture
    // taken now shows the rating the gauge is heading for.
    Q_INVOKABLE void complete();

signals:
    void wellbeingChanged();
    void airqualityChanged();
    void sidesChanged();
    void titleVisibleChanged();
    void titleOpacityChanged();
    void runningChanged();

private:
    void showWellbeing(double value);
    void showAirquality(double value);
    void setTitleOpacity(double opacity);
    void updateHold();

    QPointer<AnimationClock> m_clock;
    double m_wellbeing = 0;
    double m_airquality = 0;
    int m_sides;
    bool m_titleVisible = false;
    double m_titleOpacity = 0;
    bool m_holding = false;
    std::optional<Tween> m_wellbeingSweep;
    std::optional<Tween> m_airqualitySweep;
    std::optional<Tween> m_titleFade;
};
