#pragma once

#include <QObject>

// The time base of the app's animations: milliseconds that only go forward,
// and a tick about once a display frame while anything is animating. An
// animation holds the clock while it runs and releases it when it is done,
// so that an idle screen gets no ticks.
class AnimationClock : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual qint64 now() const = 0;

    void hold();
    void release();
    bool isHeld() const { return m_holds > 0; }

signals:
    void ticked(qint64 nowMs);

protected:
    // Start or stop ticking.
    virtual void heldChanged(bool held) = 0;

private:
    int m_holds = 0;
};
