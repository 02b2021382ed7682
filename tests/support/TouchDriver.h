#pragma once

#include <QList>
#include <QPointingDevice>
#include <QWindow>
#include <QtTest>

#include <optional>

// Real touch sequences for a window: every event also holds the fingers that
// stay where they are, so that Qt sees a consistent set of touches.
class TouchDriver
{
public:
    explicit TouchDriver(QWindow *window) : m_sequence(QTest::touchEvent(window, device(), false)) { }
    ~TouchDriver() { releaseAll(); }

    static QPointingDevice *device()
    {
        static QPointingDevice *touchscreen = QTest::createTouchDevice();
        return touchscreen;
    }

    void press(int id, const QPoint &at)
    {
        others(id).press(id, at).commit();
        m_down << id;
        m_at.insert(id, at);
    }
    void move(int id, const QPoint &at)
    {
        others(id).move(id, at).commit();
        m_at.insert(id, at);
    }
    void release(int id)
    {
        others(id).release(id, m_at.value(id)).commit();
        m_down.removeAll(id);
    }
    // Two fingers moving in one event.
    void moveBoth(int first, const QPoint &firstAt, int second, const QPoint &secondAt)
    {
        for (int down : std::as_const(m_down)) {
            if (down != first && down != second)
                m_sequence->stationary(down);
        }
        m_sequence->move(first, firstAt).move(second, secondAt).commit();
        m_at.insert(first, firstAt);
        m_at.insert(second, secondAt);
    }
    void tap(int id, const QPoint &at)
    {
        press(id, at);
        release(id);
    }
    // One finger from one point to another in even steps, a frame apart, so
    // that flickables see a swipe and not a jump.
    void slide(int id, const QPoint &from, const QPoint &to, int steps = 10)
    {
        press(id, from);
        for (int step = 1; step <= steps; ++step) {
            QTest::qWait(16);
            move(id, from + (to - from) * step / steps);
        }
        release(id);
    }
    void releaseAll()
    {
        while (!m_down.isEmpty())
            release(m_down.last());
    }
    bool isDown(int id) const { return m_down.contains(id); }

private:
    QTest::QTouchEventSequence &others(int id)
    {
        for (int down : std::as_const(m_down)) {
            if (down != id)
                m_sequence->stationary(down);
        }
        return *m_sequence;
    }

    std::optional<QTest::QTouchEventSequence> m_sequence;
    QList<int> m_down;
    QHash<int, QPoint> m_at;
};
