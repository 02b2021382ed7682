#pragma once

#include "sync/ArchiveUnpacker.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <memory>

// Runs one ArchiveUnpacker on a thread of its own under a watchdog: when the
// unpacker makes no progress for the stall window, the job ends at once as a
// failed unpack and tells the worker to stop. A worker stuck where it cannot
// look at that request is left to end on its own; it holds nothing up, since
// the thread is no pool's and deletes itself when it ends.
class ArchiveUnpackJob : public QObject
{
    Q_OBJECT
public:
    static constexpr int DEFAULT_STALL_WINDOW_MS = 30000;

    explicit ArchiveUnpackJob(ArchiveUnpacker unpacker, QObject *parent = nullptr);
    // Tells a worker still running to stop at its next entry or chunk.
    ~ArchiveUnpackJob() override;

    void setStallWindow(int milliseconds) { m_stallWindowMs = milliseconds; }
    int stallWindow() const { return m_stallWindowMs; }
    // Once per job.
    void start();
    bool isWorkerRunning() const { return m_running->load(); }

signals:
    // Once: the unpacker's result, or a failure when it stalled.
    void finished(const ArchiveUnpacker::Result &result);

private:
    void onWorkerFinished();
    void watch();
    void finish(const ArchiveUnpacker::Result &result);

    ArchiveUnpacker m_unpacker;
    std::shared_ptr<std::atomic_bool> m_cancelled = std::make_shared<std::atomic_bool>(false);
    std::shared_ptr<std::atomic<quint64>> m_progress = std::make_shared<std::atomic<quint64>>(0);
    std::shared_ptr<std::atomic_bool> m_running = std::make_shared<std::atomic_bool>(false);
    std::shared_ptr<ArchiveUnpacker::Result> m_result = std::make_shared<ArchiveUnpacker::Result>();
    int m_stallWindowMs = DEFAULT_STALL_WINDOW_MS;
    QTimer m_watchdog;
    QElapsedTimer m_sinceProgress;
    quint64 m_lastProgress = 0;
    bool m_started = false;
    bool m_done = false;
};
