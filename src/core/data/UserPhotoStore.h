#pragma once

#include <QHash>
#include <QImage>
#include <QString>

// Holds the user's one photo under a generated key, so that a screen built
// later in the journey finds the photo the camera screen took.
class UserPhotoStore
{
public:
    // Stores the photo under a new key, dropping any earlier photo.
    void cache(const QImage &photo);
    // The photo, or a null image. With keepInCache the photo is filed again
    // under a fresh key; it stays available either way.
    QImage take(bool keepInCache = true);
    void remove();

    bool hasPhoto() const { return m_cache.contains(m_key); }
    QString key() const { return m_key; }

private:
    static QString newKey();

    QString m_key;
    // Room for one image, as the photo cache is meant to hold.
    QHash<QString, QImage> m_cache;
};
