/*
 * Plays the bubble's messages against a clock. setTitle adds a fade-in and queues a fade-out;
 * update, run by each tick, first carries out the steps that have fallen due, then works out the
 * opacity from the list of fades, prunes that list and adjusts the hold on the clock. Steps run at
 * their scheduled time rather than the tick's, so a late tick still starts each fade-out at its
 * proper moment.
 */
#include "RatingTooltipTimeline.h"

#include "AnimationClock.h"

namespace {
constexpr qint64 milliseconds(double seconds)
{
    return static_cast<qint64>(seconds * 1000 + 0.5);
}
} // namespace

RatingTooltipTimeline::RatingTooltipTimeline(AnimationClock *clock, QObject *parent) : QObject(parent)
{
    setClock(clock);
}

RatingTooltipTimeline::~RatingTooltipTimeline()
{
    if (m_holding && m_clock)
        m_clock->release();
}

void RatingTooltipTimeline::setClock(AnimationClock *clock)
{
    if (m_clock || !clock)
        return;
    m_clock = clock;
    connect(clock, &AnimationClock::ticked, this, &RatingTooltipTimeline::update);
}

void RatingTooltipTimeline::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    if (!m_clock) {
        m_title = title;
        emit titleChanged();
        setVisible(true);
        if (m_opacity != 1) {
            m_opacity = 1;
            emit opacityChanged();
        }
        return;
    }
    // Lets overdue steps run before the new message, so that a Hide already due does not undo the
    // setVisible(true) below.
    update();
    const qint64 now = m_clock->now();
    m_title = title;
    emit titleChanged();
    setVisible(true);
    // Starting from the current opacity lets a message that arrives during a fade-out rise from
    // there instead of jumping to 0.
    m_fades.emplace_back(opacityAt(now), 1.0, now, milliseconds(FADE_IN), FADE_CURVE);
    // This message's own timer: earlier ones keep theirs.
    m_steps.emplace(now + milliseconds(FADE_IN) + milliseconds(HOLD), Step::FadeOut);
    update();
}

void RatingTooltipTimeline::update()
{
    if (!m_clock)
        return;
    const qint64 now = m_clock->now();
    runDueSteps(now);
    const double opacity = opacityAt(now);
    if (opacity != m_opacity) {
        m_opacity = opacity;
        emit opacityChanged();
    }
    dropSettledFades(now);
    updateHold();
}

void RatingTooltipTimeline::runDueSteps(qint64 until)
{
    // In time order, each at its own moment, however late the tick.
    while (!m_steps.empty() && m_steps.begin()->first <= until) {
        const auto [at, step] = *m_steps.begin();
        m_steps.erase(m_steps.begin());
        switch (step) {
        case Step::FadeOut:
            m_fades.emplace_back(opacityAt(at), 0.0, at, milliseconds(FADE_OUT), FADE_CURVE);
            // A message set at 0 starts fading out at 3500 and gets its Hide at 4000. The loop
            // looks at the queue afresh, so this Hide still runs in the same pass if it is due
            // too.
            m_steps.emplace(at + milliseconds(FADE_OUT), Step::Hide);
            break;
        case Step::Hide:
            setVisible(false);
            break;
        }
    }
}

double RatingTooltipTimeline::opacityAt(qint64 ms) const
{
    // Later entries replace earlier ones while both are running; among finished fades the later
    // end wins, and a tie goes to the later entry.
    const Tween *running = nullptr;
    const Tween *finished = nullptr;
    for (const Tween &fade : m_fades) {
        if (fade.startMs() > ms)
            continue;
        if (!fade.isFinishedAt(ms))
            running = &fade;
        else if (!finished || fade.endMs() >= finished->endMs())
            finished = &fade;
    }
    if (running)
        return running->valueAt(ms);
    return finished ? finished->to() : 0.0;
}

void RatingTooltipTimeline::dropSettledFades(qint64 now)
{
    // Finished fades matter no more, except the last one to finish while
    // nothing runs: its end value is what shows.
    const Tween *keep = nullptr;
    for (const Tween &fade : m_fades)
        if (fade.isFinishedAt(now) && (!keep || fade.endMs() >= keep->endMs()))
            keep = &fade;
    // keep points into m_fades, so the survivors are copied out before the old list is replaced.
    std::vector<Tween> live;
    for (const Tween &fade : m_fades)
        if (!fade.isFinishedAt(now) || &fade == keep)
            live.push_back(fade);
    m_fades = std::move(live);
}

void RatingTooltipTimeline::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

void RatingTooltipTimeline::updateHold()
{
    if (!m_clock)
        return;
    // A queued step counts as busy even when no fade runs: during the hold at full opacity the
    // clock must go on ticking for the fade-out to come due.
    bool busy = !m_steps.empty();
    for (const Tween &fade : m_fades)
        busy = busy || !fade.isFinishedAt(m_clock->now());
    if (busy == m_holding)
        return;
    m_holding = busy;
    if (busy)
        m_clock->hold();
    else
        m_clock->release();
    emit runningChanged();
}
