#include "IntroScreen.h"

#include "AppServices.h"
#include "Assets.h"
#include "TextureStore.h"

#include <algorithm>
#include <array>
#include <cmath>

IntroScreen::IntroScreen(QQuickItem *parent) : NavigatorScreen(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_position + 1 < m_frames.size())
            showFrame(m_position + 1);
        else
            finish();
    });
}

double IntroScreen::frameDuration(int position)
{
    static constexpr std::array<double, 18> durations = {
        0.1, 0.1, 0.2, 0.2, 0.1, 0.2, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.5, 2.0};
    if (position >= 0 && position < static_cast<int>(durations.size()))
        return durations[static_cast<size_t>(position)];
    return 1.0 / 12.0;
}

QRectF IntroScreen::coverRect(const QSizeF &frame, const QSizeF &stage)
{
    if (frame.isEmpty() || stage.isEmpty())
        return QRectF(QPointF(), stage);
    const double k = std::max(stage.width() / frame.width(), stage.height() / frame.height());
    const QSizeF size(frame.width() * k, frame.height() * k);
    return QRectF(QPointF((stage.width() - size.width()) / 2, (stage.height() - size.height()) / 2), size);
}

void IntroScreen::initialize()
{
    m_frames = services()->assets()->getTextures(FRAME_PREFIX);
    updateRect();
    if (m_frames.isEmpty()) {
        finish();
        return;
    }
    showFrame(0);
}

void IntroScreen::showFrame(int position)
{
    m_position = position;
    emit frameChanged();
    m_timer.start(static_cast<int>(std::lround(frameDuration(position) * 1000)));
}

void IntroScreen::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    m_timer.stop();
    m_frames.clear();
    emit frameChanged();
    services()->assets()->removeAtlas(FRAME_PREFIX.chopped(1));
    emit finished();
    replaceRoot(QStringLiteral("HomeScreen"));
}

void IntroScreen::updateRect()
{
    const QSizeF frameSize = m_frames.isEmpty() ? QSizeF() : services()->textures()->designSize(m_frames.first());
    const QRectF rect = coverRect(frameSize, size());
    if (rect != m_frameRect) {
        m_frameRect = rect;
        emit frameRectChanged();
    }
}

void IntroScreen::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    NavigatorScreen::geometryChange(newGeometry, oldGeometry);
    updateRect();
}
