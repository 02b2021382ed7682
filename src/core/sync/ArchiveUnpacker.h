#pragma once

#include "debug/Debugger.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

// Unpacks a downloaded image archive into a folder, member by member at its own
// relative path. It skips what could escape the folder or masquerade as
// something else (absolute or climbing names, control characters, links and
// special files, the app's own files, names too long for the file system),
// and refuses an archive that would fill the disk or that holds an entry
// compressed with anything but store or deflate. Blocking and free of
// GUI-thread state: run it on a worker thread and log its lines afterwards.
class ArchiveUnpacker
{
public:
    static constexpr qint64 DEFAULT_SIZE_CEILING = qint64(1) << 30; // 1 GiB
    static constexpr qint64 FREE_SPACE_RESERVE = 32 * 1024 * 1024;
    // A member being written lies in its folder under a short temporary name
    // with this suffix; any such file found at the start is a leftover of a
    // run that died, and goes.
    static constexpr const char *PART_SUFFIX = ".part";
    // The longest file or folder name the file systems in use accept, in bytes.
    static constexpr int MAX_NAME_BYTES = 255;
    // The only compression methods a content archive uses: stored and deflated.
    static constexpr quint16 METHOD_STORED = 0;
    static constexpr quint16 METHOD_DEFLATED = 8;

    struct Result
    {
        bool ok = false;
        QString error;
        QStringList written;
        QStringList skipped;
        qint64 bytes = 0;
        // Leftover part files of an earlier run, removed before unpacking.
        int staleParts = 0;
        // Log lines kept for the GUI thread, in archive order.
        QList<std::pair<Debugger::Level, QStringList>> log;
    };

    ArchiveUnpacker(const QString &archive, const QString &root);

    // No archive may unpack to more than this many bytes in all.
    void setSizeCeiling(qint64 bytes) { m_ceiling = bytes; }
    qint64 sizeCeiling() const { return m_ceiling; }
    // Names (relative to the root) that an archive may never overwrite.
    void setProtectedNames(const QStringList &names) { m_protected = names; }
    // Free bytes on the disk that holds a folder; QStorageInfo unless replaced.
    void setFreeSpaceProbe(std::function<qint64(const QString &)> probe) { m_freeSpace = std::move(probe); }
    // Checked between entries and chunks; set it to stop early.
    void setCancelFlag(std::shared_ptr<std::atomic_bool> cancelled) { m_cancelled = std::move(cancelled); }
    // Counts up with every entry and every chunk written, for a watchdog.
    void setProgressCounter(std::shared_ptr<std::atomic<quint64>> progress) { m_progress = std::move(progress); }

    Result run() const;

    // The member's path relative to the root, cleaned; empty when the name is
    // absolute, climbs out, holds control characters or backslashes, or has a
    // part longer than MAX_NAME_BYTES.
    static QString safeRelativePath(const QString &entryName);

private:
    bool cancelled() const { return m_cancelled && m_cancelled->load(); }
    void advance() const
    {
        if (m_progress)
            m_progress->fetch_add(1, std::memory_order_relaxed);
    }

    QString m_archive;
    QString m_root;
    qint64 m_ceiling = DEFAULT_SIZE_CEILING;
    QStringList m_protected;
    std::function<qint64(const QString &)> m_freeSpace;
    std::shared_ptr<std::atomic_bool> m_cancelled;
    std::shared_ptr<std::atomic<quint64>> m_progress;
};

Q_DECLARE_METATYPE(ArchiveUnpacker::Result)
