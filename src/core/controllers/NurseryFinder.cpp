#include "NurseryFinder.h"

#include "GeolocationController.h"
#include "debug/Debugger.h"
#include "platform/UrlOpener.h"
#include "utils/Settings.h"

#include <QLocale>

#include <cmath>

QString NurseryFinder::plainDecimal(double value)
{
    if (!std::isfinite(value) || value == 0)
        return QStringLiteral("0");
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QUrl NurseryFinder::address(double latitude, double longitude)
{
    QString base = Settings::nurseryUrl();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl(base + QLatin1String(PAGE_PATH) + QStringLiteral("?lat=") + plainDecimal(latitude)
                + QStringLiteral("&lng=") + plainDecimal(longitude));
}

bool NurseryFinder::open(const GeolocationController &location, UrlOpener &opener)
{
    const QUrl url = address(location.lat(), location.lng());
    Debugger::info(lcLocation(), "[Location] Opening the nursery finder: ", url.toString());
    return opener.open(url);
}
