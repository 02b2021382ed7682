/*
 * Turns the command line into a DeviceOptions value without printing or exiting, which is left to
 * the caller. Parsing stops at the first refused argument: the reason goes into the error text,
 * and the fields not yet read keep their defaults.
 */
#include "DeviceOptions.h"

#include <QCommandLineParser>
#include <QRegularExpression>

DeviceOptions DeviceOptions::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Verdanta: plants for healthier spaces."));
    parser.addHelpOption();
    const QCommandLineOption screen(QStringLiteral("screen"),
                                    QStringLiteral("Full-screen size of the simulated device."),
                                    QStringLiteral("WIDTHxHEIGHT"));
    const QCommandLineOption dpi(QStringLiteral("dpi"), QStringLiteral("Screen density of the simulated device."),
                                 QStringLiteral("N"));
    const QCommandLineOption os(QStringLiteral("os"), QStringLiteral("Operating-system description of the device."),
                                QStringLiteral("TEXT"));
    const QCommandLineOption manufacturer(QStringLiteral("manufacturer"),
                                          QStringLiteral("Manufacturer text of the device."), QStringLiteral("TEXT"));
    const QCommandLineOption selfTest(QStringLiteral("self-test"),
                                      QStringLiteral("Load every view, then exit; fails on any QML warning."));
    parser.addOptions({screen, dpi, os, manufacturer, selfTest});

    DeviceOptions options;
    // parse() reports a failure back, where process() would end the program itself.
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    if (parser.isSet(screen)) {
        // Takes two to five digits on each side of a small x: "2048x1536" gives 2048 by 1536,
        // while "9x100" is refused.
        static const QRegularExpression size(QStringLiteral("^(\\d{2,5})x(\\d{2,5})$"));
        const QRegularExpressionMatch m = size.match(parser.value(screen));
        if (!m.hasMatch()) {
            options.error = QStringLiteral("--screen takes WIDTHxHEIGHT, for example 2048x1536");
            return options;
        }
        options.screen = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    }
    if (parser.isSet(dpi)) {
        bool ok = false;
        options.dpi = parser.value(dpi).toDouble(&ok);
        // Zero is refused because it stands for "not given" in this field; 2000 is the highest
        // density accepted.
        if (!ok || options.dpi <= 0 || options.dpi > 2000) {
            options.error = QStringLiteral("--dpi takes a positive density, for example 264");
            return options;
        }
    }
    // An option that was not given yields an empty string, which leaves the device's own text in
    // use.
    options.os = parser.value(os);
    options.manufacturer = parser.value(manufacturer);
    options.selfTest = parser.isSet(selfTest);
    options.help = parser.isSet(QStringLiteral("help"));
    // The help text travels in the error field, so a caller has to look at the help flag before
    // treating the error as a refusal.
    if (options.help)
        options.error = parser.helpText();
    return options;
}
