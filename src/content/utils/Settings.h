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
    // Google Analytics 4: the stream's measurement id and Measurement Protocol secret.
    static QString gaMeasurementId();
    static QString gaApiSecret();
    static QString gaEndpoint();
    // Firebase Analytics through the same protocol for the app stream.
    static QString firebaseAppId();
    static QString firebaseApiSecret();
    static QString firebaseEndpoint();
    static QString facebookAppId();
    static QString facebookClientToken();
    static QString facebookEndpoint();
    static QString bugsnagKey();
    static QString bugsnagEndpoint();
    static QString testEmail();
    static QString version();

    // A picture or video file standing in for the default camera, and the
    // sensor orientation in degrees it reports; run-time only, empty by default.
    static QString cameraSource();
    static QString cameraOrientation();

    // The value of VERDANTA_<name> when set, otherwise the built-in value.
    static QString value(const char *name, const char *builtIn);
};
