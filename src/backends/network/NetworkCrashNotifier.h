#pragma once

#include "platform/CrashNotifier.h"
#include "platform/DeliveryPolicy.h"

#include <QObject>
#include <QSet>

#include <memory>

class DeliveryQueue;
class ErrorReportFormat;
class QNetworkAccessManager;

// The crash-report service over its error-reporting API. Supported
// everywhere; without an API key its reports only reach the log. Once set up
// with a key it sends handled errors, and the reports of earlier runs that
// crashed, each removed once the service has answered. A report that cannot
// be removed (a read-only folder) is noted as sent, in the report folder or
// else in `ledgerFallback`, and never sent again; with neither writable it is
// not sent again by this process.
class NetworkCrashNotifier : public CrashNotifier
{
public:
    // An empty `ledgerFallback` stands for the platform's cache folder.
    NetworkCrashNotifier(const QString &baseUrl, QNetworkAccessManager *network, const QString &reportDirectory,
                         const DeliveryPolicy &policy = {}, const QString &ledgerFallback = QString());
    ~NetworkCrashNotifier() override;

    bool isSupported() const override { return true; }
    void setup(const QString &apiKey) override;
    void setAutoNotify(bool on) override { m_autoNotify = on; }
    bool autoNotify() const override { return m_autoNotify; }
    void setNotifyReleaseStages(const QStringList &stages) override { m_stages = stages; }
    QStringList notifyReleaseStages() const override { return m_stages; }
    QString releaseStage() const override { return QStringLiteral("production"); }
    void notify(const QString &name, const QString &message, const QString &stackTrace,
                const QString &severity) override;
    void captureCrashes() override;

    // Null until set up with a key.
    DeliveryQueue *delivery() const { return m_delivery.get(); }

    static constexpr const char *LEDGER_NAME = "sent-crash-reports.txt";

private:
    void sendEarlierReports();
    QStringList ledgerPaths() const;
    QSet<QString> sentReports() const;
    void rememberSent(const QString &reportPath);

    QString m_baseUrl;
    QNetworkAccessManager *m_network;
    QString m_reportDirectory;
    QString m_ledgerFallback;
    DeliveryPolicy m_policy;
    std::unique_ptr<ErrorReportFormat> m_format;
    std::unique_ptr<DeliveryQueue> m_delivery;
    QObject m_logListener;
    bool m_autoNotify = false;
    bool m_capturing = false;
    QStringList m_stages;
};
