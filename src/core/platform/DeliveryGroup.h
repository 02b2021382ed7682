#pragma once

#include <QList>
#include <QPointer>

class DeliveryQueue;

// The delivery queues of the app's outside services, stored together when the
// app goes to the background and finished together when it quits.
class DeliveryGroup
{
public:
    static constexpr int QUIT_WAIT_MS = 1000;

    void add(DeliveryQueue *queue);
    void storeAll();
    // Waits up to `waitMs` for the requests in flight, cancels the rest and
    // stores whatever is still pending. Starts no new request.
    void finish(int waitMs = QUIT_WAIT_MS);

private:
    bool anySending() const;

    QList<QPointer<DeliveryQueue>> m_queues;
};
