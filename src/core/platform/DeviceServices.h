#pragma once

#include <memory>

class CrashNotifier;

// The crash notifier of the process: the terminate handler and the
// class-wide error reports need it wherever they run. The app's entry class
// installs it at start, tests install fakes; until then reports go nowhere.
class DeviceServices
{
public:
    // Null while none is installed.
    static CrashNotifier *crashNotifier();
    static void setCrashNotifier(std::unique_ptr<CrashNotifier> service);

    // Back to none.
    static void reset();
};
