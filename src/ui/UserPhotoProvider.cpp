#include "UserPhotoProvider.h"

#include "debug/Debugger.h"

UserPhotoProvider::UserPhotoProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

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
    if (key != m_key)
        return;
    m_key.clear();
    m_photo = QImage();
}

QImage UserPhotoProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QImage photo;
    {
        const QMutexLocker lock(&m_mutex);
        if (id == m_key)
            photo = m_photo;
    }
    if (photo.isNull()) {
        Debugger::warn(lcUserPhoto(), "[UserPhoto] No photo under the key", id);
        return photo;
    }
    if (size)
        *size = photo.size();
    if (requestedSize.isValid() && !requestedSize.isEmpty())
        photo = photo.scaled(requestedSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return photo;
}
