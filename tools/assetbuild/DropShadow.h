#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <optional>

// The soft shadow that a picture casts under its own shape, so that round
// buttons and panels lift off photos the same way at both resolutions.
// Written on an SVG root as data-shadow="soft" or "dx dy blur opacity [#rrggbb]",
// lengths in the picture's own (2x) pixels, blur as a standard deviation.
class DropShadow
{
public:
    static std::optional<DropShadow> fromSpec(const QString &spec, QString *error = nullptr);

    // scale is rendered pixels per 2x pixel: 1 for the 2x picture, 0.5 for 1x.
    QImage apply(const QImage &image, double scale) const;

private:
    double m_dx = 0;
    double m_dy = 4;
    double m_blur = 8;
    double m_opacity = 0.28;
    QColor m_color = QColor(0x23, 0x1f, 0x20);
};
