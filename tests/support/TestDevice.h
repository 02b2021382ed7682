#pragma once

#include "DeviceOptions.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The device a UI test runs the app as, from VERDANTA_TEST_DEVICE: the
// 960 x 540 phone (1920 x 1080 at 320 dpi) unless it names another one,
// either as "WIDTHxHEIGHT@DPI" ("2048x1536@264", the tablet, runs as an iPad)
// or as "WIDTHxHEIGHT,DPI[,OS]", e.g. "2048x1536,264,iPad".
inline DeviceOptions parseTestDevice(const QString &name)
{
    DeviceOptions options;
    options.screen = QSize(1920, 1080);
    options.dpi = 320;
    static const QRegularExpression form(
            QStringLiteral(R"(^\s*(\d+)\s*x\s*(\d+)\s*(?:@|,)\s*(\d+(?:\.\d+)?)\s*(?:,(.*))?$)"));
    const QRegularExpressionMatch m = form.match(name);
    if (!m.hasMatch()) {
        if (!name.trimmed().isEmpty())
            qFatal("VERDANTA_TEST_DEVICE \"%s\" names no device: use WIDTHxHEIGHT@DPI or WIDTHxHEIGHT,DPI[,OS]",
                   qPrintable(name));
        return options;
    }
    options.screen = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    options.dpi = m.captured(3).toDouble();
    options.os = m.captured(4).trimmed();
    if (options.os.isEmpty() && options.screen == QSize(2048, 1536) && options.dpi == 264)
        options.os = QStringLiteral("iPad");
    return options;
}

inline DeviceOptions testDevice()
{
    return parseTestDevice(qEnvironmentVariable("VERDANTA_TEST_DEVICE"));
}

// The same device as the app's command line.
inline QStringList testDeviceArguments()
{
    const DeviceOptions device = testDevice();
    QStringList arguments {QStringLiteral("--screen"),
                           QStringLiteral("%1x%2").arg(device.screen.width()).arg(device.screen.height()),
                           QStringLiteral("--dpi"), QString::number(device.dpi)};
    if (!device.os.isEmpty())
        arguments << QStringLiteral("--os") << device.os;
    return arguments;
}
