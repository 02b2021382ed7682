/*
 * Works through the outbox folder by listing the waiting files into a queue and handing them to an
 * SMTP client one by one. Each result comes back as a signal, which either moves on to the next
 * file or ends the run and starts the retry timer. A set m_client marks a send in progress, so
 * calls made meanwhile only ask for another listing.
 */
#include "OutboxSender.h"

#include "SmtpClient.h"
#include "debug/Debugger.h"
#include "utils/EmailAddress.h"

#include <QDir>
#include <QFile>

OutboxSender::OutboxSender(const QString &outboxDir, const QString &from, const SmtpSettings &settings, QObject *parent)
    : QObject(parent), m_dir(outboxDir), m_from(addressOf(from)), m_settings(settings)
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &OutboxSender::sendPending);
}

// The last brackets count, so a "<" within the name does no harm. If they are missing or in the
// wrong order, the whole text is returned trimmed.
QString OutboxSender::addressOf(const QString &mailbox)
{
    const qsizetype open = mailbox.lastIndexOf(QLatin1Char('<'));
    const qsizetype close = mailbox.lastIndexOf(QLatin1Char('>'));
    return open >= 0 && close > open ? mailbox.mid(open + 1, close - open - 1).trimmed() : mailbox.trimmed();
}

QString OutboxSender::recipientOf(const QByteArray &message)
{
    const qsizetype headEnd = message.indexOf("\r\n\r\n");
    // Only the head is searched, so a "To: " line in the body is never used. Without a blank line
    // there is no head, and the result is empty.
    const QList<QByteArray> lines = message.left(headEnd < 0 ? 0 : headEnd).split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines.at(i).startsWith("To: "))
            continue;
        // A long name folds the field onto the lines that begin with a blank.
        QByteArray field = lines.at(i).mid(4).trimmed();
        while (i + 1 < lines.size() && (lines.at(i + 1).startsWith(' ') || lines.at(i + 1).startsWith('\t')))
            field += ' ' + lines.at(++i).trimmed();
        const QString address = addressOf(QString::fromUtf8(field));
        // The address goes into an SMTP command: only one that passes the rule.
        return EmailAddress::isValid(address) ? address : QString();
    }
    return {};
}

void OutboxSender::sendPending()
{
    if (!m_settings.enabled())
        return;
    if (m_client) {
        m_again = true; // a message written during this run is taken when it ends
        return;
    }
    m_retry.stop();
    // The listing does not descend into folders, so messages already in "sent" are not picked up.
    m_queue = QDir(m_dir).entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name);
    sendNext();
}

void OutboxSender::sendNext()
{
    if (m_queue.isEmpty() && m_again) {
        m_again = false;
        m_queue = QDir(m_dir).entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name);
    }
    if (m_queue.isEmpty())
        return;
    const QString name = m_queue.takeFirst();
    QFile file(QDir(m_dir).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        // An unreadable file is passed over and stays in the folder for a later listing.
        sendNext();
        return;
    }
    const QByteArray message = file.readAll();
    const QString recipient = recipientOf(message);
    if (recipient.isEmpty()) {
        Debugger::error(lcMail(), QStringLiteral("[Mail] %1 has no valid recipient; left in the outbox").arg(name));
        emit messageFailed(name, QStringLiteral("no valid recipient"));
        sendNext();
        return;
    }
    m_client = new SmtpClient(m_settings, this);
    const auto finish = [this] {
        // The client is still emitting its signal at this point, so it must not be deleted at
        // once.
        m_client->deleteLater();
        m_client = nullptr;
    };
    connect(m_client, &SmtpClient::sent, this, [this, name, finish] {
        finish();
        const QDir dir(m_dir);
        dir.mkpath(QStringLiteral("sent"));
        // The rename fails if "sent" already holds that name. The file is then deleted, since
        // leaving it would send the message again.
        if (!QFile::rename(dir.filePath(name), dir.filePath(QStringLiteral("sent/") + name)))
            QFile::remove(dir.filePath(name));
        Debugger::info(lcMail(), QStringLiteral("[Mail] Sent %1").arg(name));
        emit messageSent(name);
        sendNext();
    });
    connect(m_client, &SmtpClient::failed, this, [this, name, finish](const QString &reason) {
        finish();
        Debugger::warn(lcMail(), QStringLiteral("[Mail] %1 not sent, trying again later: %2").arg(name, reason));
        emit messageFailed(name, reason);
        // The rest of the queue is dropped without loss: the files are still in the folder, and
        // the retry lists them anew.
        m_queue.clear();
        m_again = false;
        m_retry.start(m_settings.retryMs);
    });
    m_client->send(m_from, recipient, message);
}
