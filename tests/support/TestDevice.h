#pragma once

#include "DeviceOptions.h"

#include <QString>
#include <QStringList>

// The device a UI test runs the app as: the 960 x 540 phone (1920 x 1080 at
// 320 dpi) unless the environment variable names another one as
// "WIDTHxHEIGHT,DPI[,OS]", e.g. "2048x1536,264,iPad".
inline DeviceOptions testDevice(const char *variable)
{
    DeviceOptions options;
    options.screen = QSize(1920, 1080);
    options.dpi = 320;
    const QStringList device = qEnvironmentVariable(variable).split(QLatin1Char(','));
    if (device.size() >= 2) {
        const QStringList size = device.at(0).split(QLatin1Char('x'));
        options.screen = QSize(size.value(0).toInt(), size.value(1).toInt());
        options.dpi = device.at(1).toDouble();
        options.os = device.value(2);
    }
    return options;
}
