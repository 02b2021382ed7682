// verdanta-scenebuild <scenes dir> <assets dir> [--catalogue <database> --plants <dir>]
//
// Renders the illustrated scenes described by <scenes dir>/scenes.json into
// <assets dir>: the blank-room templates under images/blanks/{1,2}x, the
// interface pictures cut from the scenes under images/{1,2}x and, with a
// catalogue, a photo and a thumbnail of every look under images/looks/{1,2}x,
// composed from the look's room and its plants' pictures.
#include "SceneBuild.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("scenes"), QStringLiteral("folder of scenes.json and the scene SVGs"));
    parser.addPositionalArgument(QStringLiteral("assets"), QStringLiteral("the build's assets folder"));
    parser.addOption({QStringLiteral("catalogue"), QStringLiteral("Built catalogue database"), QStringLiteral("file")});
    parser.addOption({QStringLiteral("plants"), QStringLiteral("Folder of the plant pictures"), QStringLiteral("dir")});
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    if (args.size() != 2 || parser.isSet(QStringLiteral("catalogue")) != parser.isSet(QStringLiteral("plants"))) {
        std::fprintf(stderr,
                     "usage: verdanta-scenebuild <scenes dir> <assets dir> [--catalogue <db> --plants <dir>]\n");
        return 2;
    }
    SceneBuild build;
    const SceneBuild::Options options {args.at(0), args.at(1), parser.value(QStringLiteral("catalogue")),
                                       parser.value(QStringLiteral("plants"))};
    if (!build.run(options)) {
        std::fprintf(stderr, "verdanta-scenebuild: %s\n", qPrintable(build.error()));
        return 1;
    }
    std::printf("verdanta-scenebuild: wrote %d files\n", int(build.written().size()));
    return 0;
}
