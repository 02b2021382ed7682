/*
 * Renders a folder of SVG pictures to PNGs of one pixel size. renderFolder() checks the folders,
 * then hands the files in name order to renderOne(), which refuses a picture of the wrong aspect
 * before drawing it. A failure ends the run with m_error set, and PNGs already written stay.
 */
#include "ContentPictureRenderer.h"

#include "SvgDrawing.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSvgRenderer>

ContentPictureRenderer::ContentPictureRenderer(const QSize &pixels) : m_pixels(pixels) { }

bool ContentPictureRenderer::renderFolder(const QString &srcDir, const QString &outDir)
{
    const QDir source(srcDir);
    if (!source.exists()) {
        m_error = QStringLiteral("%1 does not exist").arg(srcDir);
        return false;
    }
    if (!QDir().mkpath(outDir)) {
        m_error = QStringLiteral("cannot create %1").arg(outDir);
        return false;
    }
    const QStringList files = source.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    // An empty folder is an error, not a run that wrote nothing.
    if (files.isEmpty()) {
        m_error = QStringLiteral("%1 holds no SVG pictures").arg(srcDir);
        return false;
    }
    for (const QString &file : files) {
        const QString png = QDir(outDir).filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".png"));
        if (!renderOne(source.filePath(file), png))
            return false;
        // Counts finished pictures and is not reset, so a second renderFolder() call adds to it.
        ++m_rendered;
    }
    return true;
}

bool ContentPictureRenderer::renderOne(const QString &svgPath, const QString &pngPath)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) {
        m_error = QStringLiteral("%1: not a valid SVG document").arg(svgPath);
        return false;
    }
    // Every picture shares one aspect; a different one would be letterboxed
    // by the lists and look smaller than its neighbours.
    const QSizeF view = renderer.viewBoxF().size();
    // Cross-multiplying compares the aspects without a division, with one percent of tolerance. At
    // 400x300, a view box of 800x604 differs by 1600 against a limit of 2400 and passes; 800x620
    // differs by 8000 and fails.
    if (qAbs(view.width() * m_pixels.height() - view.height() * m_pixels.width()) >
        0.01 * view.width() * m_pixels.height()) {
        m_error = QStringLiteral("%1: view box %2x%3 does not have the aspect of %4x%5")
                          .arg(svgPath)
                          .arg(view.width())
                          .arg(view.height())
                          .arg(m_pixels.width())
                          .arg(m_pixels.height());
        return false;
    }
    const QImage image = SvgDrawing::draw(renderer, m_pixels);
    // The format keeps the alpha channel, and naming PNG makes the result independent of the
    // suffix.
    if (!image.convertToFormat(QImage::Format_ARGB32).save(pngPath, "PNG")) {
        m_error = QStringLiteral("could not write %1").arg(pngPath);
        return false;
    }
    return true;
}
