#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include "sync/TransferGuard.h"

#include <functional>
#include <utility>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QUrl;

// The app's client of its content server: a GET or a form POST of a JSON
// endpoint whose answer envelope it opens, and the download of a file into
// private storage checked against an MD5 digest. Every failure is reported to
// the crash-report service before it reaches the error callback; callbacks are
// always called later from the event loop, never from inside the call.
class Api : public QObject
{
    Q_OBJECT
public:
    using SuccessCallback = std::function<void(const QJsonObject &answer)>;
    using FileCallback = std::function<void(const QString &storedFile)>;
    using ErrorCallback = std::function<void(const QString &message)>;
    using FormFields = QList<std::pair<QString, QString>>;

    static constexpr int DEFAULT_TRANSFER_TIMEOUT_MS = 30000;
    static constexpr qint64 DEFAULT_MAX_ANSWER_BYTES = 1024 * 1024;
    static constexpr qint64 DEFAULT_MAX_DOWNLOAD_BYTES = qint64(1) << 30; // 1 GiB
    // Fewer bytes than this in any window is a stall, however they trickle in.
    static constexpr qint64 DEFAULT_FLOOR_BYTES = 1024;
    static constexpr int DEFAULT_FLOOR_WINDOW_MS = 15000;
    static constexpr int MAX_REDIRECTS = 5;
    // What the network stack may hold of a JSON answer that is not yet read.
    static constexpr qint64 ANSWER_READ_BUFFER_BYTES = 64 * 1024;

    explicit Api(const QString &url, QObject *parent = nullptr);
    ~Api() override;

    QString url() const { return m_url; }

    void get(const QString &endpoint, SuccessCallback onSuccess, ErrorCallback onError);
    void post(const QString &endpoint, const FormFields &data, SuccessCallback onSuccess, ErrorCallback onError);
    // The same with a body already made by encodeForm(), for bodies large
    // enough to be built off the GUI thread. A non-empty `idempotencyKey` goes
    // out as the Idempotency-Key header, so that a server can tell a resent
    // request from a new one.
    void postEncoded(const QString &endpoint, const QByteArray &body, SuccessCallback onSuccess, ErrorCallback onError,
                     const QByteArray &idempotencyKey = {});
    // Fetches the absolute URL `source` into `dest`, a path relative to private
    // storage, replacing it only when the MD5 digest, as lowercase hex, equals
    // `hash` exactly. Only http and https sources are fetched, and only https
    // ones when the API itself is reached over https; a body beyond
    // `maxBytes` fails while it streams.
    void download(const QString &source, const QString &dest, const QString &hash, FileCallback onSuccess,
                  ErrorCallback onError, qint64 maxBytes = DEFAULT_MAX_DOWNLOAD_BYTES);

    // A request that makes no progress for this long fails. Starts at
    // DEFAULT_TRANSFER_TIMEOUT_MS, or VERDANTA_API_TIMEOUT_MS when set.
    void setTransferTimeout(int milliseconds) { m_transferTimeout = milliseconds; }
    int transferTimeout() const { return m_transferTimeout; }
    // A GET or POST not finished this long after it started fails as timed
    // out, however steadily it moves; 0 (the default): no overall deadline.
    void setDeadline(int milliseconds) { m_deadlineMs = milliseconds; }
    int deadline() const { return m_deadlineMs; }
    // A JSON answer larger than this fails without being read further, and
    // no more than a small buffer of it is ever held beyond that.
    void setMaxAnswerSize(qint64 bytes) { m_maxAnswerBytes = bytes; }
    qint64 maxAnswerSize() const { return m_maxAnswerBytes; }
    // Every transfer moving fewer than `bytes` in any `windowMs` fails. Starts
    // at the defaults, or VERDANTA_API_FLOOR_WINDOW_MS for the window when set.
    void setThroughputFloor(qint64 bytes, int windowMs);
    TransferGuard::Limits limits(qint64 maxBytes) const;

    // application/x-www-form-urlencoded, every byte but the unreserved
    // characters of RFC 3986 percent-encoded (so "+", "&", "=" and "%" survive).
    static QByteArray encodeForm(const FormFields &fields);
    static QString transportError(int code);

private:
    QNetworkRequest makeRequest(const QUrl &url) const;
    void sendJson(QNetworkReply *reply, SuccessCallback onSuccess, ErrorCallback onError);
    bool checkUrl(const QUrl &url, const ErrorCallback &onError);
    void fail(const QString &message, const ErrorCallback &onError);
    void failLater(const QString &message, ErrorCallback onError);

    QString m_url;
    QNetworkAccessManager *m_network;
    int m_transferTimeout = DEFAULT_TRANSFER_TIMEOUT_MS;
    qint64 m_maxAnswerBytes = DEFAULT_MAX_ANSWER_BYTES;
    qint64 m_floorBytes = DEFAULT_FLOOR_BYTES;
    int m_floorWindowMs = DEFAULT_FLOOR_WINDOW_MS;
    int m_deadlineMs = 0;
};
