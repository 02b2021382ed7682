#pragma once

#include "Bootstrap.h"
#include "Main.h"
#include "NavigatorScreen.h"
#include "ScreenHost.h"
#include "Screenshot.h"
#include "TestDevice.h"
#include "Theme.h"
#include "TouchDriver.h"
#include "VisualTree.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The real app for a driven test: started offline on private storage as the
// device VERDANTA_TEST_DEVICE names, with the screen it shows, waits for the
// next one, presses, slides and screenshots. Settings a test needs on top
// (a camera file, an analytics endpoint) go into the environment before
// start().
class AppDriver
{
public:
    // name: what the screenshots of this test start with.
    explicit AppDriver(const QString &name) : m_name(name), m_device(testDevice()) { }
    ~AppDriver() { stop(); }

    // Makes the app and opens its window; false if the root view failed.
    bool start()
    {
        qputenv("VERDANTA_DATA_DIR", m_data.path().toUtf8());
        // Nothing listens there: the app runs offline.
        qputenv("VERDANTA_API_URL", "http://127.0.0.1:9");
        m_app = std::make_unique<Main>(m_device);
        return m_app->start();
    }
    // start(), then the window shown and the home screen settled.
    bool startAtHome()
    {
        return start() && QTest::qWaitForWindowExposed(window()) && waitFor(QStringLiteral("HomeScreen"), 40000);
    }
    void stop() { m_app.reset(); }

    Main *app() const { return m_app.get(); }
    AppServices *services() const { return m_app->services(); }
    QQuickWindow *window() const { return m_app->window(); }
    ScreenHost *host() const { return m_app->bootstrap()->host(); }
    NavigatorScreen *active() const { return host()->activeScreen(); }
    QString activeId() const { return active() ? active()->screenId() : QString(); }
    const DeviceOptions &device() const { return m_device; }
    QString dataPath() const { return m_data.path(); }

    // The screen `screenId` shown, its transition over.
    bool waitFor(const QString &screenId, int ms = 15000) const
    {
        return QTest::qWaitFor([&] { return activeId() == screenId && !host()->isTransitioning(); }, ms);
    }
    // An item of the active screen, or of the whole window with its popups.
    QQuickItem *find(const QString &name) const { return findInVisualTree(active(), name); }
    QQuickItem *findInWindow(const QString &name) const { return findInVisualTree(window()->contentItem(), name); }

    static QPoint centreOf(const QQuickItem *item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    // A mouse click on the middle of the item `name`, on the active screen or
    // else in the window; false when there is no such item shown.
    bool press(const QString &name) const
    {
        QQuickItem *item = find(name);
        if (!item)
            item = findInWindow(name);
        if (!item || !item->isVisible())
            return false;
        QTest::mouseClick(window(), Qt::LeftButton, {}, centreOf(item));
        return true;
    }
    // A finger tap on the middle of item.
    void tap(const QQuickItem *item) const { TouchDriver(window()).tap(0, centreOf(item)); }
    // One finger from one point to another, as a swipe.
    void slide(const QPoint &from, const QPoint &to, int steps = 10) const
    {
        TouchDriver(window()).slide(0, from, to, steps);
    }
    // Back from the left edge to the middle, as a finger would.
    void swipeBack() const
    {
        const int y = int(window()->contentItem()->height() / 2);
        slide(QPoint(2, y), QPoint(int(window()->contentItem()->width() / 2), y));
    }

    // The window as it is now, as "<name>-<W>x<H>-<shot>.png" (the stage in points).
    void shoot(const QString &shot) const { keep(window()->grabWindow(), shot); }
    void keep(const QImage &picture, const QString &shot) const
    {
        saveScreenshot(picture, QStringLiteral("%1-%2x%3-%4")
                                        .arg(m_name)
                                        .arg(Theme::instance()->width())
                                        .arg(Theme::instance()->height())
                                        .arg(shot));
    }

private:
    QString m_name;
    DeviceOptions m_device;
    QTemporaryDir m_data;
    std::unique_ptr<Main> m_app;
};
