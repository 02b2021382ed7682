#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QString>

// One parsed HTTP/1.x request: the method and raw target as sent, the target's
// path percent-decoded, its query, headers by lower-case name, and the body.
struct HttpRequest
{
    QByteArray method;
    QByteArray target;
    QString path;
    QByteArray query;
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;
    bool keepAlive = true;
    QHostAddress peer;

    QByteArray header(const char *name) const { return headers.value(QByteArray(name)); }
    // "GET /path" for the log; the target is cut so that a huge one stays readable.
    QString summary() const;
};
