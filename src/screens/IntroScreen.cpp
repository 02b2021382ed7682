/*
 * Plays a list of frames once against a shared clock, then replaces the navigator's root with the
 * home screen. play() resets the state and takes a hold on the clock, each tick runs advance(),
 * and finish() gives the hold back. The position, the start time of the current frame and the
 * playing flag carry the state between ticks. The frame rectangle is worked out separately,
 * whenever the frames or the stage size change.
 */
#include "IntroScreen.h"

#include "AppServices.h"
#include "Assets.h"
#include "HomeScreen.h"
#include "TextureStore.h"
#include "rating/AnimationClock.h"

#include <algorithm>
#include <array>
#include <cmath>

IntroScreen::IntroScreen(QQuickItem *parent) : NavigatorScreen(parent) { }

IntroScreen::~IntroScreen()
{
    // Gives back the clock if the screen goes before the animation has ended.
    hold(false);
}

void IntroScreen::setClock(AnimationClock *clock)
{
    if (clock == m_clock)
        return;
    // A hold belongs to one clock, so it is released on the old one and taken again on the new
    // one.
    const bool held = m_holding;
    hold(false);
    if (m_clock)
        disconnect(m_clock, nullptr, this, nullptr);
    m_clock = clock;
    if (m_clock) {
        connect(m_clock, &AnimationClock::ticked, this, &IntroScreen::advance);
        // Times from two clocks cannot be compared, so the current frame's time starts over.
        m_frameStart = m_clock->now();
    }
    hold(held);
}

double IntroScreen::frameDuration(int position)
{
    // The 18 entries add up to 4.4 seconds; positions past them stand for a twelfth of a second.
    static constexpr std::array<double, 18> durations = {0.1, 0.1, 0.2, 0.2, 0.1, 0.2, 0.1, 0.1, 0.1,
                                                         0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.5, 2.0};
    if (position >= 0 && position < static_cast<int>(durations.size()))
        return durations[static_cast<size_t>(position)];
    return 1.0 / 12.0;
}

QRectF IntroScreen::coverRect(const QSizeF &frame, const QSizeF &stage)
{
    if (frame.isEmpty() || stage.isEmpty())
        return QRectF(QPointF(), stage);
    // The larger ratio leaves no gap. A 100x50 frame on a 200x200 stage gives k = 4, a size of
    // 400x200 and a left edge at -100.
    const double k = std::max(stage.width() / frame.width(), stage.height() / frame.height());
    const QSizeF size(frame.width() * k, frame.height() * k);
    return QRectF(QPointF((stage.width() - size.width()) / 2, (stage.height() - size.height()) / 2), size);
}

void IntroScreen::initialize()
{
    AppServices *appServices = services();
    // A clock set before initialize() is kept.
    if (!m_clock)
        setClock(appServices->clock());
    m_frameStore = appServices->assets();
    play(m_frameStore->getTextures(FRAME_PREFIX));
}

void IntroScreen::play(const QStringList &frames)
{
    m_frames = frames;
    m_position = 0;
    m_finished = false;
    updateRect();
    emit frameChanged();
    // With nothing to play or no clock to tick, the intro would never end by itself, so it
    // finishes at once.
    if (m_frames.isEmpty() || !m_clock) {
        finish();
        return;
    }
    m_frameStart = m_clock->now();
    m_playing = true;
    hold(true);
}

void IntroScreen::advance(qint64 nowMs)
{
    if (!m_playing)
        return;
    const int before = m_position;
    // A late tick may carry the animation over several frames.
    while (nowMs - m_frameStart >= std::lround(frameDuration(m_position) * 1000)) {
        // The last frame also stands for its full duration before the intro finishes.
        if (m_position + 1 >= m_frames.size()) {
            if (m_position != before)
                emit frameChanged();
            finish();
            return;
        }
        // The start moves by the frame's own duration, not to nowMs, so lateness does not add up.
        // A first tick 250 ms in passes two 100 ms frames and leaves position 2 with 50 ms already
        // used.
        m_frameStart += std::lround(frameDuration(m_position) * 1000);
        ++m_position;
    }
    if (m_position != before)
        emit frameChanged();
}

void IntroScreen::finish()
{
    // The guard keeps the signal and the root change to one per play().
    if (m_finished)
        return;
    m_finished = true;
    m_playing = false;
    hold(false);
    emit finished();
    // The last frame stays up under the crossfade from the copy the view
    // holds of it; the sheet of all the frames can go now.
    if (m_frameStore && !m_frames.isEmpty())
        m_frameStore->removeAtlas(FRAME_PREFIX.chopped(1));
    replaceRoot(HomeScreen::ID);
}

void IntroScreen::hold(bool on)
{
    // Calls that change nothing are ignored, which keeps holds and releases on the clock paired.
    if (on == m_holding || !m_clock)
        return;
    m_holding = on;
    if (on)
        m_clock->hold();
    else
        m_clock->release();
}

void IntroScreen::updateRect()
{
    // The first frame's size stands for the whole list, so frames of another size would be
    // stretched or cropped by the same rectangle.
    const QSizeF frameSize = m_frames.isEmpty() ? QSizeF() : services()->textures()->designSize(m_frames.first());
    const QRectF rect = coverRect(frameSize, size());
    if (rect != m_frameRect) {
        m_frameRect = rect;
        emit frameRectChanged();
    }
}

void IntroScreen::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    NavigatorScreen::geometryChange(newGeometry, oldGeometry);
    updateRect();
}
