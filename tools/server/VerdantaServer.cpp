/*
 * Puts one content server together from its configuration and answers questions about its
 * addresses and load. start() checks the settings, opens the store, picks an outbox to match it,
 * then builds the sender, the routes and the listener, and stops at the first failure. A request
 * goes from the listener to the service, whose form route shares the store, the outbox and the
 * checker threads and can wake the sender.
 */
#include "VerdantaServer.h"

#include "ContentService.h"
#include "HttpServer.h"
#include "Outbox.h"
#include "OutboxSender.h"
#include "OutboxTable.h"
#include "OutboxTableSender.h"
#include "SubmissionStore.h"
#include "debug/Debugger.h"

#include <QDir>

#include <algorithm>

VerdantaServer::VerdantaServer(const ServerConfig &config, QObject *parent)
    : QObject(parent), m_config(config), m_store(std::make_unique<SubmissionStore>(config.storeFile))
{
    // A setting of 0 or -3 gives one thread; 4 stays 4.
    m_checkers.setMaxThreadCount(std::max(1, config.checkerThreads));
}

// The wait has no time limit and must sit in the body: m_service, m_outbox and m_store are
// destroyed after it but before m_checkers, which is declared ahead of them.
VerdantaServer::~VerdantaServer()
{
    // A check still running would answer into what is about to go.
    m_checkers.waitForDone();
}

// `error` must not be null, as the SMTP check writes to it even when it passes.
bool VerdantaServer::start(QString *error)
{
    if (!m_config.filesUrl.isEmpty()) {
        *error = ServerConfig::checkFilesUrl(m_config.filesUrl);
        if (!error->isEmpty())
            return false;
    }
    *error = m_config.smtp.check();
    if (!error->isEmpty())
        return false;
    if (!QDir().mkpath(m_config.releasesDir)) {
        *error = QStringLiteral("cannot create the releases folder ") + m_config.releasesDir;
        return false;
    }
    const StoreAddress &store = m_store->address();
    // The new text is built before it is assigned, so the reason from open() ends up inside the
    // longer message.
    if (!m_store->open(error)) {
        *error = QStringLiteral("cannot open the submission store %1: %2").arg(store.describe(), *error);
        return false;
    }
    // The table works on the store's own connection, so a message and its submission can commit or
    // roll back together.
    if (store.shared())
        m_outbox = std::make_unique<OutboxTable>(m_store->connectionName());
    else
        m_outbox = std::make_unique<Outbox>(m_config.outboxDir);
    if (m_config.smtp.enabled() && store.shared()) {
        m_tableSender = new OutboxTableSender(store, m_config.mailFrom, m_config.smtp, m_config.outboxPollMs, this);
        if (!m_tableSender->open(error)) {
            *error = QStringLiteral("cannot open the outbox table of %1: %2").arg(store.describe(), *error);
            return false;
        }
    } else if (m_config.smtp.enabled()) {
        m_sender = new OutboxSender(m_config.outboxDir, m_config.mailFrom, m_config.smtp, this);
    }
    const ReleaseLibrary library(m_config.releasesDir);
    // The files address is passed as a function because it may contain the port, which port()
    // gives as 0 until m_http exists.
    m_service = std::make_unique<ContentService>(InfoRoute(library, [this] { return filesUrl(); }), FileRoute(library),
                                                 FormRoute(*m_store, *m_outbox, m_config.mailFrom,
                                                           {m_config.shareLink, m_config.shareAppId}, &m_checkers, this,
                                                           [this] {
                                                               // At most one sender is set; with SMTP off there is
                                                               // neither, and this does nothing.
                                                               if (m_sender)
                                                                   m_sender->sendPending();
                                                               if (m_tableSender)
                                                                   m_tableSender->sendPending();
                                                           }));
    m_http = new HttpServer(
            m_config.limits,
            [service = m_service.get()](const HttpRequest &request, HttpConnection::Reply reply) {
                service->handle(request, reply);
            },
            this);
    connect(m_http, &HttpServer::requestRefused, this, &VerdantaServer::requestRefused);
    // Listening is the last step that can fail, so no request arrives before the store and the
    // routes are ready.
    if (!m_http->listen(m_config.address, m_config.port)) {
        *error = QStringLiteral("cannot listen on %1:%2: %3")
                         .arg(m_config.address.toString())
                         .arg(m_config.port)
                         .arg(m_http->errorString());
        return false;
    }
    Debugger::info(lcServer(), QStringLiteral("[Server] Listening on %1, serving %2, files from %3, submissions in %4")
                                       .arg(baseUrl(), m_config.releasesDir, filesUrl(), store.describe()));
    if (m_tableSender) {
        Debugger::info(lcMail(), QStringLiteral("[Mail] Sending the outbox table through %1:%2")
                                         .arg(m_config.smtp.host)
                                         .arg(m_config.smtp.port));
        m_tableSender->sendPending();
    } else if (m_sender) {
        Debugger::info(lcMail(), QStringLiteral("[Mail] Sending the outbox through %1:%2")
                                         .arg(m_config.smtp.host)
                                         .arg(m_config.smtp.port));
        m_sender->sendPending();
    } else {
        Debugger::info(lcMail(),
                       QStringLiteral("[Mail] No SMTP server set; e-mails wait in %1")
                               .arg(store.shared() ? QStringLiteral("the outbox table") : m_config.outboxDir));
    }
    return true;
}

quint16 VerdantaServer::port() const
{
    return m_http ? m_http->serverPort() : 0;
}

QString VerdantaServer::baseUrl() const
{
    QString host = m_config.address.toString();
    // Brackets keep the address's own colons apart from the one before the port: ::1 becomes
    // [::1].
    if (m_config.address.protocol() == QAbstractSocket::IPv6Protocol)
        host = QLatin1Char('[') + host + QLatin1Char(']');
    return QStringLiteral("http://%1:%2").arg(host).arg(port());
}

QString VerdantaServer::filesUrl() const
{
    // A configured value is returned as it stands; the fallback holds the real port only once the
    // server listens.
    return m_config.filesUrl.isEmpty() ? baseUrl() + QStringLiteral("/files") : m_config.filesUrl;
}

qint64 VerdantaServer::bufferedBodyBytes() const
{
    return m_http ? m_http->bodyBudget().used() : 0;
}

int VerdantaServer::openConnections() const
{
    return m_http ? m_http->openConnections() : 0;
}
