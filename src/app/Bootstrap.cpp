/*
 * Builds the navigator and the screen host once, as soon as the item is both complete and in a
 * window, then passes the running state and size on to the host. Completion and the window can
 * come in either order, so both handlers try, and buildNavigator() returns if the navigator
 * exists. The view prefix and root screen are read during that build, so a later change does not
 * rebuild anything.
 */
#include "Bootstrap.h"

#include "debug/Debugger.h"
#include "navigation/NavigationGraph.h"
#include "navigation/ScreenFactory.h"
#include "navigation/ScreenHost.h"
#include "navigation/ScreenNavigator.h"

#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>

Bootstrap::Bootstrap(QQuickItem *parent) : QQuickItem(parent), m_rootScreen(NavigationGraph::ROOT_SCREEN)
{
    connect(&m_firstFrame, &FirstFrameWatch::shown, this, &Bootstrap::firstFrameShownChanged);
}

void Bootstrap::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    // Before the build there is no host; the stored value reaches it in buildNavigator().
    if (m_host)
        m_host->setRunning(running);
    emit runningChanged();
}

void Bootstrap::setViewPrefix(const QString &prefix)
{
    if (m_viewPrefix == prefix)
        return;
    m_viewPrefix = prefix;
    emit viewPrefixChanged();
}

void Bootstrap::setRootScreen(const QString &id)
{
    if (m_rootScreen == id)
        return;
    m_rootScreen = id;
    emit rootScreenChanged();
}

void Bootstrap::componentComplete()
{
    QQuickItem::componentComplete();
    if (window())
        buildNavigator();
}

void Bootstrap::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange)
        m_firstFrame.watch(data.window);
    // An incomplete item waits for componentComplete(), as its QML properties may not be set yet.
    if (change == ItemSceneChange && data.window && isComponentComplete())
        buildNavigator();
}

void Bootstrap::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_host)
        m_host->setSize(newGeometry.size());
}

void Bootstrap::buildNavigator()
{
    if (m_navigator)
        return;
    m_navigator = new ScreenNavigator(this);
    m_navigator->setSwipeToPopEnabled(true);

    for (const NavigationGraph::Row &row : NavigationGraph::rows()) {
        const QUrl view(m_viewPrefix + row.screenId + QStringLiteral("View.qml"));
        // Screens are registered once their view exists in the module.
        if (view.scheme() == QLatin1String("qrc") && !QFile::exists(QLatin1Char(':') + view.path()))
            continue;
        // A view under any other scheme cannot be checked here and is registered as it is.
        if (view.isLocalFile() && !QFile::exists(view.toLocalFile()))
            continue;
        ScreenFactory factory(m_navigator, row.screenId, view);
        for (const QString &event : row.pushEvents)
            factory.navigatorItem().pushEvents.insert(event, event);
        if (row.screenId == NavigationGraph::CROSSFADE_SCREEN) {
            factory.navigatorItem().pushTransition = ScreenTransition::Crossfade;
            factory.navigatorItem().pushTransitionMs = ScreenNavigator::CROSSFADE_MS;
        }
        factory.create();
        m_registered.append(row.screenId);
    }

    m_host = new ScreenHost(m_navigator, this);
    // The host is made in C++ and has no QML context of its own, so it borrows this item's.
    QQmlEngine::setContextForObject(m_host, qmlContext(this));
    m_host->setSize(size());
    m_host->setRunning(m_running);
    // Emitted before the root screen is set, so listeners can reach the navigator ahead of the
    // first screen.
    emit navigatorBuilt();
    if (m_navigator->hasEntry(m_rootScreen))
        m_navigator->setRootScreen(m_rootScreen);
    else
        Debugger::warn(lcNavigator(), "[Navigator] Root screen is not registered:", m_rootScreen);
}
