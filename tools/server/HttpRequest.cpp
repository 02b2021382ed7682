/*
 * Builds the log label of a request; a 500 byte target shows its first 120 bytes and "... (500
 * bytes)".
 */
#include "HttpRequest.h"

QString HttpRequest::summary() const
{
    constexpr int SHOWN = 120;
    QString shown = QString::fromLatin1(target.left(SHOWN));
    if (target.size() > SHOWN)
        shown += QStringLiteral("... (%1 bytes)").arg(target.size());
    return QString::fromLatin1(method) + QLatin1Char(' ') + shown;
}
