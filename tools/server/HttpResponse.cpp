/*
 * Builds answers held in memory and supplies the phrase for a status line. The JSON error answer
 * is made on top of the plain JSON one, while text answers are built separately. Both set their
 * headers through the one method that keeps a name from appearing twice.
 */
#include "HttpResponse.h"

#include <QHash>
#include <QJsonDocument>

// Names are compared without case, as HTTP treats them. A match keeps its place and spelling and
// changes only its value, so setting "content-type" after "Content-Type" leaves one header.
void HttpResponse::setHeader(const QByteArray &name, const QByteArray &value)
{
    for (auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) {
            header.second = value;
            return;
        }
    }
    headers.append({name, value});
}

HttpResponse HttpResponse::json(int status, const QJsonObject &object)
{
    HttpResponse response;
    response.status = status;
    response.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    response.setHeader("Content-Type", "application/json; charset=utf-8");
    response.setHeader("Cache-Control", "no-store");
    return response;
}

HttpResponse HttpResponse::envelopeError(int status, const QString &message)
{
    HttpResponse response =
            json(status, {{QStringLiteral("status"), QStringLiteral("error")}, {QStringLiteral("message"), message}});
    // json() leaves the refusal empty whatever the status, so it is set here for the log.
    response.refusal = message;
    return response;
}

HttpResponse HttpResponse::text(int status, const QString &message)
{
    HttpResponse response;
    response.status = status;
    response.body = message.toUtf8() + '\n';
    response.setHeader("Content-Type", "text/plain; charset=utf-8");
    // Below 400 the text is an ordinary answer, and the refusal stays empty.
    if (status >= 400)
        response.refusal = message;
    return response;
}

QByteArray HttpResponse::reasonPhrase(int status)
{
    static const QHash<int, QByteArray> phrases {
            {100, "Continue"},
            {200, "OK"},
            {206, "Partial Content"},
            {304, "Not Modified"},
            {400, "Bad Request"},
            {404, "Not Found"},
            {405, "Method Not Allowed"},
            {408, "Request Timeout"},
            {411, "Length Required"},
            {413, "Payload Too Large"},
            {414, "URI Too Long"},
            {415, "Unsupported Media Type"},
            {416, "Range Not Satisfiable"},
            {422, "Unprocessable Content"},
            {431, "Request Header Fields Too Large"},
            {500, "Internal Server Error"},
            {501, "Not Implemented"},
            {503, "Service Unavailable"},
            {505, "HTTP Version Not Supported"},
    };
    // A status that is not in the table, such as 418, gets the neutral word "Status", so the
    // phrase is never empty.
    return phrases.value(status, QByteArrayLiteral("Status"));
}
