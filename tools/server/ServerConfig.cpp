#include "ServerConfig.h"

#include "utils/Settings.h"

#include <QDir>
#include <QStandardPaths>
#include <QUrl>

namespace {
QString setting(const char *name, const QString &fallback)
{
    return Settings::value(name, fallback.toUtf8().constData());
}

bool whole(const char *name, int fallback, int lowest, int *out, QString *error)
{
    bool ok = false;
    const int value = setting(name, QString::number(fallback)).toInt(&ok);
    if (!ok || value < lowest) {
        *error = QStringLiteral("VERDANTA_%1 must be a whole number of at least %2")
                         .arg(QLatin1String(name))
                         .arg(lowest);
        return false;
    }
    *out = value;
    return true;
}
} // namespace

QString ServerConfig::checkFilesUrl(const QString &url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || (parsed.scheme() != QLatin1String("http") && parsed.scheme() != QLatin1String("https")) ||
        parsed.host().isEmpty() || parsed.hasQuery() || parsed.hasFragment() || url.endsWith(QLatin1Char('/')))
        return QStringLiteral("the files address must be an http or https URL without query, fragment or "
                              "trailing slash: ") +
               url;
    return {};
}

ServerConfig ServerConfig::fromSettings(QString *error)
{
    ServerConfig config;
    const QString defaultRoot = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                                        .filePath(QStringLiteral("verdanta-server"));
    const QDir root(setting("SERVER_DIR", defaultRoot));
    const QString address = setting("SERVER_ADDRESS", QStringLiteral("127.0.0.1"));
    if (!config.address.setAddress(address)) {
        *error = QStringLiteral("VERDANTA_SERVER_ADDRESS is not an IP address: ") + address;
        return config;
    }
    int port = 0;
    int connections = 0;
    int timeout = 0;
    // Port 0 takes any free port; the server prints the one it got.
    if (!whole("SERVER_PORT", 8080, 0, &port, error) || port > 65535 ||
        !whole("MAX_CONNECTIONS", config.limits.maxConnections, 1, &connections, error) ||
        !whole("REQUEST_TIMEOUT_MS", config.limits.requestTimeoutMs, 1, &timeout, error)) {
        if (error->isEmpty())
            *error = QStringLiteral("VERDANTA_SERVER_PORT must be at most 65535");
        return config;
    }
    int perClient = 0;
    int budgetMb = 0;
    if (!whole("MAX_CONNECTIONS_PER_CLIENT", config.limits.maxConnectionsPerClient, 1, &perClient, error) ||
        !whole("BODY_BUDGET_MB", int(config.limits.maxBufferedBodyBytes / (1024 * 1024)), 1, &budgetMb, error))
        return config;
    if (!whole("OUTBOX_POLL_MS", config.outboxPollMs, 100, &config.outboxPollMs, error))
        return config;
    config.limits.maxConnectionsPerClient = perClient;
    config.limits.maxBufferedBodyBytes = qint64(budgetMb) * 1024 * 1024;
    config.port = quint16(port);
    config.limits.maxConnections = connections;
    config.limits.requestTimeoutMs = timeout;
    config.releasesDir = setting("RELEASES_DIR", root.filePath(QStringLiteral("releases")));
    config.storeFile = setting("SUBMISSIONS_DB", root.filePath(QStringLiteral("submissions.sqlite")));
    config.outboxDir = setting("OUTBOX_DIR", root.filePath(QStringLiteral("outbox")));
    config.filesUrl = setting("FILES_URL", QString());
    config.mailFrom = setting("MAIL_FROM", QStringLiteral("Verdanta <lists@verdanta.example>"));
    config.shareLink = Settings::websiteUrl();
    config.shareAppId = Settings::facebookAppId();
    config.smtp.host = setting("SMTP_HOST", QString());
    int smtpPort = 0;
    if (!whole("SMTP_PORT", 587, 1, &smtpPort, error) || smtpPort > 65535) {
        if (error->isEmpty())
            *error = QStringLiteral("VERDANTA_SMTP_PORT must be at most 65535");
        return config;
    }
    config.smtp.port = quint16(smtpPort);
    const QString security = setting("SMTP_SECURITY", QStringLiteral("starttls"));
    if (security == QLatin1String("tls"))
        config.smtp.security = SmtpSettings::Security::Tls;
    else if (security == QLatin1String("none"))
        config.smtp.security = SmtpSettings::Security::None;
    else if (security != QLatin1String("starttls"))
        *error = QStringLiteral("VERDANTA_SMTP_SECURITY must be starttls, tls or none");
    config.smtp.user = setting("SMTP_USER", QString());
    config.smtp.password = setting("SMTP_PASSWORD", QString());
    if (error->isEmpty() && !config.filesUrl.isEmpty())
        *error = checkFilesUrl(config.filesUrl);
    if (error->isEmpty())
        *error = config.smtp.check();
    return config;
}
