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
    // The one clock the app's animations share.
    static FrameClock *shared();

    qint64 now() const override { return m_elapsed.elapsed(); }

protected:
    void heldChanged(bool held) override;

private:
    QElapsedTimer m_elapsed;
    QTimer m_frames;
};
