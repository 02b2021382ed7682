/*
 * The job and its worker share only reference-counted state: the worker counts progress and stores
 * the result, while a timer in the job's thread polls the count. Whichever comes first, the
 * worker's end or a stall, is emitted as the outcome.
 */
#include "ArchiveUnpackJob.h"

#include <QThread>

ArchiveUnpackJob::ArchiveUnpackJob(ArchiveUnpacker unpacker, QObject *parent)
    : QObject(parent), m_unpacker(std::move(unpacker))
{
    m_unpacker.setCancelFlag(m_cancelled);
    m_unpacker.setProgressCounter(m_progress);
    connect(&m_watchdog, &QTimer::timeout, this, &ArchiveUnpackJob::watch);
}

ArchiveUnpackJob::~ArchiveUnpackJob()
{
    m_cancelled->store(true);
}

void ArchiveUnpackJob::start()
{
    if (m_started)
        return;
    m_started = true;
    m_running->store(true);
    // Captures copies and shared pointers, not this, so the worker can outlive the job.
    QThread *worker = QThread::create([unpacker = m_unpacker, result = m_result, running = m_running] {
        *result = unpacker.run();
        running->store(false);
    });
    worker->setObjectName(QStringLiteral("unpack"));
    // Queued to this job, and dropped if the job is gone by then.
    connect(worker, &QThread::finished, this, &ArchiveUnpackJob::onWorkerFinished);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    m_sinceProgress.start();
    // The default window of 30000 ms polls every 7500 ms; a window of 3 would give 0, so 10 is the
    // floor.
    m_watchdog.start(std::max(10, m_stallWindowMs / 4));
    worker->start();
}

void ArchiveUnpackJob::watch()
{
    const quint64 progress = m_progress->load(std::memory_order_relaxed);
    if (progress != m_lastProgress) {
        m_lastProgress = progress;
        m_sinceProgress.restart();
        return;
    }
    if (m_sinceProgress.elapsed() < m_stallWindowMs)
        return;
    m_cancelled->store(true);
    ArchiveUnpacker::Result stalled;
    stalled.error = QStringLiteral("Unpacking made no progress for %1 ms.").arg(m_stallWindowMs);
    finish(stalled);
}

void ArchiveUnpackJob::onWorkerFinished()
{
    finish(*m_result);
}

void ArchiveUnpackJob::finish(const ArchiveUnpacker::Result &result)
{
    // A worker that ends after a stall was reported arrives here again and is ignored.
    if (m_done)
        return;
    m_done = true;
    m_watchdog.stop();
    emit finished(result);
}
