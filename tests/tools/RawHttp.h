#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>

// A client that sends bytes exactly as given and reads the answer as it comes,
// for requests that no well-behaved client library would send. It runs the
// event loop while it waits, so a server in the same thread keeps working.
struct RawHttp
{
    struct Answer
    {
        int status = 0; // 0: no answer at all
        QHash<QByteArray, QByteArray> headers;
        QByteArray body;
        bool closed = false; // the server closed the connection
    };

    // Sends `request` to 127.0.0.1:`port` and waits for one whole answer (or
    // the close).
    static Answer exchange(quint16 port, const QByteArray &request, int timeoutMs = 5000);
    // Opens one connection per request, and once all are open writes every
    // request at the same moment; waits for every answer (or close).
    static QList<Answer> exchangeTogether(quint16 port, const QList<QByteArray> &requests, int timeoutMs = 5000);
    // Parses one answer from the front of `bytes`; false while incomplete.
    static bool parse(const QByteArray &bytes, Answer *answer, bool headOnly = false);
};
