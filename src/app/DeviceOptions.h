#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// The device the app runs as, from the command line: on a desktop the
// window's screen unless --screen, --dpi, --os or --manufacturer say otherwise.
struct DeviceOptions
{
    QSize screen; // full-screen size in pixels; empty: the window's screen
    double dpi = 0; // 0: the screen's own
    QString os;
    QString manufacturer;
    bool selfTest = false;
    bool help = false; // --help: print the options and exit
    QString error; // why the arguments were refused, if they were

    static DeviceOptions parse(const QStringList &arguments);
};
