#pragma once

#include "DropShadow.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

// Renders one SVG document into transparent images. The document's own
// width and height are its size at 2x, in pixels; a data-shadow attribute on
// its root adds the soft shadow of DropShadow.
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
    // Writes the 2x rendering to one file path.
    bool writeFile(const QString &path) const;

private:
    QByteArray m_svg;
    QSize m_size;
    std::optional<DropShadow> m_shadow;
    bool m_valid = false;
    QString m_error;
};
