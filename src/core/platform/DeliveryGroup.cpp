/*
 * Applies storing and shutting down to a set of queues it does not own; a queue destroyed earlier
 * reads as null and is passed over. finish() holds the queues, waits in a local event loop, then
 * aborts and stores.
 */
#include "DeliveryGroup.h"

#include "DeliveryQueue.h"

#include <QEventLoop>
#include <QTimer>

void DeliveryGroup::add(DeliveryQueue *queue)
{
    m_queues.append(queue);
}

bool DeliveryGroup::anySending() const
{
    for (const QPointer<DeliveryQueue> &queue : m_queues) {
        if (queue && queue->isSending())
            return true;
    }
    return false;
}

void DeliveryGroup::storeAll()
{
    for (const QPointer<DeliveryQueue> &queue : std::as_const(m_queues)) {
        if (queue)
            queue->store();
    }
}

void DeliveryGroup::finish(int waitMs)
{
    // Hold comes first: otherwise a queue whose request ends during the wait would start its next
    // batch.
    for (const QPointer<DeliveryQueue> &queue : std::as_const(m_queues)) {
        if (queue)
            queue->hold();
    }
    if (anySending()) {
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        for (const QPointer<DeliveryQueue> &queue : std::as_const(m_queues)) {
            if (queue)
                QObject::connect(queue, &DeliveryQueue::requestFinished, &loop, [this, &loop] {
                    // The loop ends early once the last queue is idle; otherwise the deadline ends
                    // it.
                    if (!anySending())
                        loop.quit();
                });
        }
        deadline.start(waitMs);
        loop.exec();
    }
    for (const QPointer<DeliveryQueue> &queue : std::as_const(m_queues)) {
        if (queue) {
            queue->abort();
            queue->store();
        }
    }
}
