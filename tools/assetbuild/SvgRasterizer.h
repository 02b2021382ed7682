#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Renders one SVG document into transparent images. The document's own
// width and height are its size at 2x, in pixels.
class SvgRasterizer
{
public:
    explicit SvgRasterizer(const QByteArray &svg, const QString &origin = QString());

    bool isValid() const { return m_valid; }
    QString error() const { return m_error; }
    QSize size2x() const { return m_size; }
    QImage render(const QSize &pixels) const;
    // Writes name.png into out/2x and, at half the pixel size, into out/1x.
    bool writeBothScales(const QString &outDir, const QString &name) const;

private:
    QByteArray m_svg;
    QSize m_size;
    bool m_valid = false;
    QString m_error;
};
