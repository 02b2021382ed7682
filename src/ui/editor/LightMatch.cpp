/*
 * Averages shrunken copies of images in linear light and finds a brightness offset by bisection.
 * baseBand() gives the rectangle for photoLuminance(), whose result serves as the target that
 * offsetFor() approaches by calling pictureLuminance() again and again. The functions share
 * nothing but a constant lookup table; empty input gives 0 or an empty rectangle.
 */
#include "LightMatch.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// Encoded sRGB values are not proportional to light, so they cannot be averaged directly: 128 is
// 0.502 encoded but only about 0.216 linear.
double toLinear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// sRGB channel value 0..255 to linear light, looked up.
const std::array<double, 256> &linearTable()
{
    // Built once, on first use; the language makes this initialisation safe when several threads
    // get here together.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t {};
        for (int i = 0; i < 256; ++i)
            t[i] = toLinear(i / 255.0);
        return t;
    }();
    return table;
}

double luminance(double r, double g, double b)
{
    // The weights add up to 1, so a grey with equal linear channels keeps its value.
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

// The picture is measured on a copy this small; a mean needs no more.
constexpr int kSampleEdge = 96;
} // namespace

double LightMatch::photoLuminance(const QImage &photo, const QRect &band)
{
    const QRect rect = band.intersected(photo.rect());
    if (rect.isEmpty())
        return 0;
    // Only shrinks, to 160 by 60 at most; the aspect ratio may go, as only the mean counts. RGB32
    // lets each line be read as QRgb.
    const QImage pixels = photo.copy(rect)
                                  .scaled(std::min(rect.width(), 160), std::min(rect.height(), 60),
                                          Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                  .convertToFormat(QImage::Format_RGB32);
    const auto &lin = linearTable();
    double sum = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            sum += luminance(lin[qRed(line[x])], lin[qGreen(line[x])], lin[qBlue(line[x])]);
    }
    return sum / (double(pixels.width()) * pixels.height());
}

double LightMatch::pictureLuminance(const QImage &picture, double offset)
{
    // ARGB32 holds straight, not premultiplied, channels, which the offset must be added to.
    const QImage pixels =
            picture.width() > kSampleEdge || picture.height() > kSampleEdge
                    ? picture.scaled(kSampleEdge, kSampleEdge, Qt::KeepAspectRatio, Qt::FastTransformation)
                              .convertToFormat(QImage::Format_ARGB32)
                    : picture.convertToFormat(QImage::Format_ARGB32);
    // The shifted value falls between the 256 table levels, so it is converted directly. A channel
    // of 200 with offset 0.3 is 1.084 and clamps to 1.
    const auto lifted = [offset](int c) { return toLinear(std::clamp(c / 255.0 + offset, 0.0, 1.0)); };
    double sum = 0;
    double weight = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const double a = qAlpha(line[x]) / 255.0;
            if (a <= 0)
                continue;
            // Weighted by alpha: a half-transparent edge pixel counts half as much as an opaque
            // one.
            sum += a * luminance(lifted(qRed(line[x])), lifted(qGreen(line[x])), lifted(qBlue(line[x])));
            weight += a;
        }
    }
    return weight > 0 ? sum / weight : 0;
}

double LightMatch::offsetFor(const QImage &picture, double target, double minOffset, double maxOffset)
{
    if (picture.isNull() || pictureLuminance(picture, maxOffset) <= 0)
        return 0;
    // Lifting every channel only ever brightens, so halving the range finds it.
    double low = minOffset;
    double high = maxOffset;
    // Each round halves the range, 24 of them to about a 17 millionth. A target out of reach needs
    // no special case: only one bound keeps moving, and the result ends up at minOffset or
    // maxOffset.
    for (int step = 0; step < 24; ++step) {
        const double middle = (low + high) / 2;
        if (pictureLuminance(picture, middle) < target)
            low = middle;
        else
            high = middle;
    }
    return (low + high) / 2;
}

QRect LightMatch::baseBand(const QSizeF &photo, const QSizeF &area, const QRectF &frame)
{
    if (photo.isEmpty() || area.isEmpty())
        return {};
    // The larger ratio fills the area and the overflow is split evenly, so the origin can be
    // negative. A 4000x3000 photo in a 1000x500 area gets cover 0.25 and origin y -125; a frame
    // 200 tall with its bottom at 300 has a band from 260 to 340, which is photo rows 1540 to
    // 1860.
    const double cover = std::max(area.width() / photo.width(), area.height() / photo.height());
    const QPointF origin((area.width() - photo.width() * cover) / 2, (area.height() - photo.height() * cover) / 2);
    const double reach = frame.height() / 5;
    const QRectF band(frame.left(), frame.bottom() - reach, frame.width(), 2 * reach);
    const QRectF inPhoto((band.left() - origin.x()) / cover, (band.top() - origin.y()) / cover, band.width() / cover,
                         band.height() / cover);
    // Rounds outwards, so a thin band keeps at least a pixel; a band wholly off the photo comes
    // out empty.
    return inPhoto.toAlignedRect().intersected(QRect(QPoint(0, 0), photo.toSize()));
}
