#pragma once

#include <QObject>
#include <QPointer>

class QQuickWindow;

// Tells once that a window has shown its first frame, so that what the first
// frame does not need can be built right after it.
class FirstFrameWatch : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Watches the window's next frame unless a frame was seen already; a
    // window given again or another one changes nothing once it was.
    void watch(QQuickWindow *window);
    bool isShown() const { return m_shown; }

signals:
    void shown();

private:
    QPointer<QQuickWindow> m_window;
    bool m_shown = false;
};
