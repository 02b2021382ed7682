#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVideoSink>

#include <functional>
#include <memory>

class CameraFeed;
class CameraService;
class CaptureService;

// Puts the device's camera to use for the user's photo: asks the camera
// service it is given for permission before a screen opens the camera and can
// send the user to the app's page in the device settings.
//
// A live instance, made by the camera screen through live(), shows the
// default camera and hands over one frame. The screen gives it the video sink
// of its preview (the videoSink of a QML VideoOutput, as CameraPreview does:
// the scene graph draws every frame from there, no CPU copy is made), the
// device's full-screen size in pixels and a frame rate, then calls connect()
// and waits for one of the signals. The live picture is turned by
// `orientation` degrees counter-clockwise (VideoOutput turns the other way:
// bind its orientation to previewOrientation); capture() copies the frame on
// screen once, and bmd() gives it turned the same way, so the photo is what
// the user saw.
class CameraController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVideoSink *image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(int orientation READ orientation NOTIFY orientationChanged)
    Q_PROPERTY(int previewOrientation READ previewOrientation NOTIFY orientationChanged)
    Q_PROPERTY(bool connected READ isConnected NOTIFY connectedChanged)
public:
    // Error ids of a permission request, and events of connect().
    static inline const QString EVENT_NOT_SUPPORTED = QStringLiteral("event.not.supported");
    static inline const QString EVENT_PERMISSIONS_DENIED = QStringLiteral("event.permissions.denied");
    static inline const QString EVENT_PERMISSIONS_ERROR = QStringLiteral("event.permissions.error");
    static inline const QString EVENT_CAMERA_INITIALIZED = QStringLiteral("event.camera.inititalized");
    static inline const QString EVENT_MISSING_CAMERA = QStringLiteral("event.missing.camera");
    static inline const QString EVENT_CAPTURE_SUCCESS = QStringLiteral("event.capture.success");
    static constexpr qreal DEFAULT_FPS = 30;

    using SuccessCallback = std::function<void()>;
    using ErrorCallback = std::function<void(const QString &errorId)>;

    explicit CameraController(CameraService *service, QObject *parent = nullptr);
    // With the capture layer, live() can make instances that show the camera.
    CameraController(CameraService *service, CaptureService *capture, QObject *parent = nullptr);
    ~CameraController() override;

    // A live camera on the same services, unconnected. Without an image it
    // feeds a sink of its own (a capture still works, nothing is shown).
    std::unique_ptr<CameraController> live(QVideoSink *image, int width, int height, qreal fps = DEFAULT_FPS) const;

    // Calls onSuccess once access is there, now or after a later grant (in the
    // dialog or the device settings); every refusal on the way calls onError.
    // With a context, nothing is called once the context is gone, so a screen
    // that has left the top is never called back.
    void requestPermissions(SuccessCallback onSuccess, ErrorCallback onError);
    void requestPermissions(const QObject *context, SuccessCallback onSuccess, ErrorCallback onError);

    bool canOpenDeviceSettings() const;
    // Does nothing where the settings page cannot be opened.
    void openSettings();

    // Attaches the default camera. Ends in cameraInitialized, or in one of
    // cameraNotSupported, permissionsFailed and cameraMissing. Connecting
    // again after disconnect() is fine; the orientation found is kept.
    void connect();
    // Copies the frame on screen and emits captureSucceeded; before the first
    // frame there is nothing to copy, so nothing is emitted.
    Q_INVOKABLE void capture();
    // The captured frame turned upright; null before a capture.
    QImage bmd();
    // Releases the camera and the copies and blanks the live picture, so that
    // nothing frozen stays on screen. Safe when not connected, and repeatedly.
    void disconnect();

    QVideoSink *image() const { return m_image; }
    void setImage(QVideoSink *image);
    int orientation() const { return m_orientation; }
    // The same turn in VideoOutput's terms, which counts clockwise.
    int previewOrientation() const { return (360 - m_orientation) % 360; }
    bool isConnected() const { return m_feed != nullptr; }

    // The turn, counter-clockwise, that sets upright a picture from a sensor
    // mounted at these degrees.
    static int rotationFor(int sensorOrientation);

signals:
    void cameraInitialized();
    void cameraNotSupported();
    void permissionsFailed();
    // No camera, or the camera went away while live.
    void cameraMissing();
    void captureSucceeded();
    void imageChanged();
    void orientationChanged();
    void connectedChanged();

private:
    void findOrientation(const QString &cameraName, int cameraIndex);
    void onFeedLost(const QString &reason);
    void onPermissionRefused();
    QVideoSink *sink();

    CameraService *m_service;
    CaptureService *m_capture = nullptr;
    QPointer<QVideoSink> m_image;
    std::unique_ptr<QVideoSink> m_ownSink;
    int m_width = 0;
    int m_height = 0;
    qreal m_fps = DEFAULT_FPS;
    int m_orientation = 0;
    std::unique_ptr<CameraFeed> m_feed;
    QImage m_bmd;
    QImage m_upright;
};
