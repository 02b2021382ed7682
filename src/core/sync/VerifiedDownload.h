#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QObject>
#include <QPointer>
#include <QSaveFile>
#include <QString>

class QNetworkReply;

// One download streamed into a temporary file beside its destination while its
// MD5 digest is computed; the destination is replaced only when the digest
// matches, so a failed download leaves it as it was. Memory stays bounded by
// the reply's read buffer whatever the file's size.
class VerifiedDownload : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 READ_BUFFER_BYTES = 512 * 1024;
    // Kept free on the disk beyond the file itself.
    static constexpr qint64 FREE_SPACE_RESERVE_BYTES = 16 * 1024 * 1024;

    VerifiedDownload(const QString &destination, const QByteArray &expectedMd5Hex, QObject *parent = nullptr);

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

    QString m_destination;
    QByteArray m_expected;
    QSaveFile m_file;
    QCryptographicHash m_hash;
    QPointer<QNetworkReply> m_reply;
    QString m_error;
    bool m_done = false;
};
