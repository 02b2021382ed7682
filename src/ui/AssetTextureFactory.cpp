/*
 * Hands its pixels to the first texture made and decodes them from the source for later ones, with
 * a mutex guarding the pixels alone.
 */
#include "AssetTextureFactory.h"

#include <QMutexLocker>
#include <QQuickWindow>

AssetTextureFactory::AssetTextureFactory(const QImage &pixels, const PictureSource &source, const QSize &requestedSize)
    : m_pixels(pixels), m_source(source), m_requestedSize(requestedSize), m_size(pixels.size())
{ }

QSGTexture *AssetTextureFactory::createTexture(QQuickWindow *window) const
{
    QImage image;
    {
        // Held just for the take-over, so that the slow decoding below does not block other
        // callers.
        QMutexLocker locker(&m_mutex);
        image = m_pixels;
        m_pixels = QImage();
    }
    if (image.isNull())
        image = m_source.decode(m_requestedSize);
    return window->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas);
}

int AssetTextureFactory::textureByteCount() const
{
    // Multiplied in 64 bits and capped; 1000 x 500 gives 2,000,000 bytes, even after the pixels
    // are gone.
    return int(qMin<qint64>(qint64(m_size.width()) * m_size.height() * 4, INT_MAX));
}

QImage AssetTextureFactory::image() const
{
    {
        QMutexLocker locker(&m_mutex);
        if (!m_pixels.isNull())
            return m_pixels;
    }
    return m_source.decode(m_requestedSize);
}

bool AssetTextureFactory::holdsPixels() const
{
    QMutexLocker locker(&m_mutex);
    return !m_pixels.isNull();
}
