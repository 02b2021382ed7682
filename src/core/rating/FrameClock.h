#pragma once

#include "AnimationClock.h"

#include <QElapsedTimer>
#include <QTimer>

// The real animation clock: a monotonic timer, ticking at the display's
// 60 frames a second while held.
class FrameClock : public AnimationClock
{
    Q_OBJECT
public:
    static constexpr int FRAME_MS = 16;

    explicit FrameClock(QObject *parent = nullptr);

    // Frozen while paused: animations resume where they stood.
    qint64 now() const override;
    // While the app is in the background no frame ticks and time stands still.
    void setPaused(bool paused);
    bool isPaused() const { return m_pausedAt >= 0; }

protected:
    void heldChanged(bool held) override;

private:
    QElapsedTimer m_elapsed;
    QTimer m_frames;
    qint64 m_pausedAt = -1;
    qint64 m_pausedTotal = 0;
    bool m_held = false;
};
