/*
 * Keeps at most one image, filed in the hash under m_key, so a lookup by the current key finds it
 * or nothing.
 */
#include "UserPhotoStore.h"

#include <QUuid>

QString UserPhotoStore::newKey()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void UserPhotoStore::cache(const QImage &photo)
{
    m_cache.clear();
    m_key = newKey();
    m_cache.insert(m_key, photo);
}

QImage UserPhotoStore::take(bool keepInCache)
{
    const auto it = m_cache.constFind(m_key);
    if (it == m_cache.constEnd())
        return QImage();
    // Copied out before clear() below, which invalidates the iterator and destroys the stored
    // entry.
    const QImage photo = it.value();
    if (keepInCache) {
        m_cache.clear();
        m_key = newKey();
        m_cache.insert(m_key, photo);
    }
    return photo;
}

void UserPhotoStore::remove()
{
    if (!m_cache.contains(m_key))
        return;
    m_cache.remove(m_key);
    m_key.clear();
}
