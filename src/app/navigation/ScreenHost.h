#pragma once

#include "NavigatorEntry.h"

#include <QHash>
#include <QPointer>
#include <QQuickItem>

#include "NavigatorScreen.h"

class QEventPoint;
class QParallelAnimationGroup;
class QPointerEvent;
class QQmlComponent;
class ScreenNavigator;

// Shows the navigator's top screen: builds it from its view when it comes on
// top, slides or fades it in, and destroys the screen it replaced once the
// transition ends.
//
// A horizontal swipe that starts at the left edge pops, through the screen's
// goBack() like its back button, so its beforeGoingBack() clean-up runs too,
// and a screen that holds the move to ask first stays until it is answered.
// The moment the swipe is recognised the host takes the touch or mouse grab:
// the controls under the finger get an ungrab (a cancel), never a release,
// so nothing but the pop happens. No swipe starts, and one being followed
// stops, while the active screen's gesture guard is held
// (NavigatorScreen::beginGesture) or while the item holding the grab has set
// keepMouseGrab() / keepTouchGrab().
class ScreenHost : public QQuickItem
{
    Q_OBJECT
public:
    explicit ScreenHost(ScreenNavigator *navigator, QQuickItem *parent = nullptr);
    ~ScreenHost() override;

    NavigatorScreen *activeScreen() const { return m_active; }
    bool isTransitioning() const;
    // Ends a running transition at once (tests, and a new change mid-way).
    void finishTransition();
    void setRunning(bool running);
    // Width of the zone at the left edge where a swipe to pop starts, in points.
    qreal edgeZone() const;

signals:
    void activeScreenChanged(NavigatorScreen *screen);
    void transitionFinished();

protected:
    bool childMouseEventFilter(QQuickItem *item, QEvent *event) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    // Presses that no screen content takes still start a swipe at the edge.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void touchEvent(QTouchEvent *event) override;

private:
    void show(const QString &id, ScreenTransition transition, int durationMs);
    NavigatorScreen *build(const QString &id);
    QQmlComponent *component(const NavigatorEntry &entry);
    void dropLeaving();
    bool swipeMayStart() const;
    // Follows one pointer of a possible swipe; true the moment it is recognised.
    bool followSwipe(QEvent::Type type, const QPointF &point);
    void popBySwipe();
    // The item holding the point asked to keep it.
    bool grabIsKept(const QPointerEvent *event, const QEventPoint &point) const;
    void takeOver(QPointerEvent *event, const QEventPoint &point);

    ScreenNavigator *m_navigator;
    QHash<QString, QQmlComponent *> m_components;
    QPointer<NavigatorScreen> m_active;
    QPointer<NavigatorScreen> m_leaving;
    QParallelAnimationGroup *m_transition = nullptr;
    bool m_running = true;

    // Swipe tracking.
    bool m_tracking = false;
    QPointF m_pressPoint;
};
