/*
 * Keeps the settings it is given and hands them back, while notify() writes each report to the
 * error log whatever they hold. captureCrashes() is not overridden, so calling it here does
 * nothing.
 */
#pragma once

#include "CrashNotifier.h"

// The crash notifier is supported everywhere; without a key its reports go to the log.
class DesktopCrashNotifier : public CrashNotifier
{
public:
    bool isSupported() const override;
    void setup(const QString &apiKey) override;
    void setAutoNotify(bool on) override { m_autoNotify = on; }
    bool autoNotify() const override { return m_autoNotify; }
    void setNotifyReleaseStages(const QStringList &stages) override { m_stages = stages; }
    QStringList notifyReleaseStages() const override { return m_stages; }
    QString releaseStage() const override { return QStringLiteral("production"); }
    void notify(const QString &name, const QString &message, const QString &stackTrace,
                const QString &severity) override;

private:
    QString m_apiKey;
    // Neither this flag nor the stages filter what notify() logs.
    bool m_autoNotify = false;
    QStringList m_stages;
};
