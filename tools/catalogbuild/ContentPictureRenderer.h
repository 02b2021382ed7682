#pragma once

#include <QSize>
#include <QString>

// Renders the SVG pictures of one catalogue folder into PNGs of one fixed
// pixel size, keeping the transparent background of the cut-outs.
class ContentPictureRenderer
{
public:
    explicit ContentPictureRenderer(const QSize &pixels);

    // Writes <outDir>/<name>.png for every <srcDir>/<name>.svg; stops at the first failure.
    bool renderFolder(const QString &srcDir, const QString &outDir);
    int rendered() const { return m_rendered; }
    QString error() const { return m_error; }

private:
    bool renderOne(const QString &svgPath, const QString &pngPath);

    QSize m_pixels;
    int m_rendered = 0;
    QString m_error;
};
