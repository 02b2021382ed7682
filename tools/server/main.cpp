// verdanta-server: the content server of the app. Settings come from the
// VERDANTA_<NAME> environment variables (see the README); it prints the
// address it listens on and logs every refusal.
#include "ReleaseEtagMap.h"
#include "VerdantaServer.h"
#include "debug/Debugger.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {
// Read end first, write end second; both stay -1 until pipe() succeeds, and the handler is
// installed only after that.
int s_signalPipe[2] = {-1, -1};

// A signal can interrupt any code, so the handler keeps to async-signal-safe calls such as
// write(); the byte wakes the event loop, which does the quitting.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(s_signalPipe[1], &byte, 1);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("verdanta-server"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Serves content releases and accepts the app's e-mail requests."));
    parser.addHelpOption();
    const QCommandLineOption etagMap(QStringLiteral("etag-map"),
                                     QStringLiteral("Print the nginx map of the release files' ETags, then quit."));
    parser.addOption(etagMap);
    // Ends the process itself on --help or an unknown option, before the settings are read.
    parser.process(app);
    Debugger::enableTrace = true;
    Debugger::showTimestamp = true;

    QString error;
    const ServerConfig config = ServerConfig::fromSettings(&error);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "verdanta-server: %s\n", qPrintable(error));
        return 2;
    }
    // Handled before the server exists, so printing the map opens no store and takes no port.
    if (parser.isSet(etagMap)) {
        const QByteArray map = ReleaseEtagMap::text(ReleaseLibrary(config.releasesDir));
        std::fwrite(map.constData(), 1, size_t(map.size()), stdout);
        return 0;
    }
    VerdantaServer server(config);
    if (!server.start(&error)) {
        std::fprintf(stderr, "verdanta-server: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("verdanta-server: listening on %s\n", qPrintable(server.baseUrl()));
    // Piped stdout is buffered in blocks, so without this a waiting reader might not see the line.
    std::fflush(stdout);

    // SIGTERM and SIGINT end the event loop, so the store closes cleanly.
    if (::pipe(s_signalPipe) == 0) {
        auto *notifier = new QSocketNotifier(s_signalPipe[0], QSocketNotifier::Read, &app);
        // The byte is never read, since one quit is enough; exec() then returns and `server` is
        // destroyed before `app`.
        QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
        std::signal(SIGTERM, onSignal);
        std::signal(SIGINT, onSignal);
    }
    // Otherwise writing to a connection the client has closed could kill the process.
    std::signal(SIGPIPE, SIG_IGN);
    return app.exec();
}
