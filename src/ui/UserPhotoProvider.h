#pragma once

#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QUrl>

// Serves the user's own photo of the space to QML as "image://userphoto/<key>".
// The editor hands it the photo it shows; the engine may ask for it from its
// image loading thread, hence the lock.
class UserPhotoProvider : public QQuickImageProvider
{
public:
    static inline const QString PROVIDER_ID = QStringLiteral("userphoto");

    UserPhotoProvider();

    // Holds the photo under the key and gives the address that shows it.
    QUrl show(const QString &key, const QImage &photo);
    // Lets go of the photo if it is still the one held under the key.
    void release(const QString &key);
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    QMutex m_mutex;
    QString m_key;
    QImage m_photo;
};
