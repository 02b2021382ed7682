// Sets crash capture up as the app does, logs a little, then crashes the way
// its argument names: "null-write", "abort", "throw", "divide" (by zero),
// "trap" (an illegal instruction) or "bus" (a mapped file that shrank);
// "unwritable" closes every file first, so the report cannot be written. The API key comes
// from VERDANTA_BUGSNAG_KEY; without it nothing is captured.
#include "controllers/BugsnagController.h"
#include "debug/Debugger.h"
#include "network/NetworkCrashNotifier.h"
#include "platform/CrashCapture.h"
#include "platform/DeviceServices.h"
#include "utils/AppPaths.h"
#include "utils/Settings.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>

#include <QTemporaryFile>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <sys/mman.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcTest, "verdanta.test")

namespace {
[[gnu::noinline]] void writeThrough(volatile int *target)
{
    *target = 42;
}

[[gnu::noinline]] int divide(int numerator, int denominator)
{
    // Both read at run time, so the compiler cannot turn it into a comparison.
    volatile int dividend = numerator;
    volatile int divisor = denominator;
    return dividend / divisor;
}

[[gnu::noinline]] int readShrunkMapping()
{
    QTemporaryFile file;
    if (!file.open() || ::ftruncate(file.handle(), 4096) != 0)
        return 4;
    void *mapped = ::mmap(nullptr, 4096, PROT_READ, MAP_SHARED, file.handle(), 0);
    if (mapped == MAP_FAILED || ::ftruncate(file.handle(), 0) != 0)
        return 4;
    return *static_cast<volatile char *>(mapped);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    QNetworkAccessManager network;
    DeviceServices::setCrashNotifier(std::make_unique<NetworkCrashNotifier>(
            QStringLiteral("http://127.0.0.1:9"), &network,
            AppPaths::privateStorage() + QLatin1Char('/') + QLatin1String(CrashCapture::FOLDER)));
    BugsnagController::init(Settings::bugsnagKey());
    Debugger::info(lcTest(), "[Test] About to crash by", mode);
    if (mode == "null-write")
        writeThrough(static_cast<volatile int *>(nullptr));
    else if (mode == "abort")
        std::abort();
    else if (mode == "throw")
        throw std::runtime_error("the journey state broke");
    else if (mode == "divide")
        return divide(7, 0);
    else if (mode == "trap")
        __builtin_trap();
    else if (mode == "bus")
        return readShrunkMapping();
    else if (mode == "unwritable") {
        for (int fd = 3; fd < 1024; ++fd)
            ::close(fd);
        writeThrough(static_cast<volatile int *>(nullptr));
    }
    return 3;
}
