#pragma once

#include <QImage>

#include <functional>

class QQuickItem;

// The one picture of the styled space: the editor's photo area with its placed
// items, rendered at the device's pixels when the user is done and kept for the
// result screen, the share sheet and the e-mail form until it is disposed.
class ScreenshotController
{
public:
    using Delivery = std::function<void(const QImage &)>;

    // The cached picture; when there is none it is rendered from `item` first.
    // Later calls get the same picture whatever item they pass, until dispose().
    // `done` always runs later on the GUI thread, never inside this call; a
    // null image means the item could not be rendered (logged).
    static void getScreenshot(QQuickItem *item, Delivery done);
    // As getScreenshot, but renders only once the item's window has shown its
    // next frame, so that controls hidden just before are not in the picture.
    static void getScreenshotAfterNextFrame(QQuickItem *item, Delivery done);

    // The cached picture or a null image; every read is logged.
    static QImage cache();
    static bool hasCache();
    static void dispose();

private:
    static void render(QQuickItem *item);
    static void finish(int generation, const QImage &bitmap);
    static void deliver(const QImage &image, const Delivery &done);
};
