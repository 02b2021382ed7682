/*
 * Holds one SMTP conversation as a state machine driven by socket signals and a timer, without
 * blocking. onReadyRead cuts the input into replies, onReply compares each with the code m_step
 * calls for, and command sends the next line. afterEhlo chooses between encryption, login and the
 * envelope. m_finished lets a single sent or failed out and is never reset, so each message needs
 * a new client.
 */
#include "SmtpClient.h"

#include <QHostInfo>
#include <QSslSocket>

SmtpClient::SmtpClient(const SmtpSettings &settings, QObject *parent)
    : QObject(parent), m_settings(settings), m_socket(new QSslSocket(this))
{
    m_timeout.setSingleShot(true);
    // The timer is restarted with each command, so the limit applies to a step and not to the
    // whole conversation.
    connect(&m_timeout, &QTimer::timeout, this, [this] { fail(QStringLiteral("no answer in time")); });
    connect(m_socket, &QSslSocket::readyRead, this, &SmtpClient::onReadyRead);
    connect(m_socket, &QSslSocket::errorOccurred, this, [this] { fail(m_socket->errorString()); });
    connect(m_socket, &QSslSocket::sslErrors, this, [this](const QList<QSslError> &errors) {
        fail(QStringLiteral("TLS: ") + (errors.isEmpty() ? QString() : errors.first().errorString()));
    });
    // What the server offered before encryption no longer counts, so EHLO is sent again. With
    // implicit TLS this signal comes while m_step is Greeting, and the client has to wait for the
    // server's greeting.
    connect(m_socket, &QSslSocket::encrypted, this, [this] {
        if (m_step == Step::EhloSecure)
            command("EHLO " + QHostInfo::localHostName().toLatin1(), Step::EhloSecure);
    });
}

void SmtpClient::send(const QString &from, const QString &to, const QByteArray &message)
{
    m_from = from;
    m_to = to;
    m_message = message;
    m_step = Step::Greeting;
    m_timeout.start(m_settings.timeoutMs);
    if (m_settings.security == SmtpSettings::Security::Tls)
        m_socket->connectToHostEncrypted(m_settings.host, m_settings.port);
    else
        m_socket->connectToHost(m_settings.host, m_settings.port);
}

void SmtpClient::fail(const QString &reason)
{
    if (m_finished)
        return;
    // Set before abort, so that signals caused by closing the socket cannot report a second
    // failure.
    m_finished = true;
    m_timeout.stop();
    m_socket->abort();
    emit failed(reason);
}

void SmtpClient::command(const QByteArray &line, Step next)
{
    m_step = next;
    m_timeout.start(m_settings.timeoutMs);
    m_socket->write(line + "\r\n");
}

void SmtpClient::onReadyRead()
{
    // A reply can arrive in pieces; an unfinished line stays in m_buffer until the rest is there.
    m_buffer += m_socket->readAll();
    // A reply is one or more lines "250-..." ending with "250 ...".
    for (qsizetype end = m_buffer.indexOf("\r\n"); end >= 0 && !m_finished; end = m_buffer.indexOf("\r\n")) {
        const QByteArray line = m_buffer.left(end);
        m_buffer.remove(0, end + 2);
        // A line needs three digits for its code. The size limit ends a reply whose continuation
        // lines never stop.
        if (line.size() < 3 || m_reply.size() > 64 * 1024) {
            fail(QStringLiteral("malformed reply"));
            return;
        }
        // Drops the code and the character after it: "250-STARTTLS" adds "STARTTLS".
        m_reply += line.mid(4) + '\n';
        if (line.size() > 3 && line.at(3) == '-')
            continue;
        // Text that is no number gives 0, which matches no expected code.
        const int code = line.left(3).toInt();
        const QByteArray text = m_reply;
        m_reply.clear();
        onReply(code, text);
    }
}

void SmtpClient::afterEhlo(const QByteArray &text)
{
    // Reached twice with StartTls: unencrypted it asks for encryption, and after the second EHLO
    // it passes on to login or envelope.
    const bool secure = m_socket->isEncrypted();
    if (!secure && m_settings.security == SmtpSettings::Security::StartTls) {
        // Fails rather than going on in plain text.
        if (!text.toUpper().contains("STARTTLS")) {
            fail(QStringLiteral("the server does not offer STARTTLS"));
            return;
        }
        command("STARTTLS", Step::StartTls);
        return;
    }
    if (!m_settings.user.isEmpty()) {
        // The PLAIN form is an empty identity, a zero byte, the user, a zero byte and the
        // password. The zeros are single characters because a string literal would end at them.
        const QByteArray plain = '\0' + m_settings.user.toUtf8() + '\0' + m_settings.password.toUtf8();
        command("AUTH PLAIN " + plain.toBase64(), Step::Auth);
        return;
    }
    command("MAIL FROM:<" + m_from.toLatin1() + '>', Step::MailFrom);
}

void SmtpClient::onReply(int code, const QByteArray &text)
{
    // A wrong code ends the conversation through fail, so the cases below have nothing to do when
    // this returns false.
    const auto expect = [&](int wanted) {
        if (code == wanted)
            return true;
        fail(QStringLiteral("the server answered %1 %2").arg(code).arg(QString::fromUtf8(text.trimmed().left(200))));
        return false;
    };
    switch (m_step) {
    case Step::Greeting:
        if (expect(220))
            command("EHLO " + QHostInfo::localHostName().toLatin1(), Step::Ehlo);
        break;
    case Step::Ehlo:
    case Step::EhloSecure:
        if (expect(250))
            afterEhlo(text);
        break;
    case Step::StartTls:
        if (expect(220)) {
            // Nothing is sent here: the handler of encrypted sends EHLO once the handshake is
            // done, and it looks for this step.
            m_step = Step::EhloSecure;
            m_socket->startClientEncryption();
        }
        break;
    case Step::Auth:
        if (expect(235))
            command("MAIL FROM:<" + m_from.toLatin1() + '>', Step::MailFrom);
        break;
    case Step::MailFrom:
        if (expect(250))
            command("RCPT TO:<" + m_to.toLatin1() + '>', Step::RcptTo);
        break;
    case Step::RcptTo:
        // 251 means that the server will forward the mail. It is tested first because expect would
        // fail on it.
        if (code == 251 || expect(250))
            command("DATA", Step::Data);
        break;
    case Step::Data:
        if (expect(354)) {
            m_step = Step::Body;
            m_timeout.start(m_settings.timeoutMs);
            // dotStuffed ends with a line break, so the closing dot stands on a line of its own.
            m_socket->write(dotStuffed(m_message) + ".\r\n");
        }
        break;
    case Step::Body:
        if (expect(250)) {
            // With this 250 the server has taken the message, so the answer to QUIT is not
            // awaited. m_finished is set first, or the closing connection could be reported as a
            // failure.
            m_finished = true;
            m_timeout.stop();
            m_step = Step::Quit;
            m_socket->write("QUIT\r\n");
            m_socket->disconnectFromHost();
            emit sent();
        }
        break;
    case Step::Quit:
    case Step::Done:
        break;
    }
}

QByteArray SmtpClient::dotStuffed(const QByteArray &message)
{
    QByteArray out;
    out.reserve(message.size() + message.size() / 64 + 4);
    bool lineStart = true;
    for (const char c : message) {
        // A receiver removes one leading dot and takes a lone dot as the end, so ".a" is sent as
        // "..a". The first byte counts as a line start too.
        if (lineStart && c == '.')
            out += '.';
        out += c;
        lineStart = c == '\n';
    }
    if (!out.endsWith("\r\n"))
        out += "\r\n";
    return out;
}
