#include "BugsnagController.h"

#include "debug/Debugger.h"
#include "platform/CrashCapture.h"
#include "platform/CrashNotifier.h"
#include "platform/DeviceServices.h"

#include <exception>

namespace {
void reportUncaught()
{
    CrashNotifier *notifier = DeviceServices::crashNotifier();
    QString message = QStringLiteral("unknown error");
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception &e) {
            message = QString::fromUtf8(e.what());
        } catch (...) { }
    }
    Debugger::fatal(lcBugsnag(), "[Bugsnag] Uncaught error:", message);
    // The event loop will not run again: the report goes to a file that the
    // next run sends, and the platform's crash handling is skipped.
    if (CrashCapture::isInstalled())
        CrashCapture::terminateWithReport();
    if (notifier && notifier->isSupported() && notifier->autoNotify() &&
        notifier->notifyReleaseStages().contains(notifier->releaseStage())) {
        notifier->notify(QStringLiteral("UncaughtError"), message, QString(), QStringLiteral("error"));
    }
    std::abort();
}
} // namespace

void BugsnagController::init(const QString &key)
{
    std::set_terminate(reportUncaught);
    CrashNotifier *notifier = DeviceServices::crashNotifier();
    if (!notifier)
        return;
    if (notifier->isSupported())
        notifier->setup(key);
    notifier->setAutoNotify(true);
    notifier->setNotifyReleaseStages({QStringLiteral("production")});
    if (notifier->isSupported() && notifier->autoNotify() &&
        notifier->notifyReleaseStages().contains(notifier->releaseStage()))
        notifier->captureCrashes();
}

void BugsnagController::notifyError(const QString &name, const QString &message, const QString &stackTrace)
{
    CrashNotifier *notifier = DeviceServices::crashNotifier();
    if (!notifier || !notifier->isSupported())
        return;
    // Without a trace of its own, the error is shown where it was reported
    // from, this function's frame left out.
    const QString trace = stackTrace.isEmpty() ? CrashCapture::stackHere(1) : stackTrace;
    notifier->notify(name, message, trace, QStringLiteral("error"));
}
