/*
 * Sends error events and the crash reports of earlier runs through one DeliveryQueue, and arms
 * crash capture for this run. setup() must come first: without the queue it makes, notify() only
 * logs and captureCrashes() does nothing. A delivered report whose file cannot be removed is noted
 * by file name in a ledger, or failing that in memory, and sendEarlierReports() consults both so
 * as not to send it twice.
 */
#include "NetworkCrashNotifier.h"

#include "debug/Debugger.h"
#include "platform/CrashCapture.h"
#include "platform/CrashReportReader.h"
#include "platform/DeliveryQueue.h"
#include "platform/ErrorReportFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
// Reports this process has had answered but could not note anywhere.
QSet<QString> &unnotedSentReports()
{
    // Shared by all notifiers of the process and gone when it ends, so it prevents a second
    // sending only within this run.
    static QSet<QString> ids;
    return ids;
}
} // namespace

NetworkCrashNotifier::NetworkCrashNotifier(const QString &baseUrl, QNetworkAccessManager *network,
                                           const QString &reportDirectory, const DeliveryPolicy &policy,
                                           const QString &ledgerFallback)
    : m_baseUrl(baseUrl), m_network(network), m_reportDirectory(reportDirectory),
      m_ledgerFallback(ledgerFallback.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                                                : ledgerFallback),
      m_policy(policy)
{ }

NetworkCrashNotifier::~NetworkCrashNotifier()
{
    // Only the notifier that installed the capture takes it down.
    if (m_capturing)
        CrashCapture::uninstall();
}

void NetworkCrashNotifier::setup(const QString &apiKey)
{
    // An existing queue makes a second call do nothing, so earlier reports are not enqueued twice.
    if (apiKey.isEmpty() || m_baseUrl.isEmpty() || m_delivery)
        return;
    m_format = std::make_unique<ErrorReportFormat>(ServiceAccount {apiKey, QString(), m_baseUrl});
    m_delivery = std::make_unique<DeliveryQueue>(QStringLiteral("[Bugsnag]"), QStringLiteral("bugsnag"), m_format.get(),
                                                 m_network, m_policy);
    QObject::connect(m_delivery.get(), &DeliveryQueue::ownFileFinished, &m_logListener, [this](const QString &path) {
        // A file still there once the queue is done with it could not be removed, and the next
        // start would find it and send it again.
        if (QFile::exists(path))
            rememberSent(path);
    });
    // Comes last, since it needs the queue and the handler above must be listening before a report
    // can finish. It also runs before captureCrashes() can open this run's own report, which while
    // still empty would look like a leftover.
    sendEarlierReports();
}

QStringList NetworkCrashNotifier::ledgerPaths() const
{
    QStringList paths {m_reportDirectory + QLatin1Char('/') + QLatin1String(LEDGER_NAME)};
    if (!m_ledgerFallback.isEmpty())
        paths.append(m_ledgerFallback + QLatin1Char('/') + QLatin1String(LEDGER_NAME));
    return paths;
}

QSet<QString> NetworkCrashNotifier::sentReports() const
{
    // A note may have landed in either ledger or only in memory, depending on what could be
    // written then, so all of them are joined.
    QSet<QString> ids = unnotedSentReports();
    for (const QString &path : ledgerPaths()) {
        QFile ledger(path);
        if (!ledger.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        for (const QByteArray &line : ledger.readAll().split('\n')) {
            if (!line.trimmed().isEmpty())
                ids.insert(QString::fromUtf8(line.trimmed()));
        }
    }
    return ids;
}

void NetworkCrashNotifier::rememberSent(const QString &reportPath)
{
    const QString id = QFileInfo(reportPath).fileName();
    for (const QString &path : ledgerPaths()) {
        // Only reports still lying about need a line.
        QStringList kept;
        QFile old(path);
        if (old.open(QIODevice::ReadOnly | QIODevice::Text)) {
            for (const QByteArray &line : old.readAll().split('\n')) {
                const QString earlier = QString::fromUtf8(line.trimmed());
                // Drops names whose report is gone, which keeps the ledger from growing, and the
                // name being added, which would otherwise stand twice. With "a" and "b" noted and
                // only b's file left, adding "c" writes "b" and "c".
                if (!earlier.isEmpty() && earlier != id &&
                    QFile::exists(m_reportDirectory + QLatin1Char('/') + earlier))
                    kept.append(earlier);
            }
            old.close();
        }
        kept.append(id);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile ledger(path);
        // The new text replaces the ledger only at commit(), so a failed write leaves the old
        // notes whole and the loop tries the next place. The first success ends it.
        if (ledger.open(QIODevice::WriteOnly | QIODevice::Text) &&
            ledger.write((kept.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) >= 0 && ledger.commit()) {
            Debugger::info(lcBugsnag(), "[Bugsnag] A sent crash report could not be removed; noted as sent:", id);
            return;
        }
    }
    unnotedSentReports().insert(id);
    Debugger::warn(lcBugsnag(),
                   "[Bugsnag] A sent crash report could not be removed nor noted as sent; this run will not send it "
                   "again:",
                   id);
}

void NetworkCrashNotifier::sendEarlierReports()
{
    const QSet<QString> sent = sentReports();
    for (const QString &path : CrashCapture::reportsIn(m_reportDirectory)) {
        QFile file(path);
        // Checked before the content is looked at. If the removal fails again, the ledger line
        // stays and the report is skipped at the next start too.
        if (sent.contains(QFileInfo(path).fileName())) {
            // Answered by the service before; it goes if the folder lets it.
            file.remove();
            continue;
        }
        if (file.size() == 0) {
            // That run ended without a crash.
            file.remove();
            continue;
        }
        const std::optional<ErrorReportFormat::Error> error = CrashReportReader::read(path);
        if (!error) {
            Debugger::warn(lcBugsnag(), "[Bugsnag] Skipped a crash report that was cut short or damaged:",
                           QFileInfo(path).fileName());
            file.remove();
            continue;
        }
        Debugger::info(lcBugsnag(), "[Bugsnag] Sending the crash report of an earlier run:", error->errorClass);
        // The path goes along with the event so that the handler in setup() can later tell which
        // report is finished.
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
        // Taken before the error is logged below, so the event does not list itself among its own
        // breadcrumbs.
        error.breadcrumbs = Debugger::recent();
        m_delivery->enqueue(ErrorReportFormat::event(error));
    }
    // The innermost frame only: a whole stack would swamp the log and the
    // breadcrumbs of later reports.
    Debugger::error(lcBugsnag(), "[Bugsnag] " + severity + ":", name, message,
                    stackTrace.section(QLatin1Char('\n'), 0, 0));
}

void NetworkCrashNotifier::captureCrashes()
{
    // A second pass would connect the log listener again and record each line twice.
    if (!m_delivery || m_capturing)
        return;
    if (!CrashCapture::install(m_reportDirectory)) {
        Debugger::warn(lcBugsnag(), "[Bugsnag] Crash capture is off: its report file could not be opened.");
        return;
    }
    m_capturing = true;
    // Lines logged before the capture was installed are handed over now, so that an early crash
    // still has its history.
    for (const QString &line : Debugger::recent())
        CrashCapture::recordLine(line);
    // The direct connection records a line before the logging call returns, on the thread that
    // logged it. A queued one would lose the last lines before a crash, the ones that matter most.
    QObject::connect(
            Debugger::notifier(), &Debugger::lineAdded, &m_logListener,
            [] { CrashCapture::recordLine(Debugger::recent(1).value(0)); }, Qt::DirectConnection);
}
