#pragma once

#include <QQuickImageProvider>

// Serves the texture store's pictures to QML as "image://assets/<name>".
class AssetImageProvider : public QQuickImageProvider
{
public:
    AssetImageProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
