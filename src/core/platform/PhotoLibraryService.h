#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include "utils/PhotoBound.h"

// The device's photo library: access to it, the picker for one picture, and
// the picture it loads, within the photo bound, with its stored orientation tag.
// Every answer comes later, as a signal on the UI thread.
class PhotoLibraryService : public QObject
{
    Q_OBJECT
public:
    enum class Authorisation { NotDetermined, ShouldExplain, Denied, Restricted, Unknown, Authorised };
    Q_ENUM(Authorisation)

    struct Asset
    {
        QImage bitmap;
        // The EXIF orientation as text, empty when the picture has none.
        QString orientation;
    };

    using QObject::QObject;

    virtual bool isSupported() const = 0;
    virtual Authorisation authorisationStatus() const = 0;
    // The answer comes as authorisationChanged.
    virtual void requestAccess() = 0;
    // One picture, loaded within the photo bound: assetsLoaded,
    // assetLoadFailed or pickerCanceled follows.
    virtual void openPicker() = 0;

    // The size pictures are decoded at, at most; unbounded until set.
    void setPhotoBound(const PhotoBound &bound) { m_bound = bound; }
    PhotoBound photoBound() const { return m_bound; }

signals:
    void authorisationChanged(PhotoLibraryService::Authorisation state);
    void assetsLoaded(const QList<PhotoLibraryService::Asset> &assets);
    // The chosen file could not be loaded as a picture.
    void assetLoadFailed(const QString &message, const QString &path);
    void pickerCanceled();

private:
    PhotoBound m_bound;
};
