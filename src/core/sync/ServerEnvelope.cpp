/*
 * Parses a server answer and passes on the whole object only when its status is ok, otherwise
 * giving one reason for the refusal.
 */
#include "ServerEnvelope.h"

#include <QJsonDocument>
#include <QJsonValue>

QJsonObject ServerEnvelope::open(const QByteArray &body, QString *error)
{
    QJsonParseError parse {};
    const QJsonDocument document = QJsonDocument::fromJson(body, &parse);
    if (parse.error != QJsonParseError::NoError) {
        *error = QStringLiteral("The server answer is not JSON: ") + parse.errorString();
        return {};
    }
    if (!document.isObject()) {
        *error = QStringLiteral("The server answer is not a JSON object.");
        return {};
    }
    const QJsonObject answer = document.object();
    // Type and case both count: true, "OK" or a missing status is refused.
    if (answer.value(QStringLiteral("status")) != QJsonValue(QStringLiteral("ok"))) {
        // A message that is not text reads as empty and gets the general wording.
        const QString message = answer.value(QStringLiteral("message")).toString();
        *error = message.isEmpty() ? QStringLiteral("The server refused the request.") : message;
        return {};
    }
    error->clear();
    return answer;
}
