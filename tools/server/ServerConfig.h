#pragma once

#include "HttpLimits.h"
#include "SmtpSettings.h"

#include <QHostAddress>
#include <QString>

// Everything one server process is told: where to listen, where the releases,
// the submission store and the outbox are, the public address of the release
// files, the limits, and what the "share" answer links to.
struct ServerConfig
{
    QHostAddress address = QHostAddress::LocalHost;
    quint16 port = 8080;
    QString releasesDir;
    // An SQLite file, or a postgresql:// URL shared by several instances.
    QString storeFile;
    QString outboxDir;
    // Base address the release files are served from, without a trailing
    // slash; empty: this server's own "/files".
    QString filesUrl;
    QString mailFrom;
    QString shareLink;
    QString shareAppId;
    HttpLimits limits;
    // Threads that decode and check forms at once; more forms wait their turn.
    int checkerThreads = 2;
    // How often an instance on a shared store looks for mail to send that
    // another instance stored.
    int outboxPollMs = 2000;
    SmtpSettings smtp;

    // From the VERDANTA_<NAME> environment variables, falling back to defaults
    // below VERDANTA_SERVER_DIR (or the platform's data folder).
    static ServerConfig fromSettings(QString *error);
    // Empty when `url` can be handed to the app: http or https, a host, no query.
    static QString checkFilesUrl(const QString &url);
};
