#pragma once

#include <memory>

class GoogleAnalyticsService;
class FirebaseService;
class FacebookService;
class CrashNotifier;
class UrlOpener;
class LocationService;
class CameraService;
class ShareService;

// The one set of outside services the app talks to. Desktop forms by default;
// tests swap in fakes.
class DeviceServices
{
public:
    static GoogleAnalyticsService &googleAnalytics();
    static FirebaseService &firebase();
    static FacebookService &facebook();
    static CrashNotifier &crashNotifier();
    static UrlOpener &urlOpener();
    static ShareService &share();

    static void setGoogleAnalytics(std::unique_ptr<GoogleAnalyticsService> service);
    static void setFirebase(std::unique_ptr<FirebaseService> service);
    static void setFacebook(std::unique_ptr<FacebookService> service);
    static void setCrashNotifier(std::unique_ptr<CrashNotifier> service);
    static void setUrlOpener(std::unique_ptr<UrlOpener> service);
    static void setShare(std::unique_ptr<ShareService> service);

    // Made on first use: their desktop forms open system back ends.
    static LocationService &location();
    static CameraService &camera();
    static void setLocation(std::unique_ptr<LocationService> service);
    static void setCamera(std::unique_ptr<CameraService> service);

    // Back to the desktop forms.
    static void reset();
};
