#pragma once

#include "PictureSource.h"

#include <QImage>
#include <QMutex>
#include <QQuickTextureFactory>

// A picture handed to the scene graph: its pixels go once they are a
// texture, so a picture on screen is held once, by its texture. Should the
// texture be made again (a new window, lost graphics), the pixels are decoded
// again from their source.
class AssetTextureFactory : public QQuickTextureFactory
{
    Q_OBJECT
public:
    AssetTextureFactory(const QImage &pixels, const PictureSource &source, const QSize &requestedSize);

    QSGTexture *createTexture(QQuickWindow *window) const override;
    QSize textureSize() const override { return m_size; }
    int textureByteCount() const override;
    QImage image() const override;
    // Whether the pixels are still held, waiting to become a texture.
    bool holdsPixels() const;

private:
    mutable QMutex m_mutex;
    mutable QImage m_pixels;
    const PictureSource m_source;
    const QSize m_requestedSize;
    const QSize m_size;
};
