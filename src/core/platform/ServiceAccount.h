#pragma once

#include <QString>

// Who the app is at one outside service and where that service listens. An
// empty id or secret leaves the service unsupported.
struct ServiceAccount
{
    QString id;
    QString secret;
    QString baseUrl;

    bool isComplete() const { return !id.isEmpty() && !secret.isEmpty() && !baseUrl.isEmpty(); }
    // The base address without a trailing "/", followed by `path`.
    QString url(const QString &path) const
    {
        QString base = baseUrl;
        while (base.endsWith(QLatin1Char('/')))
            base.chop(1);
        return base + path;
    }
};
