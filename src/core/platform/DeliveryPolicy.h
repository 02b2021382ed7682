#pragma once

// Limits of one delivery queue. Tests shorten the delays.
struct DeliveryPolicy
{
    // Items kept in memory at most; beyond it the oldest are dropped.
    int maxPending = 500;
    // First wait after a failed send; it doubles up to maxRetryDelayMs.
    int firstRetryDelayMs = 2000;
    int maxRetryDelayMs = 10 * 60 * 1000;
    // A request that makes no progress for this long counts as a network error.
    int transferTimeoutMs = 30000;
};
