#pragma once

#include <QSize>

// The largest size a user's photo is ever held at: just enough to cover the
// stage at the device's pixel size (the editor fills the stage and crops),
// never beyond the GPU's texture limit and never above the photo's own size.
// Without a stage size only the texture limit bounds it.
class PhotoBound
{
public:
    PhotoBound() = default;
    PhotoBound(const QSize &stagePixels, int textureLimit);

    // The size to hold an upright picture of this size at, keeping its
    // proportions.
    QSize fit(const QSize &picture) const;
    // The same for a camera's own frame, whose sensor may be turned against
    // the stage: its longer side covers the stage's longer side.
    QSize fitSensor(const QSize &picture) const;

    bool isBounded() const { return m_textureLimit > 0 || !m_stagePixels.isEmpty(); }
    QSize stagePixels() const { return m_stagePixels; }
    int textureLimit() const { return m_textureLimit; }

private:
    QSize cover(const QSize &picture, const QSize &target) const;

    QSize m_stagePixels;
    int m_textureLimit = 0;
};
