// verdanta-catalogbuild pictures <svg dir> <png dir> --size WIDTHxHEIGHT
//
// Every <svg dir>/<name>.svg becomes <png dir>/<name>.png at the given pixel
// size. The catalogue's plant and object pictures have one resolution only:
// the app fits them into a box by their aspect, whatever the device scale.
#include "ContentPictureRenderer.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QRegularExpression>

#include <cstdio>

namespace {
int fail(const QString &message)
{
    std::fprintf(stderr, "verdanta-catalogbuild: %s\n", qPrintable(message));
    return 1;
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("pictures"));
    parser.addPositionalArgument(QStringLiteral("src"), QStringLiteral("folder of SVG pictures"));
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("folder for the PNG pictures"));
    parser.addOption({QStringLiteral("size"), QStringLiteral("Pixel size of every picture"), QStringLiteral("WxH")});
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    if (args.size() != 3 || args.at(0) != QLatin1String("pictures"))
        return fail(QStringLiteral("usage: verdanta-catalogbuild pictures <src> <out> --size WxH"));
    const auto match =
            QRegularExpression(QStringLiteral("^(\\d{1,4})x(\\d{1,4})$")).match(parser.value(QStringLiteral("size")));
    if (!match.hasMatch())
        return fail(QStringLiteral("--size must be WIDTHxHEIGHT in pixels"));
    const QSize pixels(match.captured(1).toInt(), match.captured(2).toInt());
    if (pixels.isEmpty())
        return fail(QStringLiteral("--size must not be empty"));

    ContentPictureRenderer renderer(pixels);
    if (!renderer.renderFolder(args.at(1), args.at(2)))
        return fail(renderer.error());
    std::printf("verdanta-catalogbuild: %d pictures written to %s\n", renderer.rendered(), qPrintable(args.at(2)));
    return 0;
}
