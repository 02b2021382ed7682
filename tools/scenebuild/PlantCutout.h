#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// A plant picture with the box its plant fills: the bounds of its solid
// pixels, without the faint contact shadow below the pot, and the pot's width.
class PlantCutout
{
public:
    bool load(const QString &path);
    QString error() const { return m_error; }

    const QImage &image() const { return m_image; }
    QRect solidBounds() const { return m_bounds; }
    // Width of the solid pixels across the lowest part of the plant: the pot.
    int baseWidth() const { return m_baseWidth; }
    double aspect() const { return m_bounds.isEmpty() ? 1.0 : double(m_bounds.width()) / m_bounds.height(); }

    bool setImage(const QImage &image);

private:
    QImage m_image;
    QRect m_bounds;
    int m_baseWidth = 0;
    QString m_error;
};
