#pragma once

#include <QtGlobal>

// What one client may ask of the server. Every limit reached is a refusal
// that the server logs.
struct HttpLimits
{
    qint64 maxBodyBytes = 20 * 1024 * 1024;
    int maxHeadBytes = 16 * 1024;
    int maxHeaders = 64;
    int maxConnections = 256;
    // Connections one client address may hold at once; more get 503.
    int maxConnectionsPerClient = 32;
    // A request's head must arrive within this, and nothing may stall for
    // longer; a new connection that sends nothing is closed after it too.
    int requestTimeoutMs = 10000;
    // A body may take longer than the timeout, but no slower than this over
    // any window of bodyRateWindowMs once bodyRateGraceMs have passed.
    qint64 minBodyBytesPerSecond = 16 * 1024;
    int bodyRateWindowMs = 5000;
    int bodyRateGraceMs = 2000;
    // Body bytes all connections together may hold in memory; a request whose
    // announced body does not fit is refused with 503 before it is read.
    qint64 maxBufferedBodyBytes = 128 * 1024 * 1024;
    // An idle kept-alive connection is closed after this.
    int keepAliveMs = 15000;
};
