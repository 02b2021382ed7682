/*
 * Turns a new rating into two clock-driven sweeps and, if the title has not appeared yet, a title
 * fade. setRatings creates the sweeps; each tick of the clock runs update, which samples them,
 * emits what changed and drops those that have finished. The clock is held as long as one of the
 * three tweens exists, and that hold is also what running reports. Code that adds or removes a
 * tween therefore has to end in updateHold.
 */
#include "GaugeSweep.h"

#include "AnimationClock.h"
#include "GaugeGeometry.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr qint64 milliseconds(double seconds)
{
    // Adding a half rounds a non-negative span to the nearest millisecond, so 1.4 s becomes 1400
    // even if the product falls just short.
    return static_cast<qint64>(seconds * 1000 + 0.5);
}

EaseCurve::Curve sweepCurve()
{
    static const EaseCurve::Curve curve =
            EaseCurve::fromName(GaugeSweep::TRANSITION).value_or(EaseCurve::Curve::Linear);
    return curve;
}
} // namespace

GaugeSweep::GaugeSweep(AnimationClock *clock, QObject *parent) : QObject(parent), m_sides(GaugeGeometry::DEFAULT_SIDES)
{
    setClock(clock);
}

GaugeSweep::~GaugeSweep()
{
    // The clock may already be gone, and then the guarded pointer is null; otherwise the hold
    // still owed is given back.
    if (m_holding && m_clock)
        m_clock->release();
}

void GaugeSweep::setClock(AnimationClock *clock)
{
    if (m_clock || !clock)
        return;
    m_clock = clock;
    connect(clock, &AnimationClock::ticked, this, &GaugeSweep::update);
}

void GaugeSweep::setRatings(double airValue, double wellValue)
{
    if (!m_clock) {
        setAirquality(airValue);
        setWellbeing(wellValue);
        return;
    }
    // A new sweep starts from what is shown at this very moment.
    update();
    const qint64 now = m_clock->now();
    // Both sweeps share one start time and duration, so the rings arrive together.
    m_airqualitySweep.emplace(m_airquality, airValue, now, milliseconds(TIMING), sweepCurve());
    m_wellbeingSweep.emplace(m_wellbeing, wellValue, now, milliseconds(TIMING), sweepCurve());
    updateHold();
}

QList<QPointF> GaugeSweep::sector(double value, double ringWidth) const
{
    return GaugeGeometry::sector(value, ringWidth, m_sides);
}

void GaugeSweep::setWellbeing(double value)
{
    // Clearing the sweep first keeps the next tick from overwriting the written value.
    m_wellbeingSweep.reset();
    showWellbeing(value);
    updateHold();
}

void GaugeSweep::setAirquality(double value)
{
    m_airqualitySweep.reset();
    showAirquality(value);
    updateHold();
}

bool GaugeSweep::wellbeingTick() const
{
    return GaugeGeometry::showsTick(m_wellbeing);
}

bool GaugeSweep::airqualityTick() const
{
    return GaugeGeometry::showsTick(m_airquality);
}

void GaugeSweep::setSides(int sides)
{
    sides = std::max(sides, GaugeGeometry::MIN_SIDES);
    if (sides == m_sides)
        return;
    m_sides = sides;
    emit sidesChanged();
}

void GaugeSweep::update()
{
    if (!m_clock)
        return;
    const qint64 now = m_clock->now();
    if (m_airqualitySweep) {
        showAirquality(m_airqualitySweep->valueAt(now));
        if (m_airqualitySweep->isFinishedAt(now))
            m_airqualitySweep.reset();
    }
    if (m_wellbeingSweep) {
        showWellbeing(m_wellbeingSweep->valueAt(now));
        // The fade starts when the progress passed the mark, not at the frame
        // that noticed it, so the title looks the same at any frame rate.
        const double passed = m_wellbeingSweep->timeOfProgress(TITLE_PROGRESS);
        if (!m_titleVisible && static_cast<double>(now) > passed) {
            m_titleVisible = true;
            emit titleVisibleChanged();
            // A mark passed at 512.3 ms starts the fade at 513. The block below samples the new
            // fade in this same update, so a late tick shows it already under way.
            m_titleFade.emplace(m_titleOpacity, 1.0, static_cast<qint64>(std::ceil(passed)), milliseconds(TITLE_FADE),
                                TITLE_FADE_CURVE);
        }
        if (m_wellbeingSweep->isFinishedAt(now))
            m_wellbeingSweep.reset();
    }
    if (m_titleFade) {
        setTitleOpacity(m_titleFade->valueAt(now));
        if (m_titleFade->isFinishedAt(now))
            m_titleFade.reset();
    }
    updateHold();
}

void GaugeSweep::complete()
{
    if (m_airqualitySweep) {
        // The target is read before reset destroys the tween that holds it.
        const double to = m_airqualitySweep->to();
        m_airqualitySweep.reset();
        showAirquality(to);
    }
    if (m_wellbeingSweep) {
        const double to = m_wellbeingSweep->to();
        m_wellbeingSweep.reset();
        showWellbeing(to);
        // With the sweep gone, no later update can see it pass the mark, so the title is switched
        // on here.
        if (!m_titleVisible) {
            m_titleVisible = true;
            emit titleVisibleChanged();
        }
    }
    if (m_titleVisible) {
        m_titleFade.reset();
        setTitleOpacity(1);
    }
    updateHold();
}

void GaugeSweep::showWellbeing(double value)
{
    if (value == m_wellbeing)
        return;
    m_wellbeing = value;
    emit wellbeingChanged();
}

void GaugeSweep::showAirquality(double value)
{
    if (value == m_airquality)
        return;
    m_airquality = value;
    emit airqualityChanged();
}

void GaugeSweep::setTitleOpacity(double opacity)
{
    if (opacity == m_titleOpacity)
        return;
    m_titleOpacity = opacity;
    emit titleOpacityChanged();
}

void GaugeSweep::updateHold()
{
    const bool busy = m_wellbeingSweep || m_airqualitySweep || m_titleFade;
    // The clock hears only of changes, so one hold is matched by one release however many tweens
    // overlap.
    if (busy == m_holding || !m_clock)
        return;
    m_holding = busy;
    if (busy)
        m_clock->hold();
    else
        m_clock->release();
    emit runningChanged();
}
