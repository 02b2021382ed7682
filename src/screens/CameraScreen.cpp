/*
 * Runs the "take your own" step as two presets, the live camera and the preview of a photo, with
 * the camera roll as a second source. A capture or a chosen picture ends in keepPhoto(), which
 * stores the photo in the journey for later screens and registers a shown copy under the journey's
 * key. The camera is let go while the roll or the preview is up, and connecting it again leads
 * back to the camera preset through its cameraInitialized signal. Roll signals count only while
 * m_cameraRollOpen is set, so that flag has to change in step with the roll.
 */
#include "CameraScreen.h"

#include "AppServices.h"
#include "Theme.h"
#include "UserPhotoProvider.h"
#include "controllers/AlertPopup.h"
#include "controllers/CameraController.h"
#include "controllers/CameraRollController.h"
#include "data/SharedData.h"
#include "debug/Debugger.h"

CameraScreen::CameraScreen(QQuickItem *parent) : JourneyScreen(parent)
{
    setTitle(TITLE);
    setHasHomeButton(false);
}

CameraScreen::~CameraScreen()
{
    // Still null if the screen goes before the queued startCamera() has run.
    if (m_camera)
        m_camera->disconnect();
    if (m_cameraRoll) {
        // Signals are cut before dispose(), so nothing it may emit reaches a screen that is being
        // destroyed.
        m_cameraRoll->disconnect(this);
        m_cameraRoll->dispose();
    }
    // Only the shown copy is released; the photo in the journey stays, since the editor comes
    // after this screen.
    if (!m_shownKey.isEmpty() && m_appServices && m_appServices->userPhotos())
        m_appServices->userPhotos()->release(m_shownKey);
}

void CameraScreen::initialize()
{
    JourneyScreen::initialize();
    AppServices *all = services();
    m_appServices = all;
    // A screen built again (back from the editor, or a second "Take Your
    // Own") shows the grid the journey holds; a new journey starts flat.
    m_selectedAngle = all->journey()->selectedAngle();

    m_cameraRoll = all->cameraRoll();
    if (m_cameraRoll) {
        m_cameraRoll->setStagePixels(Theme::instance()->stagePixels());
        connect(m_cameraRoll, &CameraRollController::pictureSelected, this, &CameraScreen::onPictureSelected);
        connect(m_cameraRoll, &CameraRollController::terminated, this, &CameraScreen::onCameraRollEnded);
        connect(m_cameraRoll, &CameraRollController::canceled, this, &CameraScreen::onCameraRollEnded);
        connect(m_cameraRoll, &CameraRollController::pictureFailed, this, &CameraScreen::onCameraRollFailed);
    }

    // Once the view is complete, so that its live picture can take the frames.
    QMetaObject::invokeMethod(this, &CameraScreen::startCamera, Qt::QueuedConnection);
}

void CameraScreen::startCamera()
{
    // Runs from the event loop after initialize(); a screen deleted before then drops the queued
    // call.
    const Theme *theme = Theme::instance();
    m_camera = services()->camera()->live(nullptr, theme->screenWidth(), theme->screenHeight());
    CameraController *camera = m_camera.get();
    connect(camera, &CameraController::cameraInitialized, this, [this] { setPreset(PRESET_CAMERA); });
    connect(camera, &CameraController::captureSucceeded, this, &CameraScreen::onCaptured);
    connect(camera, &CameraController::cameraMissing, this,
            [this] { onCameraError(QStringLiteral("Missing camera")); });
    connect(camera, &CameraController::cameraNotSupported, this,
            [this] { onCameraError(QStringLiteral("Not supported")); });
    connect(camera, &CameraController::permissionsFailed, this,
            [this] { onCameraError(QStringLiteral("Permissions")); });
    // The view's live picture takes the camera's frames from here on.
    emit cameraChanged();
    // Comes last, so that an answer given at once finds the signals wired and the view already
    // holding the camera.
    camera->connect();
}

void CameraScreen::setPreset(const QString &preset)
{
    Debugger::info(lcCamera(), "[Camera] Preset change: ", preset);
    const bool camera = preset == PRESET_CAMERA;
    // Set before the early return, so the title is put right even when the preset stays the same.
    // The preview has no title.
    setTitle(camera ? TITLE : QString());
    if (m_preset == preset)
        return;
    m_preset = preset;
    // Each flag turns on the first time its preset is shown, and this method never turns it off
    // again. Both are up to date before presetChanged goes out.
    if (camera)
        m_cameraControlsMade = true;
    else
        m_previewControlsMade = true;
    emit presetChanged();
}

QString CameraScreen::gridPicture() const
{
    return m_selectedAngle ? QStringLiteral("camera-grid-corner") : QStringLiteral("camera-grid-flat");
}

bool CameraScreen::isCameraRollSupported() const
{
    const AppServices *all = services();
    return all && all->cameraRoll() && all->cameraRoll()->isSupported();
}

void CameraScreen::setCameraRollOpen(bool open)
{
    if (m_cameraRollOpen == open)
        return;
    m_cameraRollOpen = open;
    emit cameraRollOpenChanged();
}

void CameraScreen::chooseCorner()
{
    setAngle(true, QStringLiteral("Corner"));
}

void CameraScreen::chooseFlat()
{
    setAngle(false, QStringLiteral("Flat"));
}

void CameraScreen::setAngle(bool corner, const QString &labelSuffix)
{
    // The journey is written and the event sent on every choice, even a repeated one; only the
    // signal depends on a change.
    services()->journey()->setSelectedAngle(corner);
    if (m_selectedAngle != corner) {
        m_selectedAngle = corner;
        emit selectedAngleChanged();
    }
    sendJourneyEvent(QStringLiteral(", Take Your Own, ") + labelSuffix);
}

void CameraScreen::capture()
{
    if (!m_camera)
        return;
    sendJourneyEvent(QStringLiteral(", Take Your Own, Take a photo"));
    // The result arrives later through captureSucceeded, in onCaptured().
    m_camera->capture();
}

void CameraScreen::takeAgain()
{
    if (!m_camera)
        return;
    sendJourneyEvent(QStringLiteral(", Take Your Own, Take again"));
    // The rejected photo goes, so that nothing but a new one reaches the editor.
    dropPhoto();
    // Back in the camera preset once the camera is there again.
    m_camera->connect();
}

void CameraScreen::continueToEditor()
{
    sendJourneyEvent(QStringLiteral(", Take Your Own, Continue"));
    // The photo is not passed along here: keepPhoto() has already put it in the journey.
    raise(ScreenIds::PLANT_EDITOR);
}

void CameraScreen::openCameraRoll()
{
    // A camera is required because the handlers that close the roll connect m_camera again.
    if (m_cameraRollOpen || !m_cameraRoll || !m_camera)
        return;
    // Marked open before choosePictures(), since the handlers ignore a roll that is not open and
    // it may end at once.
    setCameraRollOpen(true);
    sendJourneyEvent(QStringLiteral(", Take Your Own, Camera Roll"));
    // Let go of the camera first: the roll may end at once and connect it again.
    m_camera->disconnect();
    m_cameraRoll->choosePictures();
}

void CameraScreen::onCaptured()
{
    const QImage frame = m_camera->bmd();
    // Without a frame the camera stays connected and the preset unchanged, so the user can simply
    // try again.
    if (frame.isNull()) {
        Debugger::error(lcCamera(), "[Camera] The capture has no frame");
        return;
    }
    // A capture serves as both the photo and its preview, and is kept before the camera is let go.
    keepPhoto(frame, frame);
    setPreset(PRESET_PREVIEW);
    m_camera->disconnect();
}

void CameraScreen::onCameraError(const QString &word)
{
    m_camera->disconnect();
    // The alert promises the template picture: no photo of an earlier try may stand in.
    dropPhoto();
    QString text = CAMERA_FALLBACK_TEXT;
    text.replace(QStringLiteral("{0}"), word);
    // The alert's callback may run after the screen is gone; the guarded pointer then makes it do
    // nothing.
    const QPointer<CameraScreen> self(this);
    services()->alerts()->show(QStringLiteral("Whoa!"), text, [self] {
        if (self)
            self->raise(ScreenIds::PLANT_EDITOR);
    });
}

void CameraScreen::onPictureSelected(const QImage &photo, const QImage &preview)
{
    // A picture that arrives after the roll was closed is ignored.
    if (!m_cameraRollOpen)
        return;
    if (photo.isNull() || preview.isNull()) {
        Debugger::fatal(lcCamera(), "[Camera] ", QStringLiteral("The camera roll handed over an empty picture"));
        Debugger::fatal(lcCamera(), "[Camera] ", QStringLiteral("at CameraScreen::onPictureSelected"));
        // Called while the roll still counts as open; after setCameraRollOpen(false) it would
        // return without connecting the camera again.
        onCameraRollFailed();
        return;
    }
    Debugger::info(lcCamera(), "[Camera] Camera roll picture loaded");
    // Unlike the other endings, this one leaves the camera disconnected: the preview is shown
    // next, and takeAgain() connects it when needed.
    setCameraRollOpen(false);
    keepPhoto(photo, preview);
    setPreset(PRESET_PREVIEW);
}

void CameraScreen::onCameraRollEnded()
{
    if (!m_cameraRollOpen)
        return;
    Debugger::info(lcCameraRoll(), "[Camera Roll] Terminated");
    m_camera->connect();
    setCameraRollOpen(false);
}

void CameraScreen::onCameraRollFailed()
{
    if (!m_cameraRollOpen)
        return;
    // The screen stays as it was before "Choose photo": live, the button ready.
    Debugger::warn(lcCamera(), "[Camera] The chosen picture cannot be used; back to the live camera");
    m_camera->connect();
    setCameraRollOpen(false);
}

void CameraScreen::keepPhoto(const QImage &photo, const QImage &shown)
{
    // Must come before m_shownKey is overwritten, or the earlier copy could no longer be released.
    // When one was shown, photoChanged goes out twice: once for the emptied source and once for
    // the new one.
    dropPhoto();
    AppServices *all = services();
    all->journey()->cacheUserPhoto(photo);
    // Read after caching, so that it is the key belonging to the new photo.
    m_shownKey = all->journey()->photoKey();
    if (all->userPhotos())
        m_photoSource = all->userPhotos()->show(m_shownKey, shown);
    emit photoChanged();
}

void CameraScreen::dropPhoto()
{
    AppServices *all = services();
    // Done even when this screen shows nothing, because the journey may still hold a photo from an
    // earlier instance of the screen. The signal goes out only if a shown copy was really dropped.
    all->journey()->removeUserPhoto();
    if (m_shownKey.isEmpty())
        return;
    if (all->userPhotos())
        all->userPhotos()->release(m_shownKey);
    m_shownKey.clear();
    m_photoSource = QUrl();
    emit photoChanged();
}
