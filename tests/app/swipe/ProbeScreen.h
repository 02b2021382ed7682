#pragma once

#include "AbstractScreen.h"

// A header screen for the swipe tests: it counts its back clean-ups and the
// clicks of its edge area, and can have that area keep its grab.
class ProbeScreen : public AbstractScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool keepGrab READ keepGrab NOTIFY keepGrabChanged)
public:
    using AbstractScreen::AbstractScreen;

    static inline int cleanups = 0;
    static inline int clicks = 0;

    Q_INVOKABLE void countClick() { ++clicks; }
    bool keepGrab() const { return m_keepGrab; }
    void setKeepGrab(bool on)
    {
        m_keepGrab = on;
        emit keepGrabChanged();
    }

signals:
    void keepGrabChanged();

protected:
    void beforeGoingBack() override { ++cleanups; }

private:
    bool m_keepGrab = false;
};
