/*
 * Reads a shadow description and paints the shadow beneath a picture. fromSpec() turns the text
 * into offsets, blur, opacity and colour. apply() takes the picture's alpha, blurs it with
 * boxBlur(), shifts and tints it, then draws the picture on top. Lengths are stored unscaled and
 * multiplied by the scale only in apply(), so one object serves both resolutions.
 */
#include "DropShadow.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// One horizontal then one vertical running-sum pass of a box of 2r+1.
void boxBlur(std::vector<float> &plane, int width, int height, int r)
{
    if (r <= 0)
        return;
    std::vector<float> line(static_cast<size_t>(std::max(width, height)));
    const float norm = 1.0f / float(2 * r + 1);
    // The accessor hides whether a row or a column is being walked. Results go to a side buffer
    // because the running sum still has to subtract original values behind the current position.
    // Samples outside the plane count as zero, so coverage fades towards the edges.
    auto pass = [&](int count, int length, auto at) {
        for (int i = 0; i < count; ++i) {
            float sum = 0;
            for (int k = -r; k <= r; ++k)
                sum += (k >= 0 && k < length) ? at(i, k) : 0.0f;
            for (int j = 0; j < length; ++j) {
                line[size_t(j)] = sum * norm;
                const int in = j + r + 1, out = j - r;
                if (in < length)
                    sum += at(i, in);
                if (out >= 0)
                    sum -= at(i, out);
            }
            for (int j = 0; j < length; ++j)
                at(i, j) = line[size_t(j)];
        }
    };
    pass(height, width, [&](int y, int x) -> float & { return plane[size_t(y) * size_t(width) + size_t(x)]; });
    pass(width, height, [&](int x, int y) -> float & { return plane[size_t(y) * size_t(width) + size_t(x)]; });
}
} // namespace

std::optional<DropShadow> DropShadow::fromSpec(const QString &spec, QString *error)
{
    DropShadow shadow;
    const QString trimmed = spec.trimmed();
    // The keyword keeps the default member values.
    if (trimmed == QLatin1String("soft"))
        return shadow;
    const QStringList parts = trimmed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool ok = parts.size() == 4 || parts.size() == 5;
    double values[4] = {};
    // A number that fails to parse clears ok and ends the loop. Offsets may be negative, but blur
    // and opacity are range-checked below.
    for (int i = 0; ok && i < 4; ++i)
        values[i] = parts.at(i).toDouble(&ok);
    if (ok && parts.size() == 5) {
        shadow.m_color = QColor(parts.at(4));
        ok = shadow.m_color.isValid();
    }
    if (!ok || values[2] < 0 || values[3] < 0 || values[3] > 1) {
        if (error)
            *error = QStringLiteral("data-shadow '%1' is not \"soft\" nor \"dx dy blur opacity [#colour]\"").arg(spec);
        return std::nullopt;
    }
    shadow.m_dx = values[0];
    shadow.m_dy = values[1];
    shadow.m_blur = values[2];
    shadow.m_opacity = values[3];
    return shadow;
}

// The result has the size of the input, so any shadow reaching past the edge is cut off. Pictures
// need enough transparent margin for the blur and offset.
QImage DropShadow::apply(const QImage &image, double scale) const
{
    const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = source.width(), h = source.height();
    std::vector<float> alpha(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alpha[size_t(y) * size_t(w) + size_t(x)] = float(qAlpha(row[x])) / 255.0f;
    }
    // Three box passes approximate a Gaussian of the given deviation.
    const double sigma = m_blur * scale;
    // Three boxes of width 2r + 1 have a total variance of ((2r + 1)^2 - 1) / 4, and this solves
    // for r. A deviation of 8 gives 7.52, so r = 8; at half scale, 4 gives 3.53, so r = 4.
    const int r = int(std::lround((std::sqrt(4.0 * sigma * sigma + 1.0) - 1.0) / 2.0));
    for (int i = 0; i < 3; ++i)
        boxBlur(alpha, w, h, r);

    QImage shadow(w, h, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    const int dx = int(std::lround(m_dx * scale)), dy = int(std::lround(m_dy * scale));
    for (int y = 0; y < h; ++y) {
        // Looks back from the target pixel to the one that casts onto it. Pixels whose source lies
        // outside stay transparent.
        const int sy = y - dy;
        if (sy < 0 || sy >= h)
            continue;
        QRgb *row = reinterpret_cast<QRgb *>(shadow.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int sx = x - dx;
            if (sx < 0 || sx >= w)
                continue;
            const float a = std::clamp(alpha[size_t(sy) * size_t(w) + size_t(sx)] * float(m_opacity), 0.0f, 1.0f);
            const int ai = int(std::lround(a * 255.0f));
            // The format is premultiplied, so each channel must be scaled by alpha. Full coverage
            // at opacity 0.28 gives alpha 71, and red 35 becomes 35 * 71 / 255 = 9.
            row[x] = qRgba(m_color.red() * ai / 255, m_color.green() * ai / 255, m_color.blue() * ai / 255, ai);
        }
    }
    QPainter painter(&shadow);
    painter.drawImage(0, 0, source);
    painter.end();
    return shadow;
}
