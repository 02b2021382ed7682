#pragma once

#include <QString>

// What the host says about the device: its operating-system description and
// manufacturer text. On a desktop both can be given on the command line so
// that the app behaves as that device would.
class DeviceInfo
{
public:
    static QString os();
    static QString manufacturer();
    static void setOs(const QString &os);
    static void setManufacturer(const QString &manufacturer);

    static bool isAndroid();
    static bool isIOS();

private:
    static QString s_os;
    static QString s_manufacturer;
    static bool s_osSet;
    static bool s_manufacturerSet;
};
