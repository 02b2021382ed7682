#include "FileCameraFeed.h"

#include "PhotoLoader.h"
#include "debug/Debugger.h"

#include <QImage>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrameFormat>
#include <QVideoSink>

#include <cstring>

FileCameraFeed::FileCameraFeed(const QString &path, bool video, QObject *parent)
    : CameraFeed(parent), m_path(path), m_video(video)
{
    connect(&m_timer, &QTimer::timeout, this, &FileCameraFeed::pushFrame);
}

FileCameraFeed::~FileCameraFeed()
{
    stop();
}

void FileCameraFeed::start(QVideoSink *sink, const Mode &mode)
{
    stop();
    m_sink = sink;
    m_running = true;
    if (m_video)
        startVideo();
    else
        startPicture(mode);
}

void FileCameraFeed::stop()
{
    m_running = false;
    m_timer.stop();
    m_frame = QVideoFrame();
    if (m_player) {
        m_player->disconnect(this);
        m_player->stop();
        m_player->setVideoSink(nullptr);
        m_player->deleteLater();
        m_player.clear();
    }
    m_sink.clear();
}

void FileCameraFeed::startPicture(const Mode &mode)
{
    // Read as the photo library reads a file, so that a picture it refuses
    // (a cut-off JPEG among them) is refused here too. The file is what the
    // sensor sees: its stored orientation is left alone.
    const PhotoLoader::Result loaded = PhotoLoader::load(m_path);
    m_frame = loaded.error.isEmpty() ? frameFrom(loaded.asset.bitmap) : QVideoFrame();
    if (!m_frame.isValid()) {
        // Reported from the event loop, as a camera failing to open would be.
        const QString why = loaded.error.isEmpty() ? QStringLiteral("no picture") : loaded.error;
        const QString reason = QStringLiteral("Cannot read ") + m_path + QStringLiteral(": ") + why;
        QMetaObject::invokeMethod(this, [this, reason] { fail(reason); }, Qt::QueuedConnection);
        return;
    }
    const qreal fps = mode.fps > 0 ? mode.fps : 30;
    m_timer.start(qMax(1, qRound(1000 / fps)));
}

void FileCameraFeed::startVideo()
{
    auto *player = new QMediaPlayer(this);
    m_player = player;
    // Errors come as a queued report: some back ends raise them inside
    // setSource(), which must not tear the player down under itself.
    connect(player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString &text) { fail(text); }, Qt::QueuedConnection);
    player->setVideoSink(m_sink);
    player->setLoops(QMediaPlayer::Infinite);
    player->setSource(QUrl::fromLocalFile(m_path));
    player->play();
}

void FileCameraFeed::pushFrame()
{
    if (m_sink)
        m_sink->setVideoFrame(m_frame);
}

void FileCameraFeed::fail(const QString &reason)
{
    if (!m_running)
        return;
    Debugger::error(lcCamera(), "[Camera] file camera lost: ", reason);
    stop();
    emit lost(reason);
}

QVideoFrame FileCameraFeed::frameFrom(const QImage &picture)
{
    if (picture.isNull())
        return QVideoFrame();
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    QVideoFrame frame(QVideoFrameFormat(rgba.size(), QVideoFrameFormat::Format_RGBA8888));
    if (!frame.map(QVideoFrame::WriteOnly))
        return QVideoFrame();
    const int rowBytes = rgba.width() * 4;
    for (int y = 0; y < rgba.height(); ++y)
        std::memcpy(frame.bits(0) + qsizetype(y) * frame.bytesPerLine(0), rgba.constScanLine(y), rowBytes);
    frame.unmap();
    return frame;
}
