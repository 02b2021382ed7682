/*
 * Checks one SVG document at construction and then renders it at whatever size is asked for. The
 * constructor spaces the lettering first, so the size, the shadow and later renderings come from
 * the rewritten bytes. m_valid is set last, so an early return leaves the object invalid with
 * m_error filled. The write methods test m_valid, but render() does not: its callers must check
 * isValid() first.
 */
#include "SvgRasterizer.h"

#include "SvgDrawing.h"
#include "SvgTextSpacer.h"

#include <QDir>
#include <QFileInfo>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace {
QString rootAttribute(const QByteArray &svg, QLatin1String name)
{
    // The first start element is the root, so the scan ends there. A missing attribute gives an
    // empty string, which the constructor takes as no shadow.
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            return xml.attributes().value(name).toString();
    }
    return {};
}
} // namespace

SvgRasterizer::SvgRasterizer(const QByteArray &svg, const QString &origin) : m_svg(SvgTextSpacer::apply(svg))
{
    QSvgRenderer renderer(m_svg);
    if (!renderer.isValid()) {
        m_error = QStringLiteral("%1: not a valid SVG document").arg(origin);
        return;
    }
    m_size = renderer.defaultSize();
    if (m_size.isEmpty()) {
        m_error = QStringLiteral("%1: the SVG has no width and height").arg(origin);
        return;
    }
    if (m_size.width() % 2 || m_size.height() % 2) {
        m_error = QStringLiteral("%1: %2x%3 is odd; 2x sizes must halve exactly")
                          .arg(origin)
                          .arg(m_size.width())
                          .arg(m_size.height());
        return;
    }
    const QString shadow = rootAttribute(m_svg, QLatin1String("data-shadow"));
    if (!shadow.isEmpty()) {
        QString why;
        m_shadow = DropShadow::fromSpec(shadow, &why);
        // A shadow that cannot be parsed makes the document invalid instead of being dropped.
        if (!m_shadow) {
            m_error = QStringLiteral("%1: %2").arg(origin, why);
            return;
        }
    }
    m_valid = true;
}

QImage SvgRasterizer::render(const QSize &pixels) const
{
    QSvgRenderer renderer(m_svg);
    const QImage image = SvgDrawing::draw(renderer, pixels);
    // The factor fits the shadow to the rendered size: a 48-pixel-wide document rendered 24 wide
    // passes 0.5.
    if (m_shadow)
        return m_shadow->apply(image, double(pixels.width()) / m_size.width());
    return image;
}

bool SvgRasterizer::writeBothScales(const QString &outDir, const QString &name) const
{
    if (!m_valid)
        return false;
    for (int scale : {2, 1}) {
        const QString dir = QStringLiteral("%1/%2x").arg(outDir).arg(scale);
        QDir().mkpath(dir);
        const QSize pixels = scale == 2 ? m_size : m_size / 2;
        if (!render(pixels).save(dir + QLatin1Char('/') + name + QStringLiteral(".png")))
            return false;
    }
    return true;
}

bool SvgRasterizer::writeFile(const QString &path) const
{
    if (!m_valid)
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The image format follows from the suffix of the path.
    return render(m_size).save(path);
}
