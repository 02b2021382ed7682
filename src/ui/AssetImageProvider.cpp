/*
 * Looks a picture up in the texture store by its id and scales it when another valid size is
 * requested.
 */
#include "AssetImageProvider.h"

#include "TextureStore.h"

AssetImageProvider::AssetImageProvider(const TextureStore *store)
    : QQuickImageProvider(QQuickImageProvider::Image), m_store(store)
{
}

QImage AssetImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QImage image = m_store->ownImage(id);
    // The reported size is the picture's own, taken before any scaling.
    if (size)
        *size = image.size();
    if (!image.isNull() && requestedSize.isValid() && requestedSize != image.size())
        image = image.scaled(requestedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}
