/*
 * Answers with the host's own description until a setter is called, and with the given text from
 * then on; the flags mark the override, so even an empty text replaces the host's answer.
 */
#include "DeviceInfo.h"

#include <QSysInfo>

QString DeviceInfo::s_os;
QString DeviceInfo::s_manufacturer;
bool DeviceInfo::s_osSet = false;
bool DeviceInfo::s_manufacturerSet = false;

QString DeviceInfo::os()
{
    return s_osSet ? s_os : QSysInfo::prettyProductName();
}

QString DeviceInfo::manufacturer()
{
    return s_manufacturerSet ? s_manufacturer : QSysInfo::kernelType();
}

void DeviceInfo::setOs(const QString &os)
{
    s_os = os;
    s_osSet = true;
}

void DeviceInfo::setManufacturer(const QString &manufacturer)
{
    s_manufacturer = manufacturer;
    s_manufacturerSet = true;
}

// Goes through manufacturer(), so setManufacturer changes the result while setOs does not.
bool DeviceInfo::isAndroid()
{
    return manufacturer().contains(QLatin1String("Android"));
}

bool DeviceInfo::isIOS()
{
    return manufacturer().contains(QLatin1String("iOS"));
}
