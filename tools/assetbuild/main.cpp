// verdanta-assetbuild images <src> <out> [--glyphs <stock icon dir>] [--fonts <dir>]
//   Renders the art sources (see ImageBuild.h for the folder layout).
// verdanta-assetbuild contact-sheet <images> <out> [--fonts <dir>]
//   Writes one labelled review sheet per picture folder under <images>
//   (1x, 2x and any other), named contact-<folder>.png.
// verdanta-assetbuild icon <svg> <out> --sizes 48,128,256
//   Renders the app icon into an icon theme tree: <out>/<N>x<N>/apps/<name>.png.
#include "ContactSheet.h"
#include "ImageBuild.h"
#include "SvgRasterizer.h"

#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>

namespace {
// Returns the exit code, so a caller can report and leave in one statement.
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
    // The root is listed along with its subfolders, so pictures lying directly in it get a sheet
    // as well.
    QStringList folders {root.absolutePath()};
    QDirIterator it(root.absolutePath(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        folders.append(it.next());
    // The iterator promises no order; sorting makes the order of work and of the printed paths
    // repeatable.
    folders.sort();
    QDir().mkpath(outDir);
    int written = 0;
    for (const QString &folder : folders) {
        const QString relative = root.relativeFilePath(folder);
        const QString title = relative == QLatin1String(".") ? QStringLiteral("root") : relative;
        ContactSheet sheet(QStringLiteral("images/") + (relative == QLatin1String(".") ? QString() : relative));
        // A folder from which nothing was added, such as one that merely holds other folders, gets
        // no sheet.
        if (sheet.addFolder(folder) == 0)
            continue;
        // Slashes would point into subfolders, so "2x/by-path" is written as
        // contact-2x-by-path.png. The root, whose relative path is ".", becomes contact-root.png.
        const QString path = QDir(outDir).filePath(
                QStringLiteral("contact-%1.png").arg(QString(title).replace(QLatin1Char('/'), QLatin1Char('-'))));
        if (!sheet.render().save(path))
            return fail(QStringLiteral("could not write %1").arg(path));
        std::printf("%s\n", qPrintable(path));
        ++written;
    }
    // Finding no pictures at all counts as a failure, so a wrong folder does not end with exit
    // code 0.
    return written > 0 ? 0 : fail(QStringLiteral("no pictures under %1").arg(imagesDir));
}

int writeIconSizes(const QString &svgFile, const QString &outDir, const QString &sizes)
{
    QFile file(svgFile);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(svgFile));
    const SvgRasterizer svg(file.readAll(), svgFile);
    if (!svg.isValid())
        return fail(svg.error());
    // Stray commas are harmless: "48,,128," gives two sizes. A missing or empty --sizes leaves the
    // list empty and is refused below.
    const QStringList list = sizes.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (list.isEmpty())
        return fail(QStringLiteral("--sizes names no size"));
    const QString name = QFileInfo(svgFile).completeBaseName() + QStringLiteral(".png");
    for (const QString &size : list) {
        bool ok = false;
        const int pixels = size.toInt(&ok);
        // Sizes are checked one at a time, so "48,big" writes the 48-pixel icon before it fails.
        if (!ok || pixels <= 0)
            return fail(QStringLiteral("%1 is not an icon size").arg(size));
        // The second marker is filled twice: size 48 gives <out>/48x48/apps.
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(outDir).arg(pixels);
        QDir().mkpath(folder);
        // Each size is rendered from the SVG itself, not scaled down from a larger bitmap.
        if (!svg.render(QSize(pixels, pixels)).save(folder + QLatin1Char('/') + name))
            return fail(QStringLiteral("could not write %1/%2").arg(folder, name));
    }
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    // Must come before QGuiApplication, which picks its platform plugin while it is constructed.
    // The offscreen plugin lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("images | contact-sheet"));
    parser.addPositionalArgument(QStringLiteral("src"), QStringLiteral("source folder"));
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("output folder"));
    parser.addOption({QStringLiteral("glyphs"), QStringLiteral("Stock icon folder"), QStringLiteral("dir")});
    parser.addOption(
            {QStringLiteral("fonts"), QStringLiteral("Folder of fonts that SVG texts use"), QStringLiteral("dir")});
    parser.addOption(
            {QStringLiteral("sizes"), QStringLiteral("Icon sizes in pixels, comma-separated"), QStringLiteral("list")});
    // Ends the process itself on an unknown option, so the code below sees a command line that
    // parsed.
    parser.process(app);
    // Fonts are registered before a command runs because SvgRasterizer measures letter-spaced text
    // as soon as it is constructed. Files are taken from the top level of the folder, not from its
    // subfolders.
    if (parser.isSet(QStringLiteral("fonts"))) {
        const QDir fonts(parser.value(QStringLiteral("fonts")));
        for (const QString &file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
            QFontDatabase::addApplicationFont(fonts.filePath(file));
    }
    const QStringList args = parser.positionalArguments();
    // value() gives an empty string when there are no arguments, where at() would be out of range;
    // the tests below then fall through to the usage text.
    const QString command = args.value(0);
    if (args.size() == 3 && command == QLatin1String("images")) {
        ImageBuild build(args.at(1), args.at(2), parser.value(QStringLiteral("glyphs")));
        return build.run() ? 0 : fail(build.error());
    }
    if (args.size() == 3 && command == QLatin1String("contact-sheet"))
        return writeContactSheets(args.at(1), args.at(2));
    if (args.size() == 3 && command == QLatin1String("icon"))
        return writeIconSizes(args.at(1), args.at(2), parser.value(QStringLiteral("sizes")));
    return fail(QStringLiteral("usage: verdanta-assetbuild images <src> <out> [--glyphs dir] [--fonts dir]\n"
                               "       verdanta-assetbuild contact-sheet <images> <out> [--fonts dir]\n"
                               "       verdanta-assetbuild icon <svg> <out> --sizes 48,128,256"));
}
