#pragma once

#include "Bootstrap.h"
#include "DeviceOptions.h"
#include "Main.h"
#include "NavigatorScreen.h"
#include "ScreenHost.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSize>
#include <QTemporaryDir>

// Lets the event loop run for a while: the benchmarks measure what the app
// draws in that time, so they wait by the clock on purpose.
inline void benchWaitMs(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The real app, offline on storage of its own, as the given device (the
// benchmark's BenchDevice), brought to its home screen.
class BenchApp
{
public:
    explicit BenchApp(const DeviceOptions &options)
    {
        qputenv("VERDANTA_DATA_DIR", m_data.path().toUtf8());
        qputenv("VERDANTA_API_URL", "http://127.0.0.1:9");
        m_main = std::make_unique<Main>(options);
    }

    // False when the app does not start or does not reach home within 30 s.
    bool startAtHome()
    {
        if (!m_main->start())
            return false;
        QElapsedTimer ready;
        ready.start();
        while (ready.elapsed() < 30000) {
            NavigatorScreen *screen = m_main->bootstrap()->host()->activeScreen();
            if (screen && screen->screenId() == QLatin1String("HomeScreen"))
                return true;
            benchWaitMs(50);
        }
        return false;
    }

    Main &main() { return *m_main; }

private:
    QTemporaryDir m_data;
    std::unique_ptr<Main> m_main;
};
