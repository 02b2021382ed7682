#pragma once

#include "EaseCurve.h"
#include "Tween.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <map>
#include <vector>

#include "AnimationClock.h"

// When the speech bubble beside the editor's gauge shows and how opaque it
// is: each new message fades it in, holds it and fades it out again. Every
// message runs its own timeline to the end, so an earlier message's fade-out
// may hide a later one.
class RatingTooltipTimeline : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(double opacity READ opacity NOTIFY opacityChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
public:
    // Seconds.
    static constexpr double FADE_IN = 0.5;
    static constexpr double HOLD = 3;
    static constexpr double FADE_OUT = 0.5;
    static constexpr EaseCurve::Curve FADE_CURVE = EaseCurve::Curve::EaseIn;

    // A clock outlives what it drives. Without one, until setClock, a
    // message shows at once and stays.
    explicit RatingTooltipTimeline(AnimationClock *clock = nullptr, QObject *parent = nullptr);
    ~RatingTooltipTimeline() override;

    AnimationClock *clock() const { return m_clock; }
    // Only the first clock given counts.
    void setClock(AnimationClock *clock);

    QString title() const { return m_title; }
    // A message equal to the current one is ignored: the same message never
    // shows twice in a row.
    void setTitle(const QString &title);
    bool isVisible() const { return m_visible; }
    double opacity() const { return m_opacity; }
    bool isRunning() const { return m_holding; }

    // Brings visibility and opacity up to the clock's time; the clock's ticks call it.
    void update();

signals:
    void titleChanged();
    void visibleChanged();
    void opacityChanged();
    void runningChanged();

private:
    enum class Step { FadeOut, Hide };

    void runDueSteps(qint64 until);
    // The opacity written last at that moment: the newest fade still running,
    // or else the end value of the fade that finished last.
    double opacityAt(qint64 ms) const;
    void dropSettledFades(qint64 now);
    void setVisible(bool visible);
    void updateHold();

    QPointer<AnimationClock> m_clock;
    QString m_title;
    bool m_visible = false;
    double m_opacity = 0;
    bool m_holding = false;
    std::vector<Tween> m_fades;
    std::multimap<qint64, Step> m_steps;
};
