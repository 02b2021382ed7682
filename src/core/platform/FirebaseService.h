#pragma once

#include <QString>
#include <QVariantMap>

// Firebase app set-up, Analytics mirror and Crashlytics switch.
class FirebaseService
{
public:
    virtual ~FirebaseService() = default;
    virtual bool isSupported() const = 0;
    // Reads the platform's configuration files; false when they are missing.
    virtual bool initializeApp() = 0;
    virtual QString options() const = 0;
    virtual void enableCrashlytics() = 0;
    virtual void setCurrentScreen(const QString &screenName) = 0;
    virtual void logEvent(const QString &name, const QVariantMap &parameters) = 0;
};
