/*
 * Carries a quit signal from its handler into the Qt event loop over a socket pair. The handler
 * writes the signal number to one end, and a notifier on the other end wakes onSignal(), which
 * asks the application to quit. The sockets must exist before the handlers are installed and
 * outlast them.
 */
#include "QuitSignals.h"

#include "debug/Debugger.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr int QUIT_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int QUIT_SIGNAL_COUNT = sizeof(QUIT_SIGNALS) / sizeof(QUIT_SIGNALS[0]);

// The handler may only write: the signal number goes through a socket to the
// event loop, which does the rest.
int s_pipe[2] = {-1, -1};
// Holds the earlier handlers, at the same index as in QUIT_SIGNALS, for the destructor to put
// back.
struct sigaction s_previous[QUIT_SIGNAL_COUNT];

void onQuitSignal(int signal)
{
    // write() may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(s_pipe[0], &byte, 1);
    errno = saved;
}
} // namespace

QuitSignals::QuitSignals(QObject *parent) : QObject(parent)
{
    // An open socket means another instance is active. Non-blocking ends keep the handler from
    // stalling and let the read loop in onSignal() stop once empty.
    if (s_pipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, s_pipe) != 0) {
        Debugger::warn(lcApp(), "[App] Quit signals are not handled: the platform's default applies.");
        return;
    }
    m_notifier = new QSocketNotifier(s_pipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::onSignal);
    for (int i = 0; i < QUIT_SIGNAL_COUNT; ++i) {
        struct sigaction action
        { };
        action.sa_handler = onQuitSignal;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        sigaction(QUIT_SIGNALS[i], &action, &s_previous[i]);
    }
}

QuitSignals::~QuitSignals()
{
    if (!m_notifier)
        return;
    // Handlers are restored first, so that none of them writes to a closed descriptor.
    for (int i = 0; i < QUIT_SIGNAL_COUNT; ++i)
        sigaction(QUIT_SIGNALS[i], &s_previous[i], nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    ::close(s_pipe[0]);
    ::close(s_pipe[1]);
    s_pipe[0] = s_pipe[1] = -1;
}

void QuitSignals::onSignal()
{
    char byte = 0;
    int signal = 0;
    // Drains everything waiting, so signals that arrive together cause one quit, reported with the
    // last number read.
    while (::read(s_pipe[1], &byte, 1) == 1)
        signal = static_cast<unsigned char>(byte);
    if (!signal)
        return;
    Debugger::info(lcApp(), "[App] Quit signal", signal, "received: quitting.");
    emit quitRequested(signal);
    QCoreApplication::quit();
}
