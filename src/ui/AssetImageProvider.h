#pragma once

#include <QQuickImageProvider>

class TextureStore;

// Serves the texture store's pictures to QML as "image://assets/<name>".
// The store outlives the engine that owns the provider.
class AssetImageProvider : public QQuickImageProvider
{
public:
    explicit AssetImageProvider(const TextureStore *store);
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    const TextureStore *m_store;
};
