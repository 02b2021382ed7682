#pragma once

#include <QUrl>

class GeolocationController;
class UrlOpener;

// The online nursery finder near the user's position.
class NurseryFinder
{
public:
    static constexpr const char *PAGE_PATH = "/the-nurseries/";

    // The finder's page with "lat" and "lng" as plain decimal numbers.
    static QUrl address(double latitude, double longitude);
    // Opens the page for the latest known position (0 and 0 without one).
    static bool open(const GeolocationController &location, UrlOpener &opener);

    // The site part of the nursery setting, without a trailing slash and
    // without the page path when the setting already ends in it.
    static QString siteOf(const QString &setting);

    // A number with as many digits as it needs and never an exponent.
    static QString plainDecimal(double value);
};
