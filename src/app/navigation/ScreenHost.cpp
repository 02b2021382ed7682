/*
 * Shows the navigator's active screen and turns a swipe from the left edge into a step back. A
 * change signalled by the navigator reaches show(), which builds the new view, moves the old one
 * to m_leaving and then animates or swaps them at once; finishTransition() brings an animation to
 * its rest state, on time or early. Events raised by the active screen go back to the navigator
 * and may lead to the next show(). Pointer events come in through the child filter or the host's
 * own handlers, and both feed followSwipe(), which keeps the state of the gesture.
 */
#include "ScreenHost.h"

#include "NavigatorScreen.h"
#include "ScreenNavigator.h"
#include "Theme.h"
#include "debug/Debugger.h"

#include <QEasingCurve>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtGui/qevent.h>

ScreenHost::ScreenHost(ScreenNavigator *navigator, QQuickItem *parent) : QQuickItem(parent), m_navigator(navigator)
{
    setFiltersChildMouseEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setClip(true);
    connect(m_navigator, &ScreenNavigator::activeScreenChanged, this, &ScreenHost::show);
}

ScreenHost::~ScreenHost()
{
    finishTransition();
}

bool ScreenHost::isTransitioning() const
{
    return m_transition != nullptr;
}

qreal ScreenHost::edgeZone() const
{
    return Theme::scale(40);
}

QQmlComponent *ScreenHost::component(const NavigatorEntry &entry)
{
    // A component that failed to load is cached as well, so later attempts return it without
    // loading again and build() rejects it through isReady().
    if (QQmlComponent *cached = m_components.value(entry.id))
        return cached;
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return nullptr;
    auto *created = new QQmlComponent(engine, entry.view, QQmlComponent::PreferSynchronous, this);
    if (created->isError())
        Debugger::error(lcNavigator(), "[Navigator] Screen view failed to load:", entry.id, created->errorString());
    m_components.insert(entry.id, created);
    return created;
}

NavigatorScreen *ScreenHost::build(const QString &id)
{
    const NavigatorEntry *entry = m_navigator->entry(id);
    QQmlComponent *factory = entry ? component(*entry) : nullptr;
    if (!factory || !factory->isReady())
        return nullptr;
    // Id, running state, parent and size are set between beginCreate() and completeCreate(), so
    // the view's completion handlers already see them.
    QObject *object = factory->beginCreate(qmlContext(this));
    auto *screen = qobject_cast<NavigatorScreen *>(object);
    if (!screen) {
        Debugger::error(lcNavigator(), "[Navigator] The view of", id, "is not a screen.");
        delete object;
        return nullptr;
    }
    screen->setScreenId(id);
    screen->setRunning(m_running);
    screen->setParentItem(this);
    screen->setSize(size());
    factory->completeCreate();
    return screen;
}

void ScreenHost::show(const QString &id, ScreenTransition transition, int durationMs)
{
    // Ends a running transition first: m_leaving has room for one screen, and a second change
    // would overwrite it undeleted.
    finishTransition();
    NavigatorScreen *incoming = build(id);
    if (!incoming)
        Debugger::error(lcNavigator(), "[Navigator] Screen could not be built:", id);

    // The outgoing screen stays visible during the animation, so its events must no longer reach
    // the navigator.
    if (m_active)
        disconnect(m_active, nullptr, m_navigator, nullptr);
    m_leaving = m_active;
    m_active = incoming;
    if (m_active) {
        connect(m_active, &NavigatorScreen::eventRaised, m_navigator,
                [this](const QString &type) { m_navigator->handleEvent(type); });
        connect(m_active, &NavigatorScreen::replaceRootRequested, m_navigator, [this](const QString &id) {
            m_navigator->replaceRoot(id, ScreenTransition::Crossfade, ScreenNavigator::CROSSFADE_MS);
        });
        m_active->setFocus(true);
    }
    emit activeScreenChanged(m_active);

    // A failed build also lands here: the old screen is dropped and the host stays empty.
    if (!m_leaving || !m_active || transition == ScreenTransition::None || durationMs <= 0) {
        dropLeaving();
        if (m_active)
            m_active->finishEntrance();
        return;
    }

    m_transition = new QParallelAnimationGroup(this);
    const qreal w = width();
    auto animate = [this](QObject *target, const char *property, qreal from, qreal to, int ms) {
        auto *a = new QPropertyAnimation(target, property, m_transition);
        a->setStartValue(from);
        a->setEndValue(to);
        a->setDuration(ms);
        a->setEasingCurve(QEasingCurve::InOutCubic);
        m_transition->addAnimation(a);
    };
    // Both slides move the screens by one full width: at width 400, SlideLeft takes the new one
    // from 400 to 0 and the old one from 0 to -400.
    switch (transition) {
    case ScreenTransition::SlideLeft:
        animate(m_active, "x", w, 0, durationMs);
        animate(m_leaving, "x", 0, -w, durationMs);
        break;
    case ScreenTransition::SlideRight:
        animate(m_active, "x", -w, 0, durationMs);
        animate(m_leaving, "x", 0, w, durationMs);
        break;
    case ScreenTransition::Crossfade:
        // Keeps the new screen above the old one, which stays opaque beneath it;
        // finishTransition() resets z.
        m_active->setZ(1);
        animate(m_active, "opacity", 0, 1, durationMs);
        break;
    case ScreenTransition::None:
        break;
    }
    connect(m_transition, &QAbstractAnimation::finished, this, &ScreenHost::finishTransition);
    m_transition->start();
}

void ScreenHost::finishTransition()
{
    if (m_transition) {
        QParallelAnimationGroup *running = m_transition;
        // Cleared and disconnected before the jump to the end, because reaching the end emits
        // finished and would call this method again.
        m_transition = nullptr;
        running->disconnect(this);
        running->setCurrentTime(running->totalDuration());
        running->stop();
        running->deleteLater();
    }
    dropLeaving();
    if (m_active) {
        m_active->setX(0);
        m_active->setOpacity(1);
        m_active->setZ(0);
        m_active->finishEntrance();
    }
}

void ScreenHost::dropLeaving()
{
    if (!m_leaving)
        return;
    NavigatorScreen *leaving = m_leaving;
    m_leaving = nullptr;
    leaving->setVisible(false);
    leaving->setParentItem(nullptr);
    // Deletion is deferred because the change may have begun in a signal of this very screen,
    // which is then still on the call stack.
    leaving->deleteLater();
    emit transitionFinished();
}

void ScreenHost::setRunning(bool running)
{
    m_running = running;
    if (m_active)
        m_active->setRunning(running);
}

void ScreenHost::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_active)
        m_active->setSize(newGeometry.size());
}

bool ScreenHost::swipeMayStart() const
{
    return m_navigator->isSwipeToPopEnabled() && m_navigator->stack().size() > 1 && !isTransitioning() && m_active &&
           !m_active->isGestureInProgress() && !m_active->isGoingBackHeld();
}

bool ScreenHost::followSwipe(QEvent::Type type, const QPointF &point)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        m_tracking = point.x() <= edgeZone() && swipeMayStart();
        m_pressPoint = point;
        return false;
    case QEvent::MouseMove:
    case QEvent::TouchUpdate: {
        if (!m_tracking)
            return false;
        // Conditions can change after the press, for instance when the screen starts a gesture of
        // its own, so they are checked again on each move.
        if (!swipeMayStart()) {
            m_tracking = false;
            return false;
        }
        const QPointF delta = point - m_pressPoint;
        // Where Theme::scale(120) gives 120, a move of (130, 60) is a swipe, as 130 exceeds both
        // 120 and 2 * 60, while (130, 70) is not. Tracking goes on after a miss, so a later move
        // may still qualify.
        if (delta.x() > Theme::scale(120) && std::abs(delta.x()) > 2 * std::abs(delta.y())) {
            m_tracking = false;
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        m_tracking = false;
        return false;
    default:
        return false;
    }
}

void ScreenHost::popBySwipe()
{
    if (m_active)
        m_active->goBack();
}

bool ScreenHost::grabIsKept(const QPointerEvent *event, const QEventPoint &point) const
{
    auto *item = qobject_cast<QQuickItem *>(event->exclusiveGrabber(point));
    // A child that asked to keep its grab wins over the swipe; a grab held by the host itself does
    // not count.
    if (!item || item == this)
        return false;
    return event->device()->type() == QInputDevice::DeviceType::Mouse ? item->keepMouseGrab() : item->keepTouchGrab();
}

void ScreenHost::takeOver(QPointerEvent *event, const QEventPoint &point)
{
    // The controls under the finger get an ungrab (a cancel), never a release.
    const auto passive = event->passiveGrabbers(point);
    for (const QPointer<QObject> &grabber : passive) {
        if (grabber)
            event->removePassiveGrabber(point, grabber);
    }
    event->setExclusiveGrabber(point, this);
}

bool ScreenHost::childMouseEventFilter(QQuickItem *item, QEvent *event)
{
    if (!event->isPointerEvent())
        return QQuickItem::childMouseEventFilter(item, event);
    auto *pointerEvent = static_cast<QPointerEvent *>(event);
    if (pointerEvent->pointCount() != 1) {
        m_tracking = false;
        return false;
    }
    const QEventPoint &point = pointerEvent->point(0);
    if (m_tracking && grabIsKept(pointerEvent, point))
        m_tracking = false;
    // Returning false lets the child receive the event as usual, so taps and drags work until a
    // swipe is recognised.
    if (!followSwipe(event->type(), mapFromScene(point.scenePosition())))
        return false;
    takeOver(pointerEvent, point);
    popBySwipe();
    return true;
}

void ScreenHost::mousePressEvent(QMouseEvent *event)
{
    followSwipe(event->type(), event->position());
    // An ignored press goes on to items below the host, and its moves and release are then not
    // sent here.
    event->setAccepted(m_tracking);
}

void ScreenHost::mouseMoveEvent(QMouseEvent *event)
{
    if (followSwipe(event->type(), event->position()))
        popBySwipe();
}

void ScreenHost::mouseReleaseEvent(QMouseEvent *event)
{
    followSwipe(event->type(), event->position());
}

void ScreenHost::touchEvent(QTouchEvent *event)
{
    if (event->pointCount() != 1) {
        m_tracking = false;
        event->ignore();
        return;
    }
    const bool recognised = followSwipe(event->type(), event->point(0).position());
    // Recognition and release clear m_tracking, so updates and ends are accepted regardless; here
    // only an untracked begin is passed on.
    event->setAccepted(m_tracking || event->type() != QEvent::TouchBegin);
    if (recognised)
        popBySwipe();
}
