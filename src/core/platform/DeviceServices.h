#pragma once

#include <memory>

class GoogleAnalyticsService;
class FirebaseService;
class FacebookService;
class CrashNotifier;
class UrlOpener;
class LocationService;
class CameraService;
class CaptureService;
class PhotoLibraryService;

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

    static void setGoogleAnalytics(std::unique_ptr<GoogleAnalyticsService> service);
    static void setFirebase(std::unique_ptr<FirebaseService> service);
    static void setFacebook(std::unique_ptr<FacebookService> service);
    static void setCrashNotifier(std::unique_ptr<CrashNotifier> service);
    static void setUrlOpener(std::unique_ptr<UrlOpener> service);

    // Made on first use: their desktop forms open system back ends.
    static LocationService &location();
    static CameraService &camera();
    static CaptureService &capture();
    static PhotoLibraryService &photoLibrary();
    static void setLocation(std::unique_ptr<LocationService> service);
    static void setCamera(std::unique_ptr<CameraService> service);
    static void setCapture(std::unique_ptr<CaptureService> service);
    static void setPhotoLibrary(std::unique_ptr<PhotoLibraryService> service);

    // Back to the desktop forms.
    static void reset();
};
