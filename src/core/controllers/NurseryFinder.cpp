/*
 * Builds the web address of the nursery page from the configured site and the last known
 * coordinates, then hands it to the opener. The setting is first reduced to its bare site, so the
 * page path occurs once in the result.
 */
#include "NurseryFinder.h"

#include "GeolocationController.h"
#include "debug/Debugger.h"
#include "platform/UrlOpener.h"
#include "utils/Settings.h"

#include <QLocale>

#include <cmath>

QString NurseryFinder::plainDecimal(double value)
{
    // Besides NaN and infinity this catches negative zero, which equals 0 but would print as "-0".
    if (!std::isfinite(value) || value == 0)
        return QStringLiteral("0");
    // The "f" format keeps 0.00001 as "0.00001" instead of "1e-05".
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString NurseryFinder::siteOf(const QString &setting)
{
    // Build folders configured before the setting named the site keep the
    // page address in their cache; the page path is still added only here.
    const QString page = QString::fromLatin1(PAGE_PATH).chopped(1);
    QString site = setting.trimmed();
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    // The slash is already gone here, so "site/the-nurseries/" arrives as "site/the-nurseries" and
    // leaves as "site".
    if (site.endsWith(page, Qt::CaseInsensitive)) {
        site.chop(page.size());
        while (site.endsWith(QLatin1Char('/')))
            site.chop(1);
    }
    return site;
}

QUrl NurseryFinder::address(double latitude, double longitude)
{
    return QUrl(siteOf(Settings::nurseryUrl()) + QLatin1String(PAGE_PATH) + QStringLiteral("?lat=") +
                plainDecimal(latitude) + QStringLiteral("&lng=") + plainDecimal(longitude));
}

bool NurseryFinder::open(const GeolocationController &location, UrlOpener &opener)
{
    const QUrl url = address(location.lat(), location.lng());
    Debugger::info(lcLocation(), "[Location] Opening the nursery finder: ", url.toString());
    return opener.open(url);
}
