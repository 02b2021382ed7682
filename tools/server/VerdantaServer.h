#pragma once

#include "ServerConfig.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <memory>

class ContentService;
class HttpServer;
class MailQueue;
class OutboxSender;
class OutboxTableSender;
class SubmissionStore;

// One content server: its releases, its submission store and outbox, and the
// HTTP side that serves them, put together from a configuration.
class VerdantaServer : public QObject
{
    Q_OBJECT
public:
    explicit VerdantaServer(const ServerConfig &config, QObject *parent = nullptr);
    ~VerdantaServer() override;

    bool start(QString *error);
    quint16 port() const;
    // Where the app downloads release files from.
    QString filesUrl() const;
    QString baseUrl() const;
    const ServerConfig &config() const { return m_config; }
    int openConnections() const;
    // Body bytes the connections hold in memory now.
    qint64 bufferedBodyBytes() const;
    const SubmissionStore &store() const { return *m_store; }
    // Empty unless an SMTP server is configured: the folder's sender for an
    // SQLite store, the table's for a PostgreSQL one.
    OutboxSender *outboxSender() const { return m_sender; }
    OutboxTableSender *outboxTableSender() const { return m_tableSender; }

signals:
    void requestRefused(int status, const QString &reason);

private:
    ServerConfig m_config;
    // Decodes and checks forms off the event loop.
    QThreadPool m_checkers;
    std::unique_ptr<SubmissionStore> m_store;
    std::unique_ptr<MailQueue> m_outbox;
    std::unique_ptr<ContentService> m_service;
    HttpServer *m_http = nullptr;
    OutboxSender *m_sender = nullptr;
    OutboxTableSender *m_tableSender = nullptr;
};
