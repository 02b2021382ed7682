#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The envelope around every JSON answer of the content server: one object
// whose "status" is "ok" on success, and whose "message" says why otherwise.
class ServerEnvelope
{
public:
    // The whole object when "status" is exactly "ok"; otherwise an empty
    // object and the reason in `error`.
    static QJsonObject open(const QByteArray &body, QString *error);
};
