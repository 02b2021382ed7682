/*
 * The two refusal checks return the first reason that applies, in words, or an empty string when
 * the address may be used.
 */
#include "AddressPolicy.h"

namespace {
bool isHttps(const QUrl &url)
{
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}
} // namespace

bool AddressPolicy::isWebScheme(const QUrl &url)
{
    return url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0 || isHttps(url);
}

QString AddressPolicy::downloadRefusal(const QUrl &base, const QUrl &url)
{
    // An address without a scheme counts as relative, so it stops here and not at the scheme
    // check.
    if (!url.isValid() || url.isRelative())
        return QStringLiteral("not an absolute address");
    if (!isWebScheme(url))
        return QStringLiteral("only http and https addresses are downloaded");
    if (url.host().isEmpty())
        return QStringLiteral("the address names no host");
    // A plain-http base accepts both http and https files; only an https base rules out http.
    if (isHttps(base) && !isHttps(url))
        return QStringLiteral("the server is reached over https, so its files must be too");
    return {};
}

QString AddressPolicy::redirectRefusal(const QUrl &from, const QUrl &to)
{
    if (!to.isValid() || to.isRelative() || !isWebScheme(to))
        return QStringLiteral("only http and https addresses are followed");
    if (to.host().isEmpty())
        return QStringLiteral("the address names no host");
    if (isHttps(from) && !isHttps(to))
        return QStringLiteral("https is never given up for plain http");
    // Coming from plain http, a redirect to https may change the host, while one that stays on
    // http must keep it.
    if (!isHttps(to) && to.host().compare(from.host(), Qt::CaseInsensitive) != 0)
        return QStringLiteral("plain http is not followed to another host");
    return {};
}
