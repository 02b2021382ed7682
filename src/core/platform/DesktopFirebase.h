/*
 * Gives fixed answers without keeping any state: support and initialisation are false, the options
 * are empty, and the remaining calls do nothing.
 */
#pragma once

#include "FirebaseService.h"

// Firebase has no desktop form: always unsupported.
class DesktopFirebase : public FirebaseService
{
public:
    bool isSupported() const override { return false; }
    bool initializeApp() override { return false; }
    QString options() const override { return QString(); }
    void enableCrashlytics() override {}
    void setCurrentScreen(const QString &) override {}
    void logEvent(const QString &, const QVariantMap &) override {}
};
