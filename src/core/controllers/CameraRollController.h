#pragma once

#include "platform/PhotoLibraryService.h"

#include <QImage>
#include <QObject>
#include <QString>

// Takes the user's photo from the device's photo library instead of the
// camera: asks for access when needed, opens the picker for one picture and
// hands it over turned upright by its orientation tag. Every run ends in one
// of pictureSelected, canceled or terminated, or, for a picture that cannot
// be used, in pictureFailed after the log says why, so that the camera
// screen can go back to the state it had before.
//
// One app-wide instance works with the photo library it is given. The camera
// screen subscribes to the three outcome signals, calls choosePictures() from
// its "Choose photo" button and dispose() when it goes.
class CameraRollController : public QObject
{
    Q_OBJECT
public:
    static inline const QString EVENT_PICTURE_SELECTED = QStringLiteral("event.picture.selected");
    static inline const QString EVENT_CANCELED = QStringLiteral("event.canceled");
    static inline const QString EVENT_TERMINATED = QStringLiteral("event.terminated");
    static inline const QString EVENT_AUTHORIZED_ACCESS = QStringLiteral("event.authorized.access");

    explicit CameraRollController(PhotoLibraryService *library, QObject *parent = nullptr);

    // Without a photo library the camera screen offers no "Choose photo".
    bool isSupported() const;

    // The stage's size in device pixels: no chosen picture is held larger
    // than it takes to cover it (nor beyond the GPU's texture limit).
    void setStagePixels(const QSize &pixels) { m_stagePixels = pixels; }

    Q_INVOKABLE void choosePictures();
    void requestAccess();
    // Lets go of the library's notifications; the callers' own connections
    // to this controller stay theirs to remove.
    Q_INVOKABLE void dispose();

    // Quarter turns counter-clockwise that set upright a picture with this
    // EXIF orientation tag, after the mirroring of isMirroredFor(): "8" and
    // "5" one, "3" and "4" two, "6" and "7" three.
    static int quarterTurnsFor(const QString &orientationTag);
    // Whether the stored picture is a mirror image ("2", "4", "5" and "7"),
    // to be flipped left to right before it is turned.
    static bool isMirroredFor(const QString &orientationTag);
    // The picture as the tag says it is to be seen.
    static QImage upright(const QImage &stored, const QString &orientationTag);

signals:
    // photo: the picture upright within the photo bound, for the journey
    // state. preview: the same within the GPU's texture limit, for showing
    // (photo itself once the bound holds the limit).
    void pictureSelected(const QImage &photo, const QImage &preview);
    void canceled();
    void terminated();
    // The chosen picture could not be used; the log has the details.
    void pictureFailed(const QString &message);
    void accessAuthorized();

private:
    PhotoLibraryService &library() const { return *m_library; }
    void onAuthorisationChanged(PhotoLibraryService::Authorisation state);
    void onAccessAuthorized();
    void onAssetsLoaded(const QList<PhotoLibraryService::Asset> &assets);
    void onAssetLoadFailed(const QString &message, const QString &path);
    void onPickerCanceled();
    void turnUpright(const PhotoLibraryService::Asset &asset);
    void fail(const QString &message, const QString &detail);

    // Pictures still being turned when dispose() runs are dropped.
    int m_generation = 0;
    PhotoLibraryService *m_library;
    QSize m_stagePixels;
};
