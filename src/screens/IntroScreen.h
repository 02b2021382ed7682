#pragma once

#include "NavigatorScreen.h"
#include "ScreenIds.h"

#include <QRectF>
#include <QStringList>
#include <QTimer>

// The short frame animation after loading. It covers the stage, plays once,
// frees its pictures and makes the home screen the navigator's root.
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

    QString frame() const { return m_frames.value(m_position); }
    int position() const { return m_position; }
    QStringList frames() const { return m_frames; }
    QRectF frameRect() const { return m_frameRect; }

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
    void showFrame(int position);
    void finish();
    void updateRect();

    QStringList m_frames;
    int m_position = 0;
    QRectF m_frameRect;
    QTimer m_timer;
    bool m_finished = false;
};
