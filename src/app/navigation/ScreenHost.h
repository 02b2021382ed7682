#pragma once

#include "NavigatorEntry.h"

#include <QHash>
#include <QPointer>
#include <QQuickItem>

class QParallelAnimationGroup;
class QQmlComponent;
#include "NavigatorScreen.h"
class ScreenNavigator;

// Shows the navigator's top screen: builds it from its view when it comes on
// top, slides or fades it in, and destroys the screen it replaced once the
// transition ends. A horizontal swipe that starts at the left edge pops.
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
    // Follows one pointer of a possible swipe; true once it has popped.
    bool trackSwipe(QEvent::Type type, const QPointF &point);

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
