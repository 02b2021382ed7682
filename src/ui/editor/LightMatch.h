#pragma once

#include <QImage>
#include <QRectF>

// Finds the brightness offset that makes a placed picture as bright as the
// photo around its base: both are measured as mean luminance in linear
// light, the picture over what it covers and as the brightness filter shows
// it (the offset added to its straight sRGB channels, then clamped). Pure
// arithmetic on images, safe on any thread.
class LightMatch
{
public:
    // Mean linear luminance of the photo in the rectangle (photo pixels).
    static double photoLuminance(const QImage &photo, const QRect &band);
    // Mean linear luminance of the picture's covered pixels with the offset applied.
    static double pictureLuminance(const QImage &picture, double offset);
    // The offset within minOffset..maxOffset whose picture luminance comes
    // closest to the target; 0 for a picture with nothing on it.
    static double offsetFor(const QImage &picture, double target, double minOffset, double maxOffset);
    // The band around a base in photo pixels: as wide as the frame, a fifth of
    // its height above and below the base row, within the photo. The frame is
    // in the coordinates of an area that the photo covers, cropping what overflows.
    static QRect baseBand(const QSizeF &photo, const QSizeF &area, const QRectF &frame);
};
