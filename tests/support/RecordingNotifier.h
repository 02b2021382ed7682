#pragma once

#include "platform/CrashNotifier.h"

#include <QStringList>

// A crash notifier that keeps the handled errors it is given, for tests that
// check what reaches the crash-report service.
class RecordingNotifier : public CrashNotifier
{
public:
    // Installs a fresh one as the app's notifier and returns it.
    static RecordingNotifier *install();

    bool isSupported() const override { return true; }
    void setup(const QString &) override { }
    void setAutoNotify(bool on) override { m_autoNotify = on; }
    bool autoNotify() const override { return m_autoNotify; }
    void setNotifyReleaseStages(const QStringList &stages) override { m_stages = stages; }
    QStringList notifyReleaseStages() const override { return m_stages; }
    QString releaseStage() const override { return QStringLiteral("production"); }
    void notify(const QString &name, const QString &message, const QString &stackTrace,
                const QString &severity) override;

    // "name: message" per report, in order.
    QStringList reports;

private:
    bool m_autoNotify = false;
    QStringList m_stages;
};
