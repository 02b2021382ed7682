/*
 * Reduces a photo's size by a single factor: large enough to cover the stage, then lowered to the
 * texture limit, and applied only when below 1.
 */
#include "PhotoBound.h"

#include <algorithm>
#include <cmath>

PhotoBound::PhotoBound(const QSize &stagePixels, int textureLimit)
    : m_stagePixels(stagePixels), m_textureLimit(textureLimit)
{ }

QSize PhotoBound::fit(const QSize &picture) const
{
    return cover(picture, m_stagePixels);
}

QSize PhotoBound::fitSensor(const QSize &picture) const
{
    // A square counts as landscape. A 4000x3000 frame for a 1080x1920 stage is measured against
    // 1920x1080.
    if (m_stagePixels.isEmpty() ||
        (picture.width() >= picture.height()) == (m_stagePixels.width() >= m_stagePixels.height()))
        return cover(picture, m_stagePixels);
    return cover(picture, m_stagePixels.transposed());
}

QSize PhotoBound::cover(const QSize &picture, const QSize &target) const
{
    if (picture.isEmpty())
        return picture;
    double factor = 1.0;
    // The larger ratio covers both sides: 4000x3000 on 1920x1080 gives 0.48 over 0.36, so
    // 1920x1440.
    if (!target.isEmpty())
        factor = std::max(double(target.width()) / picture.width(), double(target.height()) / picture.height());
    if (m_textureLimit > 0)
        factor = std::min(factor, double(m_textureLimit) / std::max(picture.width(), picture.height()));
    if (factor >= 1.0)
        return picture;
    // Rounded up so that the covering side never falls a pixel short.
    const auto side = [factor](int length) { return std::max(1, int(std::ceil(length * factor - 1e-6))); };
    // The small subtraction in side() stops floating-point noise from adding a pixel to an exact
    // result.
    QSize size(side(picture.width()), side(picture.height()));
    if (m_textureLimit > 0)
        size = size.boundedTo(QSize(m_textureLimit, m_textureLimit));
    return size;
}
