// verdanta-assetbuild images <src> <out> [--glyphs <stock icon dir>] [--fonts <dir>]
//   Renders the art sources (see ImageBuild.h for the folder layout).
// verdanta-assetbuild contact-sheet <images> <out> [--fonts <dir>]
//   Writes one labelled review sheet per picture folder under <images>
//   (1x, 2x and any other), named contact-<folder>.png.
#include "ContactSheet.h"
#include "ImageBuild.h"

#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>

namespace {
int fail(const QString &message)
{
    std::fprintf(stderr, "verdanta-assetbuild: %s\n", qPrintable(message));
    return 1;
}

int writeContactSheets(const QString &imagesDir, const QString &outDir)
{
    const QDir root(imagesDir);
    if (!root.exists())
        return fail(QStringLiteral("%1 does not exist").arg(imagesDir));
    QStringList folders{root.absolutePath()};
    QDirIterator it(root.absolutePath(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        folders.append(it.next());
    folders.sort();
    QDir().mkpath(outDir);
    int written = 0;
    for (const QString &folder : folders) {
        const QString relative = root.relativeFilePath(folder);
        const QString title = relative == QLatin1String(".") ? QStringLiteral("root") : relative;
        ContactSheet sheet(QStringLiteral("images/") + (relative == QLatin1String(".") ? QString() : relative));
        if (sheet.addFolder(folder) == 0)
            continue;
        const QString path = QDir(outDir).filePath(QStringLiteral("contact-%1.png").arg(QString(title).replace(QLatin1Char('/'), QLatin1Char('-'))));
        if (!sheet.render().save(path))
            return fail(QStringLiteral("could not write %1").arg(path));
        std::printf("%s\n", qPrintable(path));
        ++written;
    }
    return written > 0 ? 0 : fail(QStringLiteral("no pictures under %1").arg(imagesDir));
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("images | contact-sheet"));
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
    const QString command = args.value(0);
    if (args.size() == 3 && command == QLatin1String("images")) {
        ImageBuild build(args.at(1), args.at(2), parser.value(QStringLiteral("glyphs")));
        return build.run() ? 0 : fail(build.error());
    }
    if (args.size() == 3 && command == QLatin1String("contact-sheet"))
        return writeContactSheets(args.at(1), args.at(2));
    return fail(QStringLiteral("usage: verdanta-assetbuild images <src> <out> [--glyphs dir] [--fonts dir]\n"
                               "       verdanta-assetbuild contact-sheet <images> <out> [--fonts dir]"));
}
