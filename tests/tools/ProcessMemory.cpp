/*
 * Looks up one named line in the status file that Linux keeps for a process and converts its kB
 * figure to bytes.
 */
#include "ProcessMemory.h"

#include <QFile>

namespace {
qint64 field(qint64 pid, const QByteArray &name)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The colon makes the whole name match. "VmRSS:    2048 kB" yields 2048 * 1024 = 2097152.
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}
} // namespace

qint64 ProcessMemory::peakResidentBytes(qint64 pid)
{
    return field(pid, "VmHWM");
}

qint64 ProcessMemory::residentBytes(qint64 pid)
{
    return field(pid, "VmRSS");
}
