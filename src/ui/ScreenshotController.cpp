/*
 * Renders the item once, keeps the bitmap and hands it to the callers that asked. A request is
 * answered from the cache, joins a render under way, or starts one; finish() then stores the
 * bitmap and empties the waiting list. A generation number ties a render to the cache it was
 * started for, so dispose() can outdate it.
 */
#include "ScreenshotController.h"

#include "Assets.h"
#include "debug/Debugger.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <memory>
#include <utility>

void ScreenshotController::deliver(const QImage &image, const Delivery &done)
{
    if (!done)
        return;
    // A zero timer runs done from the event loop after the caller has returned; with this as
    // context, it is dropped if the controller goes first.
    QTimer::singleShot(0, this, [image, done] { done(image); });
}

void ScreenshotController::getScreenshot(QQuickItem *item, Delivery done)
{
    QElapsedTimer sinceRequest;
    sinceRequest.start();
    Debugger::info(lcScreenshot(), "[Screenshot] Getting screenshot...");
    if (!m_image.isNull()) {
        Debugger::info(lcScreenshot(), "[Screenshot] Elapsed time: ", sinceRequest.elapsed());
        deliver(cache(), done);
        return;
    }
    m_waiting.append(std::move(done));
    // The render under way will serve this caller too; its own item is not used.
    if (m_rendering)
        return;
    m_sinceRequest = sinceRequest;
    Debugger::info(lcScreenshot(), "[Screenshot] Screenshot does not exist, creating...");
    render(item);
}

void ScreenshotController::render(QQuickItem *item)
{
    m_rendering = true;
    const int generation = m_generation;
    if (!item || !item->window()) {
        Debugger::error(lcScreenshot(), "[Screenshot] Nothing to render: the photo area is not on the screen.");
        finish(generation, QImage());
        return;
    }
    // The grab finishes later, when the controller may already be gone.
    QPointer<ScreenshotController> self(this);
    Assets::saveDisplayObject(item, [self, generation](const QImage &bitmap) {
        if (self)
            self->finish(generation, bitmap);
    });
}

void ScreenshotController::finish(int generation, const QImage &bitmap)
{
    m_rendering = false;
    const bool current = generation == m_generation;
    if (bitmap.isNull()) {
        Debugger::error(lcScreenshot(), "[Screenshot] The photo area could not be rendered.");
    } else {
        // If dispose() ran meanwhile, say from generation 3 to 4, the bitmap still goes to the
        // waiting callers but is not cached.
        if (current)
            m_image = bitmap;
        Debugger::info(lcScreenshot(), "[Screenshot] Screenshot created.");
    }
    Debugger::info(lcScreenshot(), "[Screenshot] Elapsed time: ", m_sinceRequest.elapsed());
    const QImage result = current && !bitmap.isNull() ? cache() : bitmap;
    const QList<Delivery> waiting = std::exchange(m_waiting, {});
    for (const Delivery &done : waiting)
        deliver(result, done);
}

void ScreenshotController::getScreenshotAfterNextFrame(QQuickItem *item, Delivery done)
{
    QQuickWindow *window = item ? item->window() : nullptr;
    if (!window) {
        getScreenshot(item, std::move(done));
        return;
    }
    // An item deleted before the frame becomes null here instead of a dangling pointer.
    QPointer<QQuickItem> guard(item);
    auto connection = std::make_shared<QMetaObject::Connection>();
    // frameSwapped may come from the render thread; the handler runs on the GUI thread.
    *connection = connect(
            window, &QQuickWindow::frameSwapped, this,
            [this, connection, guard, done] {
                // Without this, later frames would ask again.
                disconnect(*connection);
                getScreenshot(guard.data(), done);
            },
            Qt::QueuedConnection);
    // An idle window may draw no frame by itself, so one is requested.
    window->update();
}

QImage ScreenshotController::cache() const
{
    if (m_image.isNull()) {
        Debugger::warn(lcScreenshot(), "[Screenshot] Getting empty cache");
        return QImage();
    }
    Debugger::info(lcScreenshot(), "[Screenshot] Getting cache, size: ", m_image.width(), "x", m_image.height());
    return m_image;
}

void ScreenshotController::dispose()
{
    ++m_generation;
    if (m_image.isNull())
        return;
    Debugger::info(lcScreenshot(), "[Screenshot] Disposing cache.");
    m_image = QImage();
}
