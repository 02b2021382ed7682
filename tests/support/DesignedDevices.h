#pragma once

#include <QList>
#include <QString>

// The three devices the screens are designed for, by their full-screen
// pixels and density, named by their stage sizes in points: the rows of
// every view test that measures a layout at each of them.
struct DesignedDevice
{
    const char *name;
    unsigned width;
    unsigned height;
    double dpi;
    QString os;
};

inline const QList<DesignedDevice> &designedDevices()
{
    static const QList<DesignedDevice> devices {
            {"960x540 phone", 1920, 1080, 320, QString()},
            {"853x480 phone", 2560, 1440, 480, QString()},
            {"1024x768 iPad", 2048, 1536, 264, QStringLiteral("iPad")},
    };
    return devices;
}
