// verdanta-assetbuild images <src> <out> [--glyphs <stock icon dir>] [--fonts <dir>]
//
// Every <src>/*.svg becomes <out>/2x/<name>.png at the document's size and
// <out>/1x/<name>.png at half of it. <src>/glyphs.json lists stock glyphs to
// recolour. Every folder <src>/atlas/<atlas>/ of SVG frames becomes one atlas
// per scale.
#include "AtlasPacker.h"
#include "GlyphSheet.h"
#include "SvgRasterizer.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

namespace {
int fail(const QString &message)
{
    std::fprintf(stderr, "verdanta-assetbuild: %s\n", qPrintable(message));
    return 1;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int buildImages(const QString &src, const QString &out, const QString &glyphDir)
{
    const QDir source(src);
    for (const QString &file : source.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name)) {
        const SvgRasterizer svg(readFile(source.filePath(file)), file);
        if (!svg.isValid())
            return fail(svg.error());
        if (!svg.writeBothScales(out, QFileInfo(file).completeBaseName()))
            return fail(QStringLiteral("could not write %1").arg(file));
    }

    const QString glyphsPath = source.filePath(QStringLiteral("glyphs.json"));
    if (QFile::exists(glyphsPath)) {
        GlyphSheet glyphs(glyphDir);
        const QJsonArray entries = QJsonDocument::fromJson(readFile(glyphsPath)).array();
        for (const QJsonValue &value : entries) {
            const QJsonObject entry = value.toObject();
            const QString name = entry.value(QStringLiteral("name")).toString();
            const QByteArray document = glyphs.compose(entry);
            if (document.isEmpty())
                return fail(glyphs.error());
            const SvgRasterizer svg(document, name);
            if (!svg.isValid() || !svg.writeBothScales(out, name))
                return fail(svg.error().isEmpty() ? QStringLiteral("could not write %1").arg(name) : svg.error());
        }
    }

    const QDir atlasRoot(source.filePath(QStringLiteral("atlas")));
    for (const QString &atlas : atlasRoot.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir frames(atlasRoot.filePath(atlas));
        for (int scale : {2, 1}) {
            AtlasPacker packer;
            for (const QString &file : frames.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name)) {
                const SvgRasterizer svg(readFile(frames.filePath(file)), file);
                if (!svg.isValid())
                    return fail(svg.error());
                packer.add(QFileInfo(file).completeBaseName(), svg.render(scale == 2 ? svg.size2x() : svg.size2x() / 2));
            }
            if (!packer.write(QStringLiteral("%1/%2x").arg(out).arg(scale), atlas))
                return fail(QStringLiteral("could not write atlas %1").arg(atlas));
        }
    }
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("images"));
    parser.addPositionalArgument(QStringLiteral("src"), QStringLiteral("source folder"));
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("output folder"));
    parser.addOption({QStringLiteral("glyphs"), QStringLiteral("Stock icon folder"), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("fonts"), QStringLiteral("Folder of fonts that SVG texts use"), QStringLiteral("dir")});
    parser.process(app);
    if (parser.isSet(QStringLiteral("fonts"))) {
        const QDir fonts(parser.value(QStringLiteral("fonts")));
        for (const QString &file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
            QFontDatabase::addApplicationFont(fonts.filePath(file));
    }
    const QStringList args = parser.positionalArguments();
    if (args.size() < 3 || args.at(0) != QLatin1String("images"))
        return fail(QStringLiteral("usage: verdanta-assetbuild images <src> <out> [--glyphs dir]"));
    return buildImages(args.at(1), args.at(2), parser.value(QStringLiteral("glyphs")));
}
