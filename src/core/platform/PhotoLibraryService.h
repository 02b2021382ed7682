#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

// The device's photo library: access to it, the picker for one picture, and
// the picture it loads at full resolution with its stored orientation tag.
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
    // One picture, loaded at full resolution: assetsLoaded, assetLoadFailed
    // or pickerCanceled follows.
    virtual void openPicker() = 0;

signals:
    void authorisationChanged(PhotoLibraryService::Authorisation state);
    void assetsLoaded(const QList<PhotoLibraryService::Asset> &assets);
    // The chosen file could not be loaded as a picture.
    void assetLoadFailed(const QString &message, const QString &path);
    void pickerCanceled();
};
