/*
 * Stands in for a camera by playing a file into the caller's sink. start() clears the last run
 * through stop(), then either gives the sink to a looping QMediaPlayer or decodes a still on a
 * worker thread, after which m_timer hands the same frame to the sink over and over. Failures of
 * either kind meet in fail(), which stops the feed before it emits lost(). m_generation ties each
 * decode to the start() that asked for it.
 */
#include "FileCameraFeed.h"

#include "PhotoLoader.h"
#include "debug/Debugger.h"
#include "utils/PhotoBound.h"
#include "utils/TextureLimit.h"

#include <QFutureWatcher>
#include <QImage>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrameFormat>
#include <QVideoSink>
#include <QtConcurrent>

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
    // A decode begun as generation 1 finds 2 here once it finishes and is thrown away, so an old
    // picture cannot turn up in a later run.
    ++m_generation;
    m_running = false;
    m_timer.stop();
    m_frame = QVideoFrame();
    if (m_player) {
        // Disconnected first, so that whatever the player signals while it is stopping does not
        // come back into this feed.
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
    // Brings the worker's answer back to the feed's thread: an invalid frame means failure, and
    // error then says why.
    struct Decoded
    {
        QVideoFrame frame;
        QString error;
    };
    const PhotoBound bound(mode.size, TextureLimit::maxTextureSize());
    const qreal fps = mode.fps > 0 ? mode.fps : 30;
    const int generation = m_generation;
    auto *watcher = new QFutureWatcher<Decoded>(this);
    connect(watcher, &QFutureWatcher<Decoded>::finished, this, [this, watcher, generation, fps] {
        const Decoded decoded = watcher->result();
        watcher->deleteLater();
        if (generation != m_generation)
            return;
        if (!decoded.frame.isValid()) {
            fail(QStringLiteral("Cannot read ") + m_path + QStringLiteral(": ") + decoded.error);
            return;
        }
        m_frame = decoded.frame;
        // 30 fps gives 33 ms. A rate above 2000 would round to 0, and a zero interval fires on
        // every turn of the event loop, hence the floor of 1.
        m_timer.start(qMax(1, qRound(1000 / fps)));
        // The timer waits a full interval before it first fires, so the first frame is pushed by
        // hand.
        pushFrame();
    });
    const QString path = m_path;
    // The task works on copies and a static method, never on the feed itself, which may be stopped
    // or destroyed meanwhile.
    watcher->setFuture(QtConcurrent::run([path, bound] {
        // Read as the photo library reads a file, so that a picture it
        // refuses (a cut-off JPEG among them) is refused here too. The file
        // is what the sensor sees: its stored orientation is left alone.
        const PhotoLoader::Result loaded = PhotoLoader::load(path, bound, PhotoLoader::Fit::Sensor);
        Decoded decoded;
        if (loaded.error.isEmpty())
            decoded.frame = frameFrom(loaded.asset.bitmap);
        if (!decoded.frame.isValid())
            decoded.error = loaded.error.isEmpty() ? QStringLiteral("no picture") : loaded.error;
        return decoded;
    }));
}

void FileCameraFeed::startVideo()
{
    auto *player = new QMediaPlayer(this);
    m_player = player;
    // Errors come as a queued report: some back ends raise them inside
    // setSource(), which must not tear the player down under itself.
    connect(
            player, &QMediaPlayer::errorOccurred, this,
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
    // stop() clears m_running, so a run reports its loss once and errors after a stop are ignored.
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
    // Copied row by row because the frame may pad its lines: 639 pixels take 2556 bytes, while
    // bytesPerLine() may be larger.
    for (int y = 0; y < rgba.height(); ++y)
        std::memcpy(frame.bits(0) + qsizetype(y) * frame.bytesPerLine(0), rgba.constScanLine(y), rowBytes);
    frame.unmap();
    return frame;
}
