#pragma once

#include <QString>

// Where the outbox is sent, when anywhere. Without a host the messages stay
// in the outbox. The password comes from the environment only and is never
// logged or written anywhere.
struct SmtpSettings
{
    enum class Security { StartTls, Tls, None };

    QString host;
    quint16 port = 587;
    Security security = Security::StartTls;
    QString user;
    QString password;
    int retryMs = 60000;
    int timeoutMs = 30000;

    bool enabled() const { return !host.isEmpty(); }
    // Empty when the settings are safe to use: a plain connection only to this
    // machine, and credentials never over one.
    QString check() const;
    static bool isLoopback(const QString &host);
};
