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
    // A request's head must arrive within this, and nothing may stall for longer.
    int requestTimeoutMs = 10000;
    // A body may take longer than the timeout, but no slower than this.
    qint64 minBodyBytesPerSecond = 16 * 1024;
    // An idle kept-alive connection is closed after this.
    int keepAliveMs = 15000;
};
