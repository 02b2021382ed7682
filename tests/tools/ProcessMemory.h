#pragma once

#include <QtGlobal>

// What a process of this machine holds in memory, from /proc.
struct ProcessMemory
{
    // Its peak resident memory (VmHWM) in bytes; -1 when it cannot be read.
    static qint64 peakResidentBytes(qint64 pid);
    // Its resident memory now (VmRSS) in bytes; -1 when it cannot be read.
    static qint64 residentBytes(qint64 pid);
};
