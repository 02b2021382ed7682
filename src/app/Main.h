#pragma once

#include "AppLifecycle.h"
#include "DeviceOptions.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QQmlEngine;
#include <QQuickWindow>
#include "Bootstrap.h"

class QWindow;

// The entry class: fixes the display metrics of the device, opens the window
// with the root view, initialises the device services and logs the metrics.
// It pauses rendering while the app is in the background.
class Main : public QObject
{
    Q_OBJECT
public:
    explicit Main(const DeviceOptions &options, QObject *parent = nullptr);
    ~Main() override;

    // Opens the window; false if the root view could not be built.
    bool start();
    // The --self-test run (SelfTest); non-zero when anything failed or warned.
    int runSelfTest();

    QQuickWindow *window() const { return m_window; }
    Bootstrap *bootstrap() const { return m_bootstrap; }
    int warningCount() const { return m_warnings; }

private:
    void setupStage();
    void applySizes();
    void initializeServices();
    void onApplicationStateChanged(Qt::ApplicationState state);
    void onVisibilityChanged(int visibility);

    DeviceOptions m_options;
    std::unique_ptr<QQmlEngine> m_engine;
    QPointer<QQuickWindow> m_window;
    QPointer<Bootstrap> m_bootstrap;
    AppLifecycle m_lifecycle;
    int m_warnings = 0;
    double m_windowScale = 1;
};
