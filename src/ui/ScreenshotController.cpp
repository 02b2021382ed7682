#include "ScreenshotController.h"

#include "Assets.h"
#include "debug/Debugger.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <memory>
#include <utility>

namespace {
struct Cache
{
    QImage image;
    // Callers that asked while the picture was being rendered.
    QList<ScreenshotController::Delivery> waiting;
    QElapsedTimer sinceRequest;
    bool rendering = false;
    // Bumped by dispose, so a render that was under way does not refill the cache.
    int generation = 0;
};

Cache &state()
{
    static Cache cache;
    return cache;
}
} // namespace

void ScreenshotController::deliver(const QImage &image, const Delivery &done)
{
    if (!done)
        return;
    QTimer::singleShot(0, QCoreApplication::instance(), [image, done] { done(image); });
}

void ScreenshotController::getScreenshot(QQuickItem *item, Delivery done)
{
    Cache &cache = state();
    QElapsedTimer sinceRequest;
    sinceRequest.start();
    Debugger::info("[Screenshot] Getting screenshot...");
    if (!cache.image.isNull()) {
        Debugger::info("[Screenshot] Elapsed time: ", sinceRequest.elapsed());
        deliver(ScreenshotController::cache(), done);
        return;
    }
    cache.waiting.append(std::move(done));
    if (cache.rendering)
        return;
    cache.sinceRequest = sinceRequest;
    Debugger::info("[Screenshot] Screenshot does not exist, creating...");
    render(item);
}

void ScreenshotController::render(QQuickItem *item)
{
    Cache &cache = state();
    cache.rendering = true;
    const int generation = cache.generation;
    if (!item || !item->window()) {
        Debugger::error("[Screenshot] Nothing to render: the photo area is not on the screen.");
        finish(generation, QImage());
        return;
    }
    Assets::saveDisplayObject(item, [generation](const QImage &bitmap) { finish(generation, bitmap); });
}

void ScreenshotController::finish(int generation, const QImage &bitmap)
{
    Cache &cache = state();
    cache.rendering = false;
    const bool current = generation == cache.generation;
    if (bitmap.isNull()) {
        Debugger::error("[Screenshot] The photo area could not be rendered.");
    } else {
        if (current)
            cache.image = bitmap;
        Debugger::info("[Screenshot] Screenshot created.");
    }
    Debugger::info("[Screenshot] Elapsed time: ", cache.sinceRequest.elapsed());
    const QImage result = current && !bitmap.isNull() ? ScreenshotController::cache() : bitmap;
    const QList<Delivery> waiting = std::exchange(cache.waiting, {});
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
    QPointer<QQuickItem> guard(item);
    auto connection = std::make_shared<QMetaObject::Connection>();
    // frameSwapped may come from the render thread; the handler runs on the GUI thread.
    *connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, QCoreApplication::instance(),
        [connection, guard, done] {
            QObject::disconnect(*connection);
            getScreenshot(guard.data(), done);
        },
        Qt::QueuedConnection);
    window->update();
}

QImage ScreenshotController::cache()
{
    const QImage &image = state().image;
    if (image.isNull()) {
        Debugger::warn("[Screenshot] Getting empty cache");
        return QImage();
    }
    Debugger::info("[Screenshot] Getting cache, size: ", image.width(), "x", image.height());
    return image;
}

bool ScreenshotController::hasCache()
{
    return !state().image.isNull();
}

void ScreenshotController::dispose()
{
    Cache &cache = state();
    ++cache.generation;
    if (cache.image.isNull())
        return;
    Debugger::info("[Screenshot] Disposing cache.");
    cache.image = QImage();
}
