#include "FirstFrameWatch.h"

#include <QQuickWindow>

void FirstFrameWatch::watch(QQuickWindow *window)
{
    if (m_shown || !window || window == m_window)
        return;
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    // The frame comes from the render thread; the news goes out on this one.
    connect(
            window, &QQuickWindow::frameSwapped, this,
            [this] {
                if (m_shown)
                    return;
                m_shown = true;
                if (m_window)
                    disconnect(m_window, nullptr, this, nullptr);
                emit shown();
            },
            Qt::QueuedConnection);
}
