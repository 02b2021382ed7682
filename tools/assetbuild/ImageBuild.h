#pragma once

#include <QString>

// The "images" command: renders a source folder of SVG art into the two
// picture folders, the atlases and the few pictures the app opens by path.
//   <src>/*.svg             -> <out>/2x/<name>.png and <out>/1x/<name>.png (half size)
//   <src>/glyphs.json       -> stock glyphs composed by GlyphSheet, both scales
//   <src>/atlas/<atlas>/    -> <out>/{2x,1x}/<atlas>.png + <atlas>.atlas.json
//   <src>/paths.json        -> {"gradient.png": "by-path/gradient.svg"}: each source
//                              rendered once at its own size to <out>/<path>
class ImageBuild
{
public:
    ImageBuild(QString src, QString out, QString glyphDir)
        : m_src(std::move(src)), m_out(std::move(out)), m_glyphDir(std::move(glyphDir))
    { }

    // False on the first failure, with error() saying why.
    bool run();
    QString error() const { return m_error; }

private:
    bool buildSingles();
    bool buildGlyphs();
    bool buildAtlases();
    bool buildPaths();
    bool fail(const QString &message);

    QString m_src;
    QString m_out;
    QString m_glyphDir;
    QString m_error;
};
