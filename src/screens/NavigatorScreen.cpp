/*
 * Carries a screen through its life: completion runs initialize(), the navigator reports the
 * entrance, and leaving backwards passes through goBack(). That move either goes straight on to
 * beforeGoingBack() and the GO_BACK event, or is held until resumeGoingBack() or cancelGoingBack()
 * settles it. Open gestures are counted, and state signals are sent on real changes only.
 */
#include "NavigatorScreen.h"

#include "AppServices.h"
#include "debug/Debugger.h"

NavigatorScreen::NavigatorScreen(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
}

void NavigatorScreen::setScreenId(const QString &id)
{
    if (m_screenId == id)
        return;
    m_screenId = id;
    emit screenIdChanged();
}

AppServices *NavigatorScreen::services() const
{
    // Looked up on each call, so services that were given but have since been destroyed give way
    // to the engine's. The result can still be null, after the error is logged.
    AppServices *services = m_services ? m_services.data() : AppServices::of(this);
    if (!services)
        Debugger::error(lcServices(), "[Services]", metaObject()->className(),
                        "has no services: build it on an engine given AppServices, or give it some.");
    return services;
}

void NavigatorScreen::setServices(AppServices *services)
{
    m_services = services;
}

void NavigatorScreen::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged();
}

void NavigatorScreen::raise(const QString &eventType, const QVariant &data)
{
    emit eventRaised(eventType, data);
}

void NavigatorScreen::componentComplete()
{
    QQuickItem::componentComplete();
    initialize();
}

void NavigatorScreen::replaceRoot(const QString &screenId)
{
    emit replaceRootRequested(screenId);
}

void NavigatorScreen::finishEntrance()
{
    if (m_entered)
        return;
    m_entered = true;
    onEntranceFinished();
    emit entranceFinished();
}

void NavigatorScreen::goBack()
{
    if (m_backHeld)
        return;
    if (holdGoingBack()) {
        setGoingBackHeld(true);
        return;
    }
    beforeGoingBack();
    raise(GO_BACK);
}

void NavigatorScreen::resumeGoingBack()
{
    if (!m_backHeld)
        return;
    // Released before the clean-up, so a second answer arriving meanwhile finds nothing held.
    setGoingBackHeld(false);
    beforeGoingBack();
    raise(GO_BACK);
}

void NavigatorScreen::cancelGoingBack()
{
    setGoingBackHeld(false);
}

void NavigatorScreen::setGoingBackHeld(bool held)
{
    if (m_backHeld == held)
        return;
    m_backHeld = held;
    emit goingBackHeldChanged();
}

void NavigatorScreen::beginGesture()
{
    // Only the first hold signals: two overlapping gestures count 1, 2, 1, 0 and signal twice in
    // all.
    if (m_gestures++ == 0)
        emit gestureInProgressChanged();
}

void NavigatorScreen::endGesture()
{
    if (m_gestures == 0)
        return;
    if (--m_gestures == 0)
        emit gestureInProgressChanged();
}
