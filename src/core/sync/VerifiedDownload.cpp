/*
 * Streams a reply into a temporary file while hashing it, and puts the file at its destination
 * only when the transfer ended without error and the digest matches. Call prepare() first, since
 * it opens the file, and then start(). Size, pace, redirect and disk space limits can end the
 * transfer early; these failures go through fail(), and m_done makes sure that only one of
 * succeeded() and failed() is emitted.
 */
#include "VerifiedDownload.h"

#include <QFileInfo>
#include <QNetworkReply>
#include <QStorageInfo>

VerifiedDownload::VerifiedDownload(const QString &destination, const QByteArray &expectedMd5Hex,
                                   const TransferGuard::Limits &limits, QObject *parent)
    : QObject(parent), m_destination(destination), m_expected(expectedMd5Hex), m_limits(limits), m_file(destination),
      m_hash(QCryptographicHash::Md5)
{
    // Never write in place: the old file must survive a failed download.
    m_file.setDirectWriteFallback(false);
}

// An empty expected digest matches nothing, so a download without a digest fails.
bool VerifiedDownload::digestMatches(const QByteArray &actualHex, const QByteArray &expectedHex)
{
    // Exact: a digest that matches only in another letter case is not the one the server gave.
    return !expectedHex.isEmpty() && actualHex == expectedHex;
}

bool VerifiedDownload::prepare()
{
    if (!m_file.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("Could not write %1: %2").arg(m_destination, m_file.errorString());
        return false;
    }
    return true;
}

void VerifiedDownload::start(QNetworkReply *reply)
{
    m_reply = reply;
    // Limits what the reply holds in memory; more is taken from the network as onReadyRead()
    // empties the buffer.
    reply->setReadBufferSize(READ_BUFFER_BYTES);
    connect(reply, &QNetworkReply::metaDataChanged, this, &VerifiedDownload::onMetaData);
    connect(reply, &QNetworkReply::readyRead, this, &VerifiedDownload::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &VerifiedDownload::onFinished);
    auto *guard = new TransferGuard(reply, m_limits);
    connect(guard, &TransferGuard::limitReached, this,
            [this](TransferGuard::Limit, const QString &message) { fail(message); });
}

// True when `moreBytes` would cut into the reserve. With 0 it tells whether the reserve is already
// touched. If the volume cannot be queried, the answer is false and the transfer goes on.
bool VerifiedDownload::diskIsFull(qint64 moreBytes) const
{
    const QStorageInfo disk(QFileInfo(m_destination).absolutePath());
    return disk.isValid() && moreBytes > disk.bytesAvailable() - FREE_SPACE_RESERVE_BYTES;
}

void VerifiedDownload::onMetaData()
{
    if (m_done || !m_reply)
        return;
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // Without an announced length the space is checked only while writing, in onReadyRead().
    if (!length.isValid())
        return;
    if (diskIsFull(length.toLongLong()))
        fail(QStringLiteral("Not enough free space for %1 (%2 bytes).").arg(m_destination).arg(length.toLongLong()));
}

void VerifiedDownload::onReadyRead()
{
    if (m_done || !m_reply)
        return;
    char buffer[64 * 1024];
    while (true) {
        const qint64 read = m_reply->read(buffer, sizeof buffer);
        if (read <= 0)
            break;
        m_hash.addData(QByteArrayView(buffer, read));
        if (m_file.write(buffer, read) != read) {
            fail(QStringLiteral("Could not write %1: %2").arg(m_destination, m_file.errorString()));
            return;
        }
        m_written += read;
        // A body without a length is only known by what it has written so far.
        if (m_limits.maxBytes > 0 && m_written > m_limits.maxBytes) {
            fail(TransferGuard::sizeMessage(m_limits.maxBytes));
            return;
        }
        // Asking for the free space at intervals of written bytes avoids a volume query for each
        // chunk.
        if (m_written >= m_nextSpaceCheck) {
            m_nextSpaceCheck = m_written + FREE_SPACE_CHECK_BYTES;
            if (diskIsFull(0)) {
                fail(QStringLiteral("Not enough free space left for %1.").arg(m_destination));
                return;
            }
        }
    }
}

void VerifiedDownload::onFinished()
{
    if (m_done || !m_reply)
        return;
    if (m_reply->error() != QNetworkReply::NoError) {
        // The message stays empty and the network error code tells the receiver what happened.
        fail(QString(), m_reply->error());
        return;
    }
    // Bytes may still be waiting in the reply; without this last read the digest would cover only
    // part of the body. The read can itself fail, hence the second look at m_done.
    onReadyRead();
    if (m_done)
        return;
    if (!digestMatches(m_hash.result().toHex(), m_expected)) {
        fail(QStringLiteral("The file hashes don't match."));
        return;
    }
    // The commit is what replaces the old file, so it comes after the digest check.
    if (!m_file.commit()) {
        fail(QStringLiteral("Could not store %1: %2").arg(m_destination, m_file.errorString()));
        return;
    }
    m_done = true;
    m_reply->deleteLater();
    emit succeeded(m_destination);
}

void VerifiedDownload::fail(const QString &message, int networkError)
{
    if (m_done)
        return;
    // Set before the abort, and the reply is disconnected first, because abort() emits finished()
    // and would otherwise lead back into onFinished().
    m_done = true;
    m_file.cancelWriting();
    m_file.commit(); // with writing cancelled this only drops the temporary file
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    emit failed(message, networkError);
}
