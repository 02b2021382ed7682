/*
 * Returns the first objection to the settings as text, or an empty text; without a host nothing is
 * sent, so the rest is not judged.
 */
#include "SmtpSettings.h"

#include <QHostAddress>

bool SmtpSettings::isLoopback(const QString &host)
{
    const QHostAddress address(host);
    // No name is looked up: one other than "localhost" gives a null address and fails.
    return host == QLatin1String("localhost") || (!address.isNull() && address.isLoopback());
}

QString SmtpSettings::check() const
{
    if (!enabled())
        return {};
    if (security == Security::None && !isLoopback(host))
        return QStringLiteral("SMTP without TLS is allowed only to this machine, not to ") + host;
    if (!password.isEmpty() && user.isEmpty())
        return QStringLiteral("an SMTP password needs an SMTP user");
    return {};
}
