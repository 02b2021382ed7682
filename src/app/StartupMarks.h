#pragma once

#include <QObject>
#include <QPointer>

#include <atomic>

class Bootstrap;
class QQuickWindow;

// Start-up marks for the start-up benchmark: the window's first frame, the
// hand-over to the intro and the home screen on its own (the intro and its
// pictures gone, one frame later), each logged once as
// "[Startup] <mark> <ms>" with the monotonic clock in milliseconds, which the
// benchmark sets against the moment it launched the process. Made by Main
// only when VERDANTA_STARTUP_MARKS is set, so users never see these lines.
class StartupMarks : public QObject
{
    Q_OBJECT
public:
    static inline const char *ENV_VAR = "VERDANTA_STARTUP_MARKS";
    static inline const QString FIRST_FRAME = QStringLiteral("first-frame");
    static inline const QString HAND_OVER = QStringLiteral("hand-over");
    static inline const QString HOME = QStringLiteral("home");

    StartupMarks(QQuickWindow *window, Bootstrap *bootstrap, QObject *parent = nullptr);

    static bool isRequested();
    // The monotonic clock the marks are given in, in milliseconds.
    static double now();

signals:
    void marked(const QString &mark, double ms);

private:
    void watchNavigator();
    void mark(const QString &name);

    QPointer<QQuickWindow> m_window;
    QPointer<Bootstrap> m_bootstrap;
    // The frame marks are taken on the render thread.
    std::atomic<bool> m_firstFrame = false;
    std::atomic<bool> m_homeAwaitingFrame = false;
    std::atomic<bool> m_home = false;
    bool m_handedOver = false;
};
