// verdanta-publish <catalogue> <releases dir> [--images DIR]
//
// Publishes a catalogue (a folder in the shape of the built assets, an SQLite
// file or the catalogue's SQL script) as the next release that
// verdanta-server hands out. Refuses with a message, writing nothing, when the
// version is not above the newest release, a picture is missing or the
// database does not fit the app.
#include "Publisher.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Publishes a content catalogue as a release."));
    parser.addHelpOption();
    parser.addPositionalArgument(
            QStringLiteral("catalogue"),
            QStringLiteral("folder with database.sqlite or catalogue.sql beside images/, or the file"));
    parser.addPositionalArgument(QStringLiteral("releases"), QStringLiteral("folder of releases the server serves"));
    parser.addOption({QStringLiteral("images"),
                      QStringLiteral("folder of the pictures (default: images/ beside the catalogue)"),
                      QStringLiteral("dir")});
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "verdanta-publish: %s\n", qPrintable(parser.helpText()));
        return 2;
    }
    const Publisher::Outcome outcome =
            Publisher::publish({args.at(0), parser.value(QStringLiteral("images")), args.at(1)});
    std::fprintf(outcome.published ? stdout : stderr, "verdanta-publish: %s\n", qPrintable(outcome.message));
    return outcome.published ? 0 : 1;
}
