#pragma once

#include <QtGlobal>

// The body bytes all connections together may hold in memory. A connection
// reserves a body's announced length before reading it and gives it back
// when the request is answered or the connection goes.
class BodyBudget
{
public:
    explicit BodyBudget(qint64 limit) : m_limit(limit) { }

    bool reserve(qint64 bytes);
    void release(qint64 bytes);
    qint64 used() const { return m_used; }
    qint64 limit() const { return m_limit; }

private:
    qint64 m_limit;
    qint64 m_used = 0;
};
