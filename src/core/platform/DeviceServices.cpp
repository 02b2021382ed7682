#include "DeviceServices.h"

#include "DesktopCrashNotifier.h"
#include "DesktopFacebook.h"
#include "DesktopFirebase.h"
#include "DesktopGoogleAnalytics.h"
#include "DesktopShareService.h"
#include "DesktopUrlOpener.h"
#include "DesktopCameraService.h"
#include "DesktopLocationService.h"

namespace {
struct Registry
{
    std::unique_ptr<GoogleAnalyticsService> googleAnalytics = std::make_unique<DesktopGoogleAnalytics>();
    std::unique_ptr<FirebaseService> firebase = std::make_unique<DesktopFirebase>();
    std::unique_ptr<FacebookService> facebook = std::make_unique<DesktopFacebook>();
    std::unique_ptr<CrashNotifier> crashNotifier = std::make_unique<DesktopCrashNotifier>();
    std::unique_ptr<UrlOpener> urlOpener = std::make_unique<DesktopUrlOpener>();
    std::unique_ptr<ShareService> share = std::make_unique<DesktopShareService>();
    std::unique_ptr<LocationService> location;
    std::unique_ptr<CameraService> camera;
};

Registry &registry()
{
    static Registry r;
    return r;
}
} // namespace

GoogleAnalyticsService &DeviceServices::googleAnalytics() { return *registry().googleAnalytics; }
FirebaseService &DeviceServices::firebase() { return *registry().firebase; }
FacebookService &DeviceServices::facebook() { return *registry().facebook; }
CrashNotifier &DeviceServices::crashNotifier() { return *registry().crashNotifier; }
UrlOpener &DeviceServices::urlOpener() { return *registry().urlOpener; }
ShareService &DeviceServices::share() { return *registry().share; }

void DeviceServices::setGoogleAnalytics(std::unique_ptr<GoogleAnalyticsService> s) { registry().googleAnalytics = std::move(s); }
void DeviceServices::setFirebase(std::unique_ptr<FirebaseService> s) { registry().firebase = std::move(s); }
void DeviceServices::setFacebook(std::unique_ptr<FacebookService> s) { registry().facebook = std::move(s); }
void DeviceServices::setCrashNotifier(std::unique_ptr<CrashNotifier> s) { registry().crashNotifier = std::move(s); }
void DeviceServices::setUrlOpener(std::unique_ptr<UrlOpener> s) { registry().urlOpener = std::move(s); }
void DeviceServices::setShare(std::unique_ptr<ShareService> s) { registry().share = std::move(s); }

LocationService &DeviceServices::location()
{
    if (!registry().location)
        registry().location = std::make_unique<DesktopLocationService>();
    return *registry().location;
}

CameraService &DeviceServices::camera()
{
    if (!registry().camera)
        registry().camera = std::make_unique<DesktopCameraService>();
    return *registry().camera;
}

void DeviceServices::setLocation(std::unique_ptr<LocationService> s) { registry().location = std::move(s); }
void DeviceServices::setCamera(std::unique_ptr<CameraService> s) { registry().camera = std::move(s); }

void DeviceServices::reset()
{
    registry() = Registry();
}
