#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <utility>

// An answer to one request: status, headers and either a body in memory or a
// slice of a file that the connection streams from disk.
struct HttpResponse
{
    int status = 200;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // Set for file answers: the bytes [fileOffset, fileOffset + fileLength).
    QString filePath;
    qint64 fileOffset = 0;
    qint64 fileLength = 0;
    // HEAD, 304: headers only, with the length the body would have had.
    bool headersOnly = false;
    // The server closes the connection after this answer.
    bool close = false;
    // Why the request was refused, for the log; empty for answers that are not refusals.
    QString refusal;

    void setHeader(const QByteArray &name, const QByteArray &value);
    qint64 contentLength() const { return filePath.isEmpty() ? body.size() : fileLength; }

    static HttpResponse json(int status, const QJsonObject &object);
    // The JSON envelope the app reads: "status" "error" and a message for people.
    static HttpResponse envelopeError(int status, const QString &message);
    static HttpResponse text(int status, const QString &message);
    static QByteArray reasonPhrase(int status);
};
