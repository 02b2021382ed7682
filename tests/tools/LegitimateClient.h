#pragma once

#include <QList>
#include <QtGlobal>

// A well-behaved app on another address of this machine (127.0.0.2), asking
// for the content information one request after another, each on a new
// connection, and timing the answers.
class LegitimateClient
{
public:
    struct Outcome
    {
        int asked = 0;
        int answeredInTime = 0; // a 200 within the patience
        QList<qint64> latenciesMs; // of every 200
        double share() const { return asked ? double(answeredInTime) / asked : 0.0; }
        qint64 percentile(double p) const;
    };

    // Asks for `durationMs`, giving each request `patienceMs`.
    static Outcome run(quint16 port, int durationMs, int patienceMs = 2000);
    // One request; its latency in ms, or -1 without a 200 within the patience.
    static qint64 ask(quint16 port, int patienceMs);
};
