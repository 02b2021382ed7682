#pragma once

#include <QString>
#include <QtTest>

#include <functional>

// Catches one callback of the catalogue and remembers whether it came from
// inside the call that asked for it (it never should).
template<typename Result> struct QueryReply
{
    bool callReturned = false;
    bool arrived = false;
    bool arrivedInsideCall = false;
    int calls = 0;
    QString error;
    Result result;

    std::function<void(const QString &, const Result &)> callback()
    {
        return [this](const QString &e, const Result &r) {
            arrivedInsideCall = !callReturned;
            arrived = true;
            ++calls;
            error = e;
            result = r;
        };
    }
    // Call right after the query call has returned; waits at most five seconds.
    bool wait()
    {
        callReturned = true;
        return QTest::qWaitFor([this] { return arrived; }, 5000);
    }
};
