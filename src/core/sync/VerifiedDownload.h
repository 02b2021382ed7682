#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QObject>
#include <QPointer>
#include <QSaveFile>
#include <QString>

#include "sync/TransferGuard.h"

class QNetworkReply;

// One download streamed into a temporary file beside its destination while its
// MD5 digest is computed; the destination is replaced only when the digest
// matches, so a failed download leaves it as it was. Memory stays bounded by
// the reply's read buffer whatever the file's size; the guard's limits and the
// free space on the disk bound the rest.
class VerifiedDownload : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 READ_BUFFER_BYTES = 512 * 1024;
    // Kept free on the disk beyond the file itself.
    static constexpr qint64 FREE_SPACE_RESERVE_BYTES = 16 * 1024 * 1024;
    // How often, in bytes written, the free space is looked at again.
    static constexpr qint64 FREE_SPACE_CHECK_BYTES = 8 * 1024 * 1024;

    VerifiedDownload(const QString &destination, const QByteArray &expectedMd5Hex, const TransferGuard::Limits &limits,
                     QObject *parent = nullptr);

    // Opens the temporary file; false (with errorString) when it cannot be written.
    bool prepare();
    // Takes over the reply and streams it to disk.
    void start(QNetworkReply *reply);
    QString errorString() const { return m_error; }

    static bool digestMatches(const QByteArray &actualHex, const QByteArray &expectedHex);

signals:
    void succeeded(const QString &file);
    // The error text and, for transport failures, the network error code (else 0).
    void failed(const QString &message, int networkError);

private:
    void onMetaData();
    void onReadyRead();
    void onFinished();
    void fail(const QString &message, int networkError = 0);
    bool diskIsFull(qint64 moreBytes) const;

    QString m_destination;
    QByteArray m_expected;
    TransferGuard::Limits m_limits;
    qint64 m_written = 0;
    qint64 m_nextSpaceCheck = 0;
    QSaveFile m_file;
    QCryptographicHash m_hash;
    QPointer<QNetworkReply> m_reply;
    QString m_error;
    bool m_done = false;
};
