/*
 * Takes three timestamps during start-up from two threads. The window's frameSwapped signal yields
 * the first-frame and home marks on the render thread, while ScreenHost's screen changes yield the
 * hand-over mark and arm the home mark. The atomic flags carry that state between the threads and
 * let each frame mark through once.
 */
#include "StartupMarks.h"

#include "Bootstrap.h"
#include "IntroScreen.h"
#include "debug/Debugger.h"
#include "navigation/ScreenHost.h"

#include <QQuickWindow>

#include <chrono>

StartupMarks::StartupMarks(QQuickWindow *window, Bootstrap *bootstrap, QObject *parent)
    : QObject(parent), m_window(window), m_bootstrap(bootstrap)
{
    // A direct connection stamps the time at the swap; a queued one would add the main thread's
    // delay.
    connect(
            m_window, &QQuickWindow::frameSwapped, this,
            [this] {
                if (!m_firstFrame.exchange(true))
                    mark(FIRST_FRAME);
                // The armed flag is tested first, so earlier frames leave m_home unset.
                if (m_homeAwaitingFrame && !m_home.exchange(true))
                    mark(HOME);
            },
            Qt::DirectConnection);
    if (m_bootstrap->host())
        watchNavigator();
    else
        connect(m_bootstrap, &Bootstrap::navigatorBuilt, this, &StartupMarks::watchNavigator);
}

bool StartupMarks::isRequested()
{
    return qEnvironmentVariableIsSet(ENV_VAR);
}

double StartupMarks::now()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void StartupMarks::watchNavigator()
{
    ScreenHost *host = m_bootstrap->host();
    if (!host)
        return;
    connect(host, &ScreenHost::activeScreenChanged, this, [this](NavigatorScreen *screen) {
        if (!screen || screen->screenId() != IntroScreen::ID || m_handedOver)
            return;
        m_handedOver = true;
        mark(HAND_OVER);
        // The home screen stands alone once the intro, and with it its
        // pictures, is gone; the next frame shows it without them.
        connect(screen, &QObject::destroyed, this, [this] {
            // Set before update(), so the frame requested here already counts as home; without
            // update() an idle window might draw none.
            m_homeAwaitingFrame = true;
            if (m_window)
                m_window->update();
        });
    });
}

void StartupMarks::mark(const QString &name)
{
    const double ms = now();
    // The frame signal comes from the render thread; the log takes any thread.
    Debugger::info(lcStartup(), QStringLiteral("[Startup] ") + name, QString::number(ms, 'f', 3));
    emit marked(name, ms);
}
