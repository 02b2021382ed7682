#pragma once

#include "JourneyScreen.h"
#include "ScreenIds.h"
#include "controllers/CameraController.h"

#include <QImage>
#include <QPointer>
#include <QUrl>

#include <memory>

class AppServices;
class CameraRollController;

// The live camera with a grid to line the shot up with. A capture, or a
// picture from the camera roll, is shown for approval and kept in the
// journey as the user's photo; "CONTINUE" takes it to the editor. A camera
// that cannot be used ends in an alert and the editor's template picture.
//
// Two presets: the camera ("ui:preset:camera": live picture, grid, grid
// switch, camera roll and capture buttons) and the preview
// ("ui:preset:preview": the photo, "GO BACK" and "CONTINUE"). The controls of
// a preset are made the first time it shows (cameraControlsMade,
// previewControlsMade) and only shown or hidden after that.
class CameraScreen : public JourneyScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString preset READ preset NOTIFY presetChanged)
    Q_PROPERTY(bool cameraPresetShown READ isCameraPresetShown NOTIFY presetChanged)
    Q_PROPERTY(bool previewPresetShown READ isPreviewPresetShown NOTIFY presetChanged)
    Q_PROPERTY(bool cameraControlsMade READ cameraControlsMade NOTIFY presetChanged)
    Q_PROPERTY(bool previewControlsMade READ previewControlsMade NOTIFY presetChanged)
    Q_PROPERTY(CameraController *camera READ camera NOTIFY cameraChanged)
    Q_PROPERTY(QUrl photoSource READ photoSource NOTIFY photoChanged)
    Q_PROPERTY(bool selectedAngle READ selectedAngle NOTIFY selectedAngleChanged)
    Q_PROPERTY(QString gridPicture READ gridPicture NOTIFY selectedAngleChanged)
    Q_PROPERTY(bool cameraRollSupported READ isCameraRollSupported CONSTANT)
    Q_PROPERTY(bool cameraRollOpen READ isCameraRollOpen NOTIFY cameraRollOpenChanged)

public:
    static inline const QString ID = ScreenIds::CAMERA;
    static inline const QString TITLE = QStringLiteral("Match the angle of your photo to the grid");
    static inline const QString PRESET_CAMERA = QStringLiteral("ui:preset:camera");
    static inline const QString PRESET_PREVIEW = QStringLiteral("ui:preset:preview");
    static inline const QString CAMERA_FALLBACK_TEXT =
            QStringLiteral("We are sorry, there is a problem to connect to your camera. Be sure you have granted "
                           "permissions to use the "
                           "camera. We will use the chosen template image instead. ({0})");

    explicit CameraScreen(QQuickItem *parent = nullptr);
    ~CameraScreen() override;

    // Empty while the camera connects.
    QString preset() const { return m_preset; }
    bool isCameraPresetShown() const { return m_preset == PRESET_CAMERA; }
    bool isPreviewPresetShown() const { return m_preset == PRESET_PREVIEW; }
    bool cameraControlsMade() const { return m_cameraControlsMade; }
    bool previewControlsMade() const { return m_previewControlsMade; }
    CameraController *camera() const { return m_camera.get(); }
    // The photo awaiting approval; empty in the camera preset.
    QUrl photoSource() const { return m_photoSource; }
    // Corner (true) or flat wall (false), as the grid switch shows.
    bool selectedAngle() const { return m_selectedAngle; }
    QString gridPicture() const;
    bool isCameraRollSupported() const;
    bool isCameraRollOpen() const { return m_cameraRollOpen; }

    // The controls.
    Q_INVOKABLE void chooseCorner();
    Q_INVOKABLE void chooseFlat();
    Q_INVOKABLE void capture();
    Q_INVOKABLE void takeAgain();
    Q_INVOKABLE void continueToEditor();
    Q_INVOKABLE void openCameraRoll();

signals:
    void presetChanged();
    void cameraChanged();
    void photoChanged();
    void selectedAngleChanged();
    void cameraRollOpenChanged();

protected:
    void initialize() override;

private:
    void startCamera();
    void setPreset(const QString &preset);
    void setCameraRollOpen(bool open);
    void setAngle(bool corner, const QString &labelSuffix);
    void onCaptured();
    void onCameraError(const QString &word);
    void onPictureSelected(const QImage &photo, const QImage &preview);
    void onCameraRollEnded();
    void onCameraRollFailed();
    // Keeps the photo in the journey and shows `shown` for approval.
    void keepPhoto(const QImage &photo, const QImage &shown);
    // Lets go of the photo shown and of the one kept in the journey.
    void dropPhoto();

    // Kept for the clean-up when the screen goes, when its engine may be going too.
    QPointer<AppServices> m_appServices;
    std::unique_ptr<CameraController> m_camera;
    QPointer<CameraRollController> m_cameraRoll;
    QString m_preset;
    bool m_cameraControlsMade = false;
    bool m_previewControlsMade = false;
    QUrl m_photoSource;
    QString m_shownKey;
    bool m_selectedAngle = false;
    bool m_cameraRollOpen = false;
};
