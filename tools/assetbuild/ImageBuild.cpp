/*
 * Turns a source folder of SVG art into PNGs in four passes: loose pictures, composed glyphs,
 * atlases and pictures with a fixed path. Each pass loads its art through SvgRasterizer and gives
 * up at the first failure, leaving the message in m_error by way of fail(). The passes share the
 * source and output folders, and a later one overwrites a file of the same path, so a glyph
 * replaces a loose picture of its name. What was written before a failure stays on disk.
 */
#include "ImageBuild.h"

#include "AtlasPacker.h"
#include "GlyphSheet.h"
#include "SvgRasterizer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// An unreadable file and an empty one both come back as empty bytes; the callers' SVG and JSON
// checks then refuse them.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A path inside the output folder: relative, no way up, no absolute prefix.
bool isContainedPath(const QString &path)
{
    // The backslash is refused because Windows treats it as a separator, while the split below
    // looks at forward slashes alone.
    if (path.isEmpty() || QDir::isAbsolutePath(path) || path.contains(QLatin1Char('\\')))
        return false;
    const QStringList parts = path.split(QLatin1Char('/'));
    // Whole parts are compared: "a/../b.png", "a//b.png" and "a/" are refused, but "a..b.png"
    // passes.
    return std::none_of(parts.begin(), parts.end(), [](const QString &p) {
        return p.isEmpty() || p == QLatin1String(".") || p == QLatin1String("..");
    });
}
} // namespace

bool ImageBuild::fail(const QString &message)
{
    m_error = message;
    return false;
}

bool ImageBuild::run()
{
    // Short-circuiting keeps the first error: no later pass runs to replace it.
    return buildSingles() && buildGlyphs() && buildAtlases() && buildPaths();
}

bool ImageBuild::buildSingles()
{
    const QDir source(m_src);
    for (const QString &file : source.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name)) {
        const SvgRasterizer svg(readFile(source.filePath(file)), file);
        if (!svg.isValid())
            return fail(svg.error());
        if (!svg.writeBothScales(m_out, QFileInfo(file).completeBaseName()))
            return fail(QStringLiteral("could not write %1").arg(file));
    }
    return true;
}

bool ImageBuild::buildGlyphs()
{
    const QString glyphsPath = QDir(m_src).filePath(QStringLiteral("glyphs.json"));
    if (!QFile::exists(glyphsPath))
        return true;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(readFile(glyphsPath), &parseError);
    // A syntax error yields a null document, which is not an array either, so one test covers both
    // cases.
    if (!doc.isArray())
        return fail(QStringLiteral("glyphs.json: %1").arg(parseError.errorString()));
    GlyphSheet glyphs(m_glyphDir);
    for (const QJsonValue &value : doc.array()) {
        const QJsonObject entry = value.toObject();
        const QString name = entry.value(QStringLiteral("name")).toString();
        const QByteArray document = glyphs.compose(entry);
        if (document.isEmpty())
            return fail(glyphs.error());
        const SvgRasterizer svg(document, name);
        if (!svg.isValid())
            return fail(svg.error());
        if (!svg.writeBothScales(m_out, name))
            return fail(QStringLiteral("could not write %1").arg(name));
    }
    return true;
}

bool ImageBuild::buildAtlases()
{
    const QDir atlasRoot(QDir(m_src).filePath(QStringLiteral("atlas")));
    for (const QString &atlas : atlasRoot.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir frames(atlasRoot.filePath(atlas));
        const QStringList files = frames.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
        // Each frame is parsed once and rendered at two scales. The whole list is checked before
        // packing, so a bad frame stops this atlas before either of its sheets is written.
        QList<SvgRasterizer> sources;
        for (const QString &file : files) {
            sources.append(SvgRasterizer(readFile(frames.filePath(file)), file));
            if (!sources.last().isValid())
                return fail(sources.last().error());
        }
        for (int scale : {2, 1}) {
            AtlasPacker packer;
            for (qsizetype i = 0; i < files.size(); ++i) {
                const SvgRasterizer &svg = sources.at(i);
                // A 48x32 frame goes in at 48x32 for 2x and at 24x16 for 1x. Halving is exact
                // because SvgRasterizer refuses odd sizes.
                packer.add(QFileInfo(files.at(i)).completeBaseName(),
                           svg.render(scale == 2 ? svg.size2x() : svg.size2x() / 2));
            }
            if (!packer.write(QStringLiteral("%1/%2x").arg(m_out).arg(scale), atlas))
                return fail(QStringLiteral("could not write atlas %1").arg(atlas));
        }
    }
    return true;
}

bool ImageBuild::buildPaths()
{
    const QString pathsFile = QDir(m_src).filePath(QStringLiteral("paths.json"));
    if (!QFile::exists(pathsFile))
        return true;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(readFile(pathsFile), &parseError);
    if (!doc.isObject())
        return fail(QStringLiteral("paths.json: %1").arg(parseError.errorString()));
    const QJsonObject paths = doc.object();
    for (auto it = paths.begin(); it != paths.end(); ++it) {
        const QString target = it.key(), sourceName = it.value().toString();
        // Both sides are checked before anything is read or written for the entry. A value that is
        // not a string turns into an empty name, which is refused here too.
        if (!isContainedPath(target) || !isContainedPath(sourceName))
            return fail(QStringLiteral("paths.json: '%1' -> '%2' must be relative paths inside their folders")
                                .arg(target, sourceName));
        const SvgRasterizer svg(readFile(QDir(m_src).filePath(sourceName)), sourceName);
        if (!svg.isValid())
            return fail(svg.error());
        if (!svg.writeFile(QDir(m_out).filePath(target)))
            return fail(QStringLiteral("could not write %1").arg(target));
    }
    return true;
}
