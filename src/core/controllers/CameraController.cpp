/*
 * Runs the camera from permission request to finished photo. One part asks the service for access
 * and answers through callbacks; the other opens a feed that plays into a video sink and reports
 * its state through signals. A capture takes the sink's current frame, bounds its size and keeps
 * it, and the photo is turned upright only when asked for. Connecting starts with a disconnect,
 * and a loss or refusal ends in one, so there is at most one feed and no old photo outlives its
 * session.
 */
#include "CameraController.h"

#include "debug/Debugger.h"
#include "platform/CameraFeed.h"
#include "platform/CameraService.h"
#include "platform/CaptureService.h"
#include "utils/PhotoBound.h"
#include "utils/TextureLimit.h"

#include <QTransform>
#include <QVideoFrame>

CameraController::CameraController(CameraService *service, QObject *parent) : QObject(parent), m_service(service) { }

CameraController::CameraController(CameraService *service, CaptureService *capture, QObject *parent)
    : QObject(parent), m_service(service), m_capture(capture)
{ }

// Makes a second controller on the same services, with its own sink, size and frame rate. It has
// no parent, so the caller owns it, and the camera stays closed until connect() is called on it.
std::unique_ptr<CameraController> CameraController::live(QVideoSink *image, int width, int height, qreal fps) const
{
    auto camera = std::make_unique<CameraController>(m_service, m_capture);
    camera->m_image = image;
    camera->m_width = width;
    camera->m_height = height;
    // A zero or negative rate selects the default.
    camera->m_fps = fps > 0 ? fps : DEFAULT_FPS;
    return camera;
}

void CameraController::requestPermissions(SuccessCallback onSuccess, ErrorCallback onError)
{
    requestPermissions(nullptr, std::move(onSuccess), std::move(onError));
}

void CameraController::requestPermissions(const QObject *context, SuccessCallback onSuccess, ErrorCallback onError)
{
    CameraService &service = *m_service;
    if (!service.isSupported()) {
        // Answers at once and leaves no listener behind.
        if (onError)
            onError(EVENT_NOT_SUPPORTED);
        return;
    }

    // Each request listens on its own, and keeps listening after a refusal so
    // that a grant given later still completes it. The listener goes with the
    // service or with the caller's context, whichever goes first.
    auto listener = std::make_shared<QMetaObject::Connection>();
    // With no context the service is its own receiver, so the listener lives as long as the
    // service does.
    const QObject *receiver = context ? context : &service;
    *listener = QObject::connect(&service, &CameraService::authorisationChanged, receiver,
                                 [listener, onSuccess, onError](CameraService::Authorisation state) {
                                     if (state == CameraService::Authorisation::Authorised) {
                                         // The disconnect drops this lambda's captures.
                                         const SuccessCallback done = onSuccess;
                                         QObject::disconnect(*listener);
                                         if (done)
                                             done();
                                     } else if (onError) {
                                         onError(EVENT_PERMISSIONS_ERROR);
                                     }
                                 });

    // The listener is already in place at this point, so an answer given while requestAccess() is
    // still running isn't missed.
    switch (service.authorisationStatus()) {
    case CameraService::Authorisation::NotDetermined:
    case CameraService::Authorisation::ShouldExplain:
        service.requestAccess();
        break;
    case CameraService::Authorisation::Denied:
        // The listener stays connected, so onError may be followed by onSuccess if access is
        // granted later, for example in the device's settings.
        if (onError)
            onError(EVENT_PERMISSIONS_DENIED);
        break;
    case CameraService::Authorisation::Restricted:
    case CameraService::Authorisation::Unknown:
        if (onError)
            onError(EVENT_PERMISSIONS_ERROR);
        break;
    case CameraService::Authorisation::Authorised:
        // Access is already there, so the listener is dropped first; otherwise a later change to
        // Authorised would run onSuccess a second time.
        QObject::disconnect(*listener);
        if (onSuccess)
            onSuccess();
        break;
    }
}

bool CameraController::canOpenDeviceSettings() const
{
    return m_service->canOpenSettings();
}

void CameraController::openSettings()
{
    if (m_service->canOpenSettings())
        m_service->openSettings();
}

CameraController::~CameraController()
{
    disconnect();
}

void CameraController::setImage(QVideoSink *image)
{
    if (m_image == image)
        return;
    m_image = image;
    emit imageChanged();
}

int CameraController::rotationFor(int sensorOrientation)
{
    // Sensor angles above zero are reduced by a quarter turn: 90 gives 0 and 270 gives 180. Zero
    // and negative angles pass through unchanged.
    return sensorOrientation > 0 ? sensorOrientation - 90 : sensorOrientation;
}

void CameraController::connect()
{
    // Ends any earlier session first, which also discards its photo.
    disconnect();
    if (!m_capture || !m_capture->isSupported()) {
        emit cameraNotSupported();
        return;
    }
    CaptureService &capture = *m_capture;
    const std::optional<CaptureService::Camera> camera = capture.defaultCamera();
    // Checked before the camera itself, so that when both are lacking the user is told about the
    // permission and not about a missing camera.
    if (!capture.isPermissionGranted()) {
        emit permissionsFailed();
        return;
    }
    if (!camera) {
        emit cameraMissing();
        return;
    }

    // Done before the feed opens, so the rotation is known by the time connectedChanged and
    // cameraInitialized go out.
    findOrientation(camera->name, camera->index);

    std::unique_ptr<CameraFeed> feed = capture.openDefaultCamera();
    if (!feed) {
        emit cameraMissing();
        return;
    }
    // Connected before start(), so that a loss or refusal reported while starting is heard. This
    // class's own connect() hides QObject's, hence the qualified call.
    QObject::connect(feed.get(), &CameraFeed::lost, this, &CameraController::onFeedLost);
    QObject::connect(feed.get(), &CameraFeed::permissionRefused, this, &CameraController::onPermissionRefused);
    m_feed = std::move(feed);
    m_feed->start(sink(), {QSize(m_width, m_height), m_fps});
    emit connectedChanged();
    emit cameraInitialized();
}

void CameraController::findOrientation(const QString &cameraName, int cameraIndex)
{
    // Without a usable service the orientation keeps its previous value.
    if (!m_service || !m_service->isSupported())
        return;
    for (const CameraService::Device &device : m_service->devices()) {
        Debugger::log(lcCamera(), "[Camera] device info: ", cameraIndex, cameraName, device.name, device.orientation);
        // Devices are matched by name alone; the index is only logged. The loop runs on after a
        // match, so of several devices with the same name the last one decides.
        if (device.name != cameraName)
            continue;
        const int rotation = rotationFor(device.orientation);
        Debugger::info(lcCamera(), "[Camera] device found: ", cameraIndex, cameraName, device.name, device.orientation);
        Debugger::info(lcCamera(), "[Camera] setting orientation to: ", rotation, "deg");
        if (rotation != m_orientation) {
            m_orientation = rotation;
            emit orientationChanged();
        }
    }
}

void CameraController::capture()
{
    // Without a feed an invalid frame stands in, which leads to the same warning as a feed that
    // has not delivered yet. An earlier photo is kept in that case.
    const QVideoFrame frame = m_feed ? sink()->videoFrame() : QVideoFrame();
    if (!frame.isValid()) {
        Debugger::warn(lcCamera(), "[Camera] No frame to capture yet");
        return;
    }
    // The one CPU copy of a frame: the photo.
    m_bmd = frame.toImage();
    // The turned copy belongs to the previous photo; left in place, bmd() would go on returning
    // it.
    m_upright = QImage();
    if (m_bmd.isNull()) {
        Debugger::error(lcCamera(), "[Camera] The frame could not be copied");
        return;
    }
    // The camera was asked for the screen's size; one that gave more is held
    // at no more than that takes.
    const QSize wanted = PhotoBound(QSize(m_width, m_height), TextureLimit::maxTextureSize()).fitSensor(m_bmd.size());
    // The aspect ratio is ignored so that the result is exactly the computed size, without a
    // second fitting that could change it.
    if (wanted != m_bmd.size())
        m_bmd = m_bmd.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    emit captureSucceeded();
}

// Returns the photo upright. The turn is made on the first call after a capture and then reused. A
// sensor at 90 has orientation 0 and needs no turn; one at 180 has orientation 90, so the photo is
// turned by -90 degrees.
QImage CameraController::bmd()
{
    // Full turns count as none, so an orientation of 360 costs no transform either.
    if (m_bmd.isNull() || m_orientation % 360 == 0)
        return m_bmd;
    if (m_upright.isNull())
        m_upright = m_bmd.transformed(QTransform().rotate(-m_orientation));
    return m_upright;
}

void CameraController::disconnect()
{
    // The photo goes even when no feed is open, so whoever needs it must read bmd() before
    // disconnecting.
    m_bmd = QImage();
    m_upright = QImage();
    if (!m_feed)
        return;
    // Cuts the feed's signals to this object before stopping it, so that nothing stop() reports
    // can re-enter the handlers below.
    m_feed->disconnect(this);
    m_feed->stop();
    // The feed may be the one reporting right now.
    m_feed.release()->deleteLater();
    // An empty frame clears the sink, which would otherwise go on holding the last picture.
    if (QVideoSink *target = sink())
        target->setVideoFrame(QVideoFrame());
    // Reached only when a feed was open, so repeated disconnects stay silent.
    emit connectedChanged();
}

void CameraController::onFeedLost(const QString &reason)
{
    Debugger::error(lcCamera(), "[Camera] The camera was lost: ", reason);
    // The session is torn down before the signal goes out, so a listener that answers with
    // connect() starts from a closed state. The refusal handler below keeps the same order.
    disconnect();
    emit cameraMissing();
}

void CameraController::onPermissionRefused()
{
    disconnect();
    emit permissionsFailed();
}

QVideoSink *CameraController::sink()
{
    if (m_image)
        return m_image;
    // With no view attached, a private sink is made on first need and reused, so the feed has
    // somewhere to play and capture() a frame to read.
    if (!m_ownSink)
        m_ownSink = std::make_unique<QVideoSink>();
    return m_ownSink.get();
}
