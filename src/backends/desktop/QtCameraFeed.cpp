/*
 * Runs one QCamera for each start(), wired to the caller's sink through m_session, and watches for
 * errors, an unexpected halt and unplugging. Trouble leads to stop() and then one signal,
 * permissionRefused() or lost(). m_running tells a loss from a stop that was asked for, and
 * m_camera being set means there is something to take down.
 */
#include "QtCameraFeed.h"

#include "debug/Debugger.h"
#include "platform/CaptureFormatChoice.h"

#include <QCameraFormat>
#include <QMediaDevices>

QtCameraFeed::QtCameraFeed(const QCameraDevice &device, QObject *parent) : CameraFeed(parent), m_device(device) { }

QtCameraFeed::~QtCameraFeed()
{
    stop();
}

void QtCameraFeed::start(QVideoSink *sink, const Mode &mode)
{
    stop();
    m_camera = new QCamera(m_device);
    chooseFormat(mode);
    connect(m_camera.data(), &QCamera::errorOccurred, this, &QtCameraFeed::onError);
    connect(m_camera.data(), &QCamera::activeChanged, this, &QtCameraFeed::onActiveChanged);
    m_devices = new QMediaDevices(this);
    connect(m_devices, &QMediaDevices::videoInputsChanged, this, &QtCameraFeed::onDevicesChanged);

    m_session.setCamera(m_camera.data());
    m_session.setVideoSink(sink);
    // Set before the camera starts, because an error raised inside start() would otherwise find
    // m_running false and go unreported.
    m_running = true;
    m_camera->start();
}

void QtCameraFeed::stop()
{
    if (!m_camera)
        return;
    // Cleared, and the camera disconnected, before it is stopped; otherwise the
    // activeChanged(false) that follows would count as a lost camera.
    m_running = false;
    m_camera->disconnect(this);
    if (m_devices)
        m_devices->deleteLater();
    m_devices.clear();
    m_camera->stop();
    m_session.setVideoSink(nullptr);
    m_session.setCamera(nullptr);
    m_camera->deleteLater();
    m_camera.clear();
}

void QtCameraFeed::chooseFormat(const Mode &mode)
{
    const QList<QCameraFormat> formats = m_device.videoFormats();
    QList<CaptureFormatChoice::Format> choices;
    for (const QCameraFormat &format : formats)
        choices.append({format.resolution(), format.minFrameRate(), format.maxFrameRate()});
    // The result is an index into choices, which was filled in the order of formats, so it fits
    // both lists. A negative one means no choice, and the camera keeps its own default format.
    const int chosen = CaptureFormatChoice::nearest(choices, mode.size, mode.fps);
    if (chosen < 0)
        return;
    const QCameraFormat &format = formats.at(chosen);
    Debugger::info(lcCamera(), "[Camera] capture mode: ", format.resolution().width(), "x",
                   format.resolution().height(), " at ", format.maxFrameRate(), "fps");
    m_camera->setCameraFormat(format);
}

void QtCameraFeed::onError(QCamera::Error error, const QString &text)
{
    if (error == QCamera::NoError)
        return;
    // The back ends give no error code for a refused device, only its text.
    if (text.contains(QLatin1String("ermission"), Qt::CaseInsensitive)) {
        Debugger::error(lcCamera(), "[Camera] permission refused: ", text);
        // Kept before stop() clears it, so that a refusal reported twice is emitted once.
        const bool wasRunning = m_running;
        stop();
        if (wasRunning)
            emit permissionRefused();
        return;
    }
    fail(text);
}

void QtCameraFeed::onActiveChanged(bool active)
{
    if (!active && m_running)
        fail(QStringLiteral("The camera stopped"));
}

void QtCameraFeed::onDevicesChanged()
{
    const QList<QCameraDevice> inputs = QMediaDevices::videoInputs();
    // The signal also comes when some other camera is plugged in or out, so only the absence of
    // this device counts.
    if (m_running && !inputs.contains(m_device))
        fail(QStringLiteral("The camera was disconnected"));
}

void QtCameraFeed::fail(const QString &reason)
{
    if (!m_running)
        return;
    Debugger::error(lcCamera(), "[Camera] camera lost: ", reason);
    // Stopped before the signal, so a listener may call start() again from its slot without that
    // new run being torn down here.
    stop();
    emit lost(reason);
}
