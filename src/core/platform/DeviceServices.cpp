#include "DeviceServices.h"

#include "DesktopCrashNotifier.h"
#include "DesktopUrlOpener.h"

namespace {
struct Registry
{
    std::unique_ptr<CrashNotifier> crashNotifier = std::make_unique<DesktopCrashNotifier>();
    std::unique_ptr<UrlOpener> urlOpener = std::make_unique<DesktopUrlOpener>();
};

Registry &registry()
{
    static Registry r;
    return r;
}
} // namespace

CrashNotifier &DeviceServices::crashNotifier() { return *registry().crashNotifier; }
UrlOpener &DeviceServices::urlOpener() { return *registry().urlOpener; }

void DeviceServices::setCrashNotifier(std::unique_ptr<CrashNotifier> s) { registry().crashNotifier = std::move(s); }
void DeviceServices::setUrlOpener(std::unique_ptr<UrlOpener> s) { registry().urlOpener = std::move(s); }

void DeviceServices::reset()
{
    registry() = Registry();
}
