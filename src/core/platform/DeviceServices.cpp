/*
 * Owns the one crash notifier of the process in a function-local static, built on first use and so
 * ready even during static initialisation. Installing another or resetting destroys the current
 * one, so a pointer obtained earlier must not be kept across either call.
 */
#include "DeviceServices.h"

#include "CrashNotifier.h"

namespace {
std::unique_ptr<CrashNotifier> &installed()
{
    static std::unique_ptr<CrashNotifier> notifier;
    return notifier;
}
} // namespace

CrashNotifier *DeviceServices::crashNotifier()
{
    return installed().get();
}

void DeviceServices::setCrashNotifier(std::unique_ptr<CrashNotifier> service)
{
    installed() = std::move(service);
}

void DeviceServices::reset()
{
    installed().reset();
}
