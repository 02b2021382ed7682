#pragma once

#include "platform/CameraFeed.h"

#include <QPointer>
#include <QTimer>
#include <QVideoFrame>

class QImage;
class QMediaPlayer;

// A file standing in for a camera: a video plays in a loop into the sink; a
// still picture is read once, off the GUI thread and no larger than it takes
// to cover the asked size (as a camera picks its nearest format), into a
// video frame that a timer hands to the sink at the asked rate. A file that
// cannot be read is a lost camera.
class FileCameraFeed : public CameraFeed
{
    Q_OBJECT
public:
    FileCameraFeed(const QString &path, bool video, QObject *parent = nullptr);
    ~FileCameraFeed() override;

    void start(QVideoSink *sink, const Mode &mode) override;
    void stop() override;

    // The picture as a frame the video pipeline takes; invalid for a null image.
    static QVideoFrame frameFrom(const QImage &picture);

private:
    void startPicture(const Mode &mode);
    void startVideo();
    void pushFrame();
    void fail(const QString &reason);

    QString m_path;
    bool m_video;
    QPointer<QVideoSink> m_sink;
    QTimer m_timer;
    QVideoFrame m_frame;
    QPointer<QMediaPlayer> m_player;
    bool m_running = false;
    // A picture still decoding when the feed stops or starts again is dropped.
    int m_generation = 0;
};
