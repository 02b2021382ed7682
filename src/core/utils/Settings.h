#pragma once

#include <QString>

// The app's build-time settings, each overridable at run time by an environment
// variable VERDANTA_<NAME>. An empty key or id leaves its service unsupported.
class Settings
{
public:
    static QString apiUrl();
    static QString websiteUrl();
    static QString nurseryUrl();
    static QString privacyUrl();
    static QString socialUrl();
    static QString feedDialogUrl();
    static QString gaTrackingId();
    static QString facebookAppId();
    static QString bugsnagKey();
    static QString testEmail();
    static QString version();

    // A picture or video file standing in for the default camera, and the
    // sensor orientation in degrees it reports; run-time only, empty by default.
    static QString cameraSource();
    static QString cameraOrientation();

    // The value of VERDANTA_<name> when set, otherwise the built-in value.
    static QString value(const char *name, const char *builtIn);
};
