/*
 * Loads a plant picture and measures it by alpha. load() decodes the file and passes the image to
 * setImage(), which scans it twice: once for the box around all solid pixels, then across the
 * lowest rows of that box for the width of the base.
 */
#include "PlantCutout.h"

#include <QImageReader>

namespace {
// Above the contact shadow's strength, below the plant's own solid pixels.
constexpr int kSolidAlpha = 110;
} // namespace

bool PlantCutout::load(const QString &path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        m_error = QStringLiteral("%1: %2").arg(path, reader.errorString());
        return false;
    }
    if (!setImage(image)) {
        m_error = QStringLiteral("%1: %2").arg(path, m_error);
        return false;
    }
    return true;
}

bool PlantCutout::setImage(const QImage &source)
{
    // One known 32-bit format lets the scans read each line as QRgb; premultiplying leaves the
    // alpha values as they are.
    m_image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The edges start outside the picture, so the first solid pixel sets all four and right stays
    // -1 when there is none.
    int left = m_image.width(), right = -1, top = m_image.height(), bottom = -1;
    for (int y = 0; y < m_image.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(m_image.constScanLine(y));
        for (int x = 0; x < m_image.width(); ++x) {
            if (qAlpha(row[x]) >= kSolidAlpha) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        m_error = QStringLiteral("the picture has no solid pixels");
        m_bounds = QRect();
        return false;
    }
    m_bounds = QRect(QPoint(left, top), QPoint(right, bottom));
    // The lowest tenth of the box counts as the base: 350 rows high gives 35 rows, and a box under
    // 10 rows still gives one.
    const int baseRows = std::max(1, m_bounds.height() / 10);
    int baseLeft = right, baseRight = left;
    for (int y = bottom - baseRows + 1; y <= bottom; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(m_image.constScanLine(y));
        for (int x = left; x <= right; ++x) {
            if (qAlpha(row[x]) >= kSolidAlpha) {
                baseLeft = std::min(baseLeft, x);
                baseRight = std::max(baseRight, x);
            }
        }
    }
    m_baseWidth = std::max(1, baseRight - baseLeft + 1);
    m_error.clear();
    return true;
}
