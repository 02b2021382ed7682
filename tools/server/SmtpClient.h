#pragma once

#include "SmtpSettings.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

class QSslSocket;

// Sends one message to an SMTP server: EHLO, STARTTLS or implicit TLS (the
// peer's certificate checked as Qt checks it), AUTH PLAIN when a user is set,
// then the envelope and the dot-stuffed message. Ends with sent or failed.
class SmtpClient : public QObject
{
    Q_OBJECT
public:
    explicit SmtpClient(const SmtpSettings &settings, QObject *parent = nullptr);

    void send(const QString &from, const QString &to, const QByteArray &message);

signals:
    void sent();
    void failed(const QString &reason);

private:
    enum class Step { Greeting, Ehlo, StartTls, EhloSecure, Auth, MailFrom, RcptTo, Data, Body, Quit, Done };

    void onReadyRead();
    void onReply(int code, const QByteArray &text);
    void command(const QByteArray &line, Step next);
    void afterEhlo(const QByteArray &text);
    void fail(const QString &reason);
    static QByteArray dotStuffed(const QByteArray &message);

    SmtpSettings m_settings;
    QSslSocket *m_socket = nullptr;
    QTimer m_timeout;
    Step m_step = Step::Greeting;
    QByteArray m_buffer;
    QByteArray m_reply;
    QString m_from;
    QString m_to;
    QByteArray m_message;
    bool m_finished = false;
};
