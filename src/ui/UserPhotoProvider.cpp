/*
 * Keeps one photo at a time under a key and serves it to QML as an image provider. show() replaces
 * photo and key together, so an address built from a different, earlier key stops resolving; a
 * mutex guards both.
 */
#include "UserPhotoProvider.h"

#include "debug/Debugger.h"
#include "utils/PhotoBound.h"

UserPhotoProvider::UserPhotoProvider() : QQuickImageProvider(QQuickImageProvider::Image) { }

QUrl UserPhotoProvider::show(const QString &key, const QImage &photo)
{
    const QMutexLocker lock(&m_mutex);
    m_key = key;
    m_photo = photo;
    return QUrl(QStringLiteral("image://%1/%2").arg(PROVIDER_ID, key));
}

void UserPhotoProvider::release(const QString &key)
{
    const QMutexLocker lock(&m_mutex);
    // A late release for a key already replaced leaves the newer photo alone.
    if (key != m_key)
        return;
    m_key.clear();
    m_photo = QImage();
}

QImage UserPhotoProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QImage photo;
    {
        // Held only for the copy, which shares the pixels, so scaling runs outside the lock.
        const QMutexLocker lock(&m_mutex);
        if (id == m_key)
            photo = m_photo;
    }
    if (photo.isNull()) {
        Debugger::warn(lcUserPhoto(), "[UserPhoto] No photo under the key", id);
        return photo;
    }
    // Reports the full size, before shrinking.
    if (size)
        *size = photo.size();
    // Shrunk to cover the asked size, never enlarged: the item scales it up
    // on the GPU for free.
    if (requestedSize.isValid() && !requestedSize.isEmpty()) {
        const QSize wanted = PhotoBound(requestedSize, 0).fit(photo.size());
        if (wanted != photo.size())
            photo = photo.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return photo;
}
