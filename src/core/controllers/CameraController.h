#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVideoSink>

#include <functional>
#include <memory>

class CameraFeed;

// Puts the device's camera to use for the user's photo. Its class-wide face
// asks for camera permission before a screen opens the camera and can send
// the user to the app's page in the device settings.
//
// An instance shows the default camera live and hands over one frame. The
// camera screen makes it with the video sink of its preview (the videoSink of
// a QML VideoOutput: the scene graph draws every frame from there, no CPU copy
// is made), the device's full-screen size in pixels and a frame rate, then
// calls connect() and waits for one of the signals. The live picture is
// turned by `orientation` degrees counter-clockwise (VideoOutput turns the
// other way: bind its orientation to previewOrientation, as CameraPreview
// does); capture() copies the frame on screen once, and bmd() gives it turned
// the same way, so the photo is what the user saw.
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

    // Calls onSuccess once access is there, now or after a later grant (in the
    // dialog or the device settings); every refusal on the way calls onError.
    // With a context, nothing is called once the context is gone, so a screen
    // that has left the top is never called back.
    static void requestPermissions(SuccessCallback onSuccess, ErrorCallback onError);
    static void requestPermissions(const QObject *context, SuccessCallback onSuccess, ErrorCallback onError);

    static bool canOpenDeviceSettings();
    // Does nothing where the settings page cannot be opened.
    static void openSettings();

    // Nothing happens until connect(). Without an image the controller feeds
    // a sink of its own (a capture still works, nothing is shown).
    CameraController(QVideoSink *image, int width, int height, qreal fps = DEFAULT_FPS, QObject *parent = nullptr);
    ~CameraController() override;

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

    QPointer<QVideoSink> m_image;
    std::unique_ptr<QVideoSink> m_ownSink;
    int m_width;
    int m_height;
    qreal m_fps;
    int m_orientation = 0;
    std::unique_ptr<CameraFeed> m_feed;
    QImage m_bmd;
    QImage m_upright;
};
