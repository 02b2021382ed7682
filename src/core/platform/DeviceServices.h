#pragma once

#include <memory>

class CrashNotifier;
class UrlOpener;

// The process-wide outside services: the crash notifier, which the terminate
// handler needs, and the browser. Desktop forms by default; tests swap in
// fakes. Every other device service is made by the app's entry class and
// handed to its engine.
class DeviceServices
{
public:
    static CrashNotifier &crashNotifier();
    static UrlOpener &urlOpener();

    static void setCrashNotifier(std::unique_ptr<CrashNotifier> service);
    static void setUrlOpener(std::unique_ptr<UrlOpener> service);

    // Back to the desktop forms.
    static void reset();
};
