#pragma once

#include "ErrorReportFormat.h"

#include <optional>

// Reads a report file written by CrashCapture back into an error to send.
// A file that was cut short (no closing "end" line) or is not a report gives
// nothing.
class CrashReportReader
{
public:
    static std::optional<ErrorReportFormat::Error> read(const QString &path);
    // One frame of a line printed by backtrace_symbols_fd:
    // "binary(function+0x1f) [0x4005d4]".
    static QJsonObject frame(const QString &line);
};
