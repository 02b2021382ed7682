#pragma once

#include <QQuickImageProvider>

class TextureStore;

// Serves the texture store's pictures to QML as "image://assets/<name>", as
// textures that hold the pixels only until they are uploaded.
// The store outlives the engine that owns the provider.
class AssetImageProvider : public QQuickImageProvider
{
public:
    explicit AssetImageProvider(TextureStore *store);
    QQuickTextureFactory *requestTexture(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    TextureStore *m_store;
};
