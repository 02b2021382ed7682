#pragma once

#include <QString>
#include <QStringList>

// The crash-report service: handled errors and the uncaught-error hook.
class CrashNotifier
{
public:
    virtual ~CrashNotifier() = default;
    virtual bool isSupported() const = 0;
    virtual void setup(const QString &apiKey) = 0;
    virtual void setAutoNotify(bool on) = 0;
    virtual bool autoNotify() const = 0;
    virtual void setNotifyReleaseStages(const QStringList &stages) = 0;
    virtual QStringList notifyReleaseStages() const = 0;
    virtual QString releaseStage() const = 0;
    virtual void notify(const QString &name, const QString &message, const QString &stackTrace,
                        const QString &severity) = 0;
    // From now on an uncaught error is written down and reported by the next
    // run; nothing where the service cannot be reached.
    virtual void captureCrashes() { }
};
