#include "Main.h"
#include "platform/QuitSignals.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_AppPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication::setApplicationName(QStringLiteral("Verdanta"));
    QGuiApplication::setOrganizationName(QStringLiteral("Verdanta"));
    // Lets the desktop match the window to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("verdanta"));
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    const DeviceOptions options = DeviceOptions::parse(app.arguments());
    if (!options.error.isEmpty()) {
        std::fprintf(options.help ? stdout : stderr, "%s\n", qPrintable(options.error));
        return options.help ? 0 : 2;
    }

    Main entry(options);
    if (!entry.start())
        return 1;
    if (options.selfTest)
        return entry.runSelfTest();
    // A quit from outside (a session ending, a kill) still stores what the
    // outside services have not taken yet.
    const QuitSignals quitSignals;
    return app.exec();
}
