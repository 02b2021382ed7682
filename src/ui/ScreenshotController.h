#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QObject>

#include <functional>

class QQuickItem;

// The one picture of the styled space: the editor's photo area with its placed
// items, rendered at the device's pixels when the user is done and kept for the
// result screen, the share sheet and the e-mail form until it is disposed.
// One per app, made by the composition root.
class ScreenshotController : public QObject
{
    Q_OBJECT
public:
    using Delivery = std::function<void(const QImage &)>;

    explicit ScreenshotController(QObject *parent = nullptr) : QObject(parent) { }

    // The cached picture; when there is none it is rendered from `item` first.
    // Later calls get the same picture whatever item they pass, until dispose().
    // `done` always runs later on the GUI thread, never inside this call; a
    // null image means the item could not be rendered (logged).
    void getScreenshot(QQuickItem *item, Delivery done);
    // As getScreenshot, but renders only once the item's window has shown its
    // next frame, so that controls hidden just before are not in the picture.
    void getScreenshotAfterNextFrame(QQuickItem *item, Delivery done);

    // The cached picture or a null image; every read is logged.
    QImage cache() const;
    bool hasCache() const { return !m_image.isNull(); }
    void dispose();

private:
    void render(QQuickItem *item);
    void finish(int generation, const QImage &bitmap);
    void deliver(const QImage &image, const Delivery &done);

    QImage m_image;
    // Callers that asked while the picture was being rendered.
    QList<Delivery> m_waiting;
    QElapsedTimer m_sinceRequest;
    bool m_rendering = false;
    // Bumped by dispose, so a render that was under way does not refill the cache.
    int m_generation = 0;
};
