/*
 * Leaves a text report on disk when the process dies of a fatal signal or of terminate. install
 * prepares everything beforehand: it opens and locks this run's file, formats the header and sets
 * the handlers. At a fault, writeReport sends these buffers, the recent lines and the stack to the
 * open descriptor. s_reporting lets the first fault through and sends later ones to the platform's
 * handling. The file lock tells reportsIn which runs are still going, so that it lists only the
 * others.
 */
#include "CrashCapture.h"

#include "utils/DeviceInfo.h"
#include "utils/Settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cxxabi.h>
#include <exception>
#include <execinfo.h>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <typeinfo>
#include <unistd.h>

namespace {
constexpr int FATAL_SIGNALS[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int SIGNAL_COUNT = sizeof(FATAL_SIGNALS) / sizeof(FATAL_SIGNALS[0]);
constexpr size_t LINE_BYTES = 256;
constexpr size_t HEADER_BYTES = 1024;
constexpr int MAX_FRAMES = 64;

// Static storage, because a signal handler must not allocate: the heap may be locked or damaged at
// the moment of the fault.
int s_fd = -1;
char s_path[4096];
char s_header[HEADER_BYTES];
size_t s_headerLength = 0;
char s_lines[CrashCapture::RECENT][LINE_BYTES];
std::atomic<unsigned> s_nextLine {0};
std::mutex s_lineMutex;
// 0 idle, 1 a report is being written: a second fault goes to the default handling.
std::atomic<int> s_reporting {0};
struct sigaction s_previous[SIGNAL_COUNT];
bool s_installed = false;
// A thread whose stack has overflowed has no room to run a handler, so install gives the calling
// thread this separate one.
alignas(16) char s_altStack[64 * 1024];

size_t textLength(const char *text)
{
    size_t n = 0;
    while (text[n])
        ++n;
    return n;
}

bool writeAll(const char *data, size_t length)
{
    // write may take fewer bytes than offered or be interrupted by a signal, so the loop goes on
    // from where it stopped.
    while (length > 0) {
        const ssize_t written = ::write(s_fd, data, length);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        length -= static_cast<size_t>(written);
    }
    return true;
}

bool writeText(const char *text)
{
    return writeAll(text, textLength(text));
}

bool writeNumber(long long value)
{
    char digits[24];
    int n = 0;
    const bool negative = value < 0;
    // Subtracting from zero in unsigned arithmetic gives the right magnitude even for the smallest
    // long long, which has no positive counterpart.
    unsigned long long v =
            negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    // Digits come out last first and are turned round below: -305 gives 5, 0, 3 and then "-305".
    // Testing at the end lets zero yield one digit.
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v && n < 23);
    char out[25];
    int k = 0;
    if (negative)
        out[k++] = '-';
    while (n)
        out[k++] = digits[--n];
    return writeAll(out, static_cast<size_t>(k));
}

// Copies a text into one line without its line breaks.
void copyLine(char *target, size_t capacity, const char *text, size_t length)
{
    size_t n = 0;
    // Stops one byte short of the capacity for the terminator, so a 256-byte slot holds at most
    // 255 bytes of text.
    for (; n < length && n + 1 < capacity; ++n) {
        const char c = text[n];
        target[n] = (c == '\n' || c == '\r') ? ' ' : c;
    }
    target[n] = '\0';
}

const char *signalName(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    }
    return "signal";
}

const char *signalMessage(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "Segmentation violation (invalid memory access)";
    case SIGBUS:
        return "Bus error (misaligned or missing memory)";
    case SIGFPE:
        return "Floating-point exception (arithmetic error)";
    case SIGILL:
        return "Illegal instruction";
    case SIGABRT:
        return "Abort (the program aborted itself)";
    }
    return "Fatal signal";
}

// The whole report after the header: kind, class, message, time, lines, stack, end.
bool writeReport(const char *kind, const char *errorClass, const char *message)
{
    if (s_fd < 0)
        return false;
    // Each write runs only if those before it succeeded, so a full disk ends the report at the
    // first failure.
    bool ok = writeAll(s_header, s_headerLength);
    ok = ok && writeText("kind ") && writeText(kind) && writeText("\nclass ") && writeText(errorClass);
    ok = ok && writeText("\nmessage ") && writeText(message);
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    ok = ok && writeText("\ntime ") && writeNumber(static_cast<long long>(now.tv_sec)) && writeText("\n");
    const unsigned next = s_nextLine.load();
    // Only the last RECENT lines are still held, and they go out oldest first: after RECENT + 1
    // lines, i starts at 1 and ends at RECENT, which is slot 0 again.
    const unsigned count = next < CrashCapture::RECENT ? next : CrashCapture::RECENT;
    for (unsigned i = next - count; ok && i != next; ++i)
        ok = writeText("line ") && writeText(s_lines[i % CrashCapture::RECENT]) && writeText("\n");
    ok = ok && writeText("stack\n");
    if (ok) {
        void *frames[MAX_FRAMES];
        const int depth = backtrace(frames, MAX_FRAMES);
        // Writes straight to the descriptor, where backtrace_symbols would allocate its result.
        backtrace_symbols_fd(frames, depth, s_fd);
    }
    // Comes last, so its presence shows that the report was not cut off.
    ok = ok && writeText(CrashCapture::END_LINE) && writeText("\n");
    if (ok)
        fsync(s_fd);
    return ok;
}

[[noreturn]] void defaultHandling(int signal)
{
    struct sigaction plain
    { };
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    sigaction(signal, &plain, nullptr);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, signal);
    // A signal is blocked while its own handler runs, so without this the raised one would stay
    // pending. The _exit is reached only if raise does not end the process.
    sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    raise(signal);
    _exit(128 + signal);
}

void onFatalSignal(int signal, siginfo_t *, void *)
{
    if (s_reporting.exchange(1) != 0)
        defaultHandling(signal);
    // _exit skips exit handlers and static destructors, which could fault again in a broken
    // process. The status follows the shell's convention: SIGSEGV is 11 and gives 139.
    if (writeReport("signal", signalName(signal), signalMessage(signal)))
        _exit(128 + signal);
    defaultHandling(signal);
}
} // namespace

bool CrashCapture::install(const QString &directory)
{
    // A second call changes nothing, even with another directory.
    if (s_installed)
        return true;
    QDir().mkpath(directory);
    const QString path = directory + QStringLiteral("/run-%1-%2%3")
                                             .arg(QCoreApplication::applicationPid())
                                             .arg(QDateTime::currentMSecsSinceEpoch())
                                             .arg(QLatin1String(SUFFIX));
    const QByteArray encoded = QFile::encodeName(path);
    // An equal size is refused too, since the terminator needs a byte as well.
    if (static_cast<size_t>(encoded.size()) >= sizeof(s_path))
        return false;
    // The file is locked for as long as this process lives, which tells a
    // later run that it is still going (a pid would not: a reboot reuses
    // them). It gets its name only once locked, so nobody takes it for the
    // empty file of a finished run before that.
    const QByteArray opening = encoded + QByteArrayLiteral(".new");
    const int fd = ::open(opening.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false;
    // The lock belongs to the open file and not to its name, so it survives the rename.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::rename(opening.constData(), encoded.constData()) != 0) {
        ::close(fd);
        ::unlink(opening.constData());
        return false;
    }
    // Stays open until uninstall; if the process dies first, the kernel closes it and drops the
    // lock.
    s_fd = fd;
    std::memcpy(s_path, encoded.constData(), static_cast<size_t>(encoded.size()) + 1);

    // The header holds one field per line, so line breaks inside the system's texts become spaces.
    const QByteArray header = QByteArrayLiteral("verdanta-crash 1\napp ") + Settings::version().toUtf8() +
                              QByteArrayLiteral("\nos ") + DeviceInfo::os().toUtf8().replace('\n', ' ') +
                              QByteArrayLiteral("\nmanufacturer ") +
                              DeviceInfo::manufacturer().toUtf8().replace('\n', ' ') + '\n';
    s_headerLength = std::min(static_cast<size_t>(header.size()), sizeof(s_header));
    std::memcpy(s_header, header.constData(), s_headerLength);

    // The first backtrace loads its unwinder, which allocates: do it now.
    void *warmUp[2];
    backtrace(warmUp, 2);

    stack_t alternate {};
    alternate.ss_sp = s_altStack;
    alternate.ss_size = sizeof(s_altStack);
    sigaltstack(&alternate, nullptr);
    for (int i = 0; i < SIGNAL_COUNT; ++i) {
        struct sigaction action
        { };
        action.sa_sigaction = onFatalSignal;
        // SA_ONSTACK makes the handler use the stack set above. With an empty mask a different
        // fatal signal can still arrive during the handler, which s_reporting then catches.
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        sigaction(FATAL_SIGNALS[i], &action, &s_previous[i]);
    }
    s_installed = true;
    return true;
}

void CrashCapture::uninstall()
{
    if (!s_installed)
        return;
    // The handlers go back first, so that none of these signals finds the descriptor already
    // closed.
    for (int i = 0; i < SIGNAL_COUNT; ++i)
        sigaction(FATAL_SIGNALS[i], &s_previous[i], nullptr);
    ::close(s_fd);
    s_fd = -1;
    QFile file(QFile::decodeName(s_path));
    // An empty file means that this run reported nothing.
    if (file.size() == 0)
        file.remove();
    s_path[0] = '\0';
    s_installed = false;
}

bool CrashCapture::isInstalled()
{
    return s_installed;
}

QString CrashCapture::currentFile()
{
    return s_installed ? QFile::decodeName(s_path) : QString();
}

void CrashCapture::recordLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    const std::lock_guard<std::mutex> lock(s_lineMutex);
    const unsigned slot = s_nextLine.load() % RECENT;
    copyLine(s_lines[slot], LINE_BYTES, bytes.constData(), static_cast<size_t>(bytes.size()));
    // Counted only once the text is in place, since writeReport reads the lines without the lock.
    s_nextLine.fetch_add(1);
}

bool CrashCapture::isHeldByALiveRun(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A shared lock is refused with EWOULDBLOCK while another descriptor holds the exclusive one.
    // Any other failure counts as not held, and a lock obtained here goes with the close.
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

QStringList CrashCapture::reportsIn(const QString &directory)
{
    QStringList reports;
    const QString current = currentFile();
    // Time sorts newest first, so Reversed puts the oldest report at the front.
    const QFileInfoList files = QDir(directory).entryInfoList({QStringLiteral("*") + QLatin1String(SUFFIX)},
                                                              QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo &file : files) {
        if (file.absoluteFilePath() == QFileInfo(current).absoluteFilePath())
            continue;
        if (isHeldByALiveRun(file.absoluteFilePath()))
            continue;
        // The contents are not looked at, so the empty file of a run that was killed is listed
        // too.
        reports.append(file.absoluteFilePath());
    }
    return reports;
}

namespace {
// "binary(_ZN3Foo3barEv+0x1f) [0x4005d4]" with its mangled name made readable.
QString demangledFrame(const char *printed)
{
    const QByteArray line(printed);
    const qsizetype open = line.indexOf('(');
    const qsizetype close = line.lastIndexOf(')');
    if (open < 0 || close < open)
        return QString::fromUtf8(line);
    const QByteArray symbol = line.mid(open + 1, close - open - 1);
    const qsizetype plus = symbol.lastIndexOf('+');
    const QByteArray name = plus < 0 ? symbol : symbol.left(plus);
    // Without a symbol, as in "binary(+0x1f) [0x4005d4]", there is nothing to demangle.
    if (name.isEmpty())
        return QString::fromUtf8(line);
    int status = 0;
    // A plain C name such as main gives a nonzero status and is shown unchanged. The example above
    // becomes "binary(Foo::bar()+0x1f) [0x4005d4]". The result comes from malloc, hence the free.
    char *readable = abi::__cxa_demangle(name.constData(), nullptr, nullptr, &status);
    const QByteArray shown = status == 0 && readable ? QByteArray(readable) : name;
    std::free(readable);
    return QString::fromUtf8(line.left(open + 1) + shown + (plus < 0 ? QByteArray() : symbol.mid(plus)) +
                             line.mid(close));
}
} // namespace

QString CrashCapture::stackHere(int skip)
{
    void *frames[MAX_FRAMES];
    const int depth = backtrace(frames, MAX_FRAMES);
    char **printed = backtrace_symbols(frames, depth);
    if (!printed)
        return QString();
    QStringList lines;
    for (int i = 0; i < depth; ++i)
        lines.append(demangledFrame(printed[i]));
    // The array and its strings are one block, so this single free covers them all.
    std::free(printed);
    // This function's own frame goes too. It is found by name, because a
    // sanitizer's interceptor of backtrace() adds a frame of its own above it.
    qsizetype own = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).contains(QLatin1String("CrashCapture::stackHere"))) {
            own = i;
            break;
        }
    }
    // With own at 1 and skip at 2, four lines go: the interceptor, this function and two callers.
    // The min keeps a large skip within the list, which then ends up empty.
    lines.remove(0, std::min(lines.size(), own + 1 + skip));
    return lines.join(QLatin1Char('\n'));
}

void CrashCapture::terminateWithReport()
{
    if (s_reporting.exchange(1) == 0) {
        char errorClass[LINE_BYTES] = "std::terminate";
        char message[LINE_BYTES * 4] = "terminate called without an active exception";
        // Without an active exception, as when terminate is called directly, the default texts
        // stay.
        if (std::exception_ptr current = std::current_exception()) {
            if (const std::type_info *type = abi::__cxa_current_exception_type()) {
                int status = 0;
                char *demangled = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
                const char *name = status == 0 && demangled ? demangled : type->name();
                copyLine(errorClass, sizeof(errorClass), name, textLength(name));
                std::free(demangled);
            }
            try {
                // The text of what() is reached by throwing the exception again and catching it by
                // its base class.
                std::rethrow_exception(current);
            } catch (const std::exception &e) {
                copyLine(message, sizeof(message), e.what(), textLength(e.what()));
            } catch (...) {
                copyLine(message, sizeof(message), "uncaught exception of unknown type", 34);
            }
        }
        if (writeReport("terminate", errorClass, message))
            _exit(128 + SIGABRT);
    }
    // No report: the platform's handling of an abort.
    struct sigaction plain
    { };
    // With onFatalSignal still set, the SIGABRT raised by abort would go there first.
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    sigaction(SIGABRT, &plain, nullptr);
    std::abort();
}
