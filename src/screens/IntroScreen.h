#pragma once

#include "NavigatorScreen.h"
#include "ScreenIds.h"

#include <QPointer>
#include <QRectF>
#include <QStringList>

class AnimationClock;
class Assets;

// The short frame animation after loading. It covers the stage, plays once
// on the app's animation clock (so the app's pause freezes it), and then
// makes the home screen the navigator's root. The last frame stays on screen
// until the crossfade to the home screen has covered it; the intro's
// pictures are freed as it ends.
class IntroScreen : public NavigatorScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString frame READ frame NOTIFY frameChanged)
    Q_PROPERTY(QRectF frameRect READ frameRect NOTIFY frameRectChanged)

public:
    static inline const QString ID = ScreenIds::INTRO;
    static inline const QString FRAME_PREFIX = QStringLiteral("intro-");

    explicit IntroScreen(QQuickItem *parent = nullptr);
    ~IntroScreen() override;

    QString frame() const { return m_frames.value(m_position); }
    int position() const { return m_position; }
    QStringList frames() const { return m_frames; }
    QRectF frameRect() const { return m_frameRect; }
    bool isFinished() const { return m_finished; }

    // The clock the frames follow; the engine's unless a test sets another.
    void setClock(AnimationClock *clock);
    // Plays these frames from the first; initialize() plays the "intro-" pictures.
    void play(const QStringList &frames);

    // Seconds a frame stands, by its position.
    static double frameDuration(int position);
    // The frame's rectangle scaled to cover the stage, centred; the overhang
    // is split evenly on both sides.
    static QRectF coverRect(const QSizeF &frame, const QSizeF &stage);

signals:
    void frameChanged();
    void frameRectChanged();
    void finished();

protected:
    void initialize() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void advance(qint64 nowMs);
    void finish();
    void updateRect();
    void hold(bool on);

    QPointer<AnimationClock> m_clock;
    QStringList m_frames;
    int m_position = 0;
    // When the frame on screen came up, in clock time.
    qint64 m_frameStart = 0;
    QRectF m_frameRect;
    bool m_playing = false;
    bool m_holding = false;
    bool m_finished = false;
    // Where the "intro-" pictures came from; they are freed when the intro
    // ends.
    QPointer<Assets> m_frameStore;
};
