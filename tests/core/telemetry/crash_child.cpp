// Sets crash capture up as the app does, logs a little, then crashes the way
// its argument names: "null-write", "abort" or "throw". The API key comes
// from VERDANTA_BUGSNAG_KEY; without it nothing is captured.
#include "controllers/BugsnagController.h"
#include "debug/Debugger.h"
#include "platform/CrashCapture.h"
#include "platform/DeviceServices.h"
#include "platform/NetworkCrashNotifier.h"
#include "utils/AppPaths.h"
#include "utils/Settings.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {
[[gnu::noinline]] void writeThrough(volatile int *target)
{
    *target = 42;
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
    Debugger::info("[Test] About to crash by", mode);
    if (mode == "null-write")
        writeThrough(static_cast<volatile int *>(nullptr));
    else if (mode == "abort")
        std::abort();
    else if (mode == "throw")
        throw std::runtime_error("the journey state broke");
    return 3;
}
