#pragma once

#include <QString>
#include <QUrl>

// Which addresses the server client follows. Download addresses come from the
// server's answers and redirects from any server on the way, so neither may
// lead to another kind of resource (file:, data:), weaken https to plain
// http, or hand a plain-http transfer to another host.
class AddressPolicy
{
public:
    // Empty when `url` may be downloaded by a client of the API at `base`;
    // otherwise why not.
    static QString downloadRefusal(const QUrl &base, const QUrl &url);
    // Empty when a transfer at `from` may follow a redirect to `to`.
    static QString redirectRefusal(const QUrl &from, const QUrl &to);
    static bool isWebScheme(const QUrl &url);
};
