#pragma once

#include <QString>
#include <QStringList>

// Writes a report of an uncaught error (std::terminate, or one of SIGSEGV,
// SIGBUS, SIGFPE, SIGILL, SIGABRT) to this run's file in private storage,
// with async-signal-safe code only: the file is opened, the report's header
// built and the backtrace machinery loaded when capture is installed, and
// the last log lines are kept in fixed buffers. The process then ends with
// exit code 128 + signal and the platform's own crash handling is skipped;
// if no report could be written, the default handling runs as before.
// A report that is complete ends with the line "end".
class CrashCapture
{
public:
    static constexpr const char *FOLDER = "crash-reports";
    static constexpr const char *SUFFIX = ".crash";
    static constexpr const char *END_LINE = "end";

    // Opens this run's report file in `directory` and installs the handlers.
    // False (and nothing installed) when the file cannot be opened.
    static bool install(const QString &directory);
    // Restores the previous handlers and removes this run's empty file.
    static void uninstall();
    static bool isInstalled();
    static QString currentFile();

    // Keeps a log line for the report (the oldest of RECENT lines goes).
    static void recordLine(const QString &line);
    static constexpr int RECENT = 25;

    // Report files left by earlier runs that have ended, oldest first.
    static QStringList reportsIn(const QString &directory);
    // True while the run that wrote `path` is alive: it holds the file's lock.
    static bool isHeldByALiveRun(const QString &path);

    // The calling thread's stack without its `skip` innermost frames, one frame
    // a line as backtrace_symbols prints it ("binary(function+0x1f) [0x4005d4]"),
    // C++ names demangled. Names are known for exported symbols only.
    [[gnu::noinline]] static QString stackHere(int skip = 0);

    // For the terminate handler: writes a report for the current exception
    // and ends the process; without a file, or after a failed write, aborts.
    [[noreturn]] static void terminateWithReport();
};
