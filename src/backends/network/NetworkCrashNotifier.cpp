#include "NetworkCrashNotifier.h"

#include "platform/CrashCapture.h"
#include "platform/CrashReportReader.h"
#include "platform/DeliveryQueue.h"
#include "platform/ErrorReportFormat.h"
#include "debug/Debugger.h"

#include <QFile>
#include <QFileInfo>

NetworkCrashNotifier::NetworkCrashNotifier(const QString &baseUrl, QNetworkAccessManager *network,
                                           const QString &reportDirectory, const DeliveryPolicy &policy)
    : m_baseUrl(baseUrl), m_network(network), m_reportDirectory(reportDirectory), m_policy(policy)
{
}

NetworkCrashNotifier::~NetworkCrashNotifier()
{
    if (m_capturing)
        CrashCapture::uninstall();
}

void NetworkCrashNotifier::setup(const QString &apiKey)
{
    if (apiKey.isEmpty() || m_baseUrl.isEmpty() || m_delivery)
        return;
    m_format = std::make_unique<ErrorReportFormat>(ServiceAccount{apiKey, QString(), m_baseUrl});
    m_delivery = std::make_unique<DeliveryQueue>(QStringLiteral("[Bugsnag]"), QStringLiteral("bugsnag"),
                                                 m_format.get(), m_network, m_policy);
    sendEarlierReports();
}

void NetworkCrashNotifier::sendEarlierReports()
{
    for (const QString &path : CrashCapture::reportsIn(m_reportDirectory)) {
        QFile file(path);
        if (file.size() == 0) {
            // That run ended without a crash.
            file.remove();
            continue;
        }
        const std::optional<ErrorReportFormat::Error> error = CrashReportReader::read(path);
        if (!error) {
            Debugger::warn("[Bugsnag] Skipped a crash report that was cut short or damaged:",
                           QFileInfo(path).fileName());
            file.remove();
            continue;
        }
        Debugger::info("[Bugsnag] Sending the crash report of an earlier run:", error->errorClass);
        m_delivery->enqueue(ErrorReportFormat::event(*error), path);
    }
}

void NetworkCrashNotifier::notify(const QString &name, const QString &message, const QString &stackTrace,
                                  const QString &severity)
{
    if (m_delivery) {
        ErrorReportFormat::Error error;
        error.errorClass = name;
        error.message = message;
        error.stacktrace = ErrorReportFormat::framesOf(stackTrace);
        error.severity = severity;
        error.breadcrumbs = Debugger::recent();
        m_delivery->enqueue(ErrorReportFormat::event(error));
    }
    Debugger::error("[Bugsnag] " + severity + ":", name, message, stackTrace);
}

void NetworkCrashNotifier::captureCrashes()
{
    if (!m_delivery || m_capturing)
        return;
    if (!CrashCapture::install(m_reportDirectory)) {
        Debugger::warn("[Bugsnag] Crash capture is off: its report file could not be opened.");
        return;
    }
    m_capturing = true;
    for (const QString &line : Debugger::recent())
        CrashCapture::recordLine(line);
    QObject::connect(Debugger::notifier(), &Debugger::lineAdded, &m_logListener,
                     [] { CrashCapture::recordLine(Debugger::recent(1).value(0)); }, Qt::DirectConnection);
}
