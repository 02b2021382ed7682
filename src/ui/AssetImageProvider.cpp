/*
 * Answers a texture request by wrapping the store's picture, scaled as requested, together with
 * its source.
 */
#include "AssetImageProvider.h"

#include "AssetTextureFactory.h"
#include "TextureStore.h"

AssetImageProvider::AssetImageProvider(TextureStore *store)
    : QQuickImageProvider(QQuickImageProvider::Texture), m_store(store)
{ }

QQuickTextureFactory *AssetImageProvider::requestTexture(const QString &id, QSize *size, const QSize &requestedSize)
{
    PictureSource source;
    const QImage image = m_store->handOver(id, &source);
    // The size before scaling; a missing picture reports 0 x 0.
    if (size)
        *size = image.size();
    if (image.isNull())
        return nullptr;
    return new AssetTextureFactory(PictureSource::scaled(image, requestedSize), source, requestedSize);
}
