/*
 * Sends JSON requests and file downloads through one network manager and reports back by callback.
 * get and post check the address, build a request and hand the reply to sendJson, which collects a
 * bounded answer, opens its envelope and calls onSuccess. download checks the address and the
 * destination, then leaves the transfer to a VerifiedDownload. Failures meet in fail, which logs,
 * notifies and calls onError. Those found before a transfer starts go there through failLater, so
 * the caller's callback does not run inside the call it made.
 */
#include "Api.h"

#include "VerifiedDownload.h"
#include "controllers/BugsnagController.h"
#include "debug/Debugger.h"
#include "sync/AddressPolicy.h"
#include "sync/NetworkText.h"
#include "sync/ServerEnvelope.h"
#include "utils/AppPaths.h"
#include "utils/Settings.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#if QT_CONFIG(ssl)
#include <QSslConfiguration>
#include <QSslSocket>
#endif
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <exception>
#include <memory>

namespace {
bool isHttpStatusError(QNetworkReply *reply)
{
    // The attribute exists only once an HTTP status has been received, so a refused connection,
    // for example, does not have it.
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

QString messageOf(const QByteArray &body)
{
    // A body that is not a JSON object, or whose message is not a string, gives an empty text,
    // which the caller treats as no message.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    return document.isObject() ? document.object().value(QStringLiteral("message")).toString() : QString();
}
} // namespace

Api::Api(const QString &url, QObject *parent) : QObject(parent), m_url(url), m_network(new QNetworkAccessManager(this))
{
    // Each redirect is checked against AddressPolicy by the transfer's guard.
    m_network->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
    bool ok = false;
    // Text that is not a number, or a number of zero or less, leaves the member as it was.
    const int timeout = Settings::value("API_TIMEOUT_MS", "").toInt(&ok);
    if (ok && timeout > 0)
        m_transferTimeout = timeout;
    const int window = Settings::value("API_FLOOR_WINDOW_MS", "").toInt(&ok);
    if (ok && window > 0)
        m_floorWindowMs = window;
}

void Api::setThroughputFloor(qint64 bytes, int windowMs)
{
    m_floorBytes = bytes;
    m_floorWindowMs = windowMs;
}

// Does not set deadlineMs: sendJson adds it for JSON answers, and downloads keep the default of
// Limits.
TransferGuard::Limits Api::limits(qint64 maxBytes) const
{
    TransferGuard::Limits limits;
    limits.floorBytes = m_floorBytes;
    limits.windowMs = m_floorWindowMs;
    limits.maxBytes = maxBytes;
    return limits;
}

Api::~Api()
{
    // Downloads go first, while their replies' manager still exists.
    for (VerifiedDownload *download : findChildren<VerifiedDownload *>(Qt::FindDirectChildrenOnly))
        delete download;
}

QString Api::transportError(int code)
{
    return QStringLiteral("Oops, something went wrong. #") + QString::number(code);
}

QByteArray Api::encodeForm(const FormFields &fields)
{
    QByteArray body;
    for (const auto &[name, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        // Names and values are both encoded, so a separator inside a value stays data: the name q
        // with the value a&b becomes q=a%26b.
        body += name.toUtf8().toPercentEncoding() + '=' + value.toUtf8().toPercentEncoding();
    }
    return body;
}

QNetworkRequest Api::makeRequest(const QUrl &url) const
{
    QNetworkRequest request(url);
    request.setTransferTimeout(m_transferTimeout);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(MAX_REDIRECTS);
#if QT_CONFIG(ssl)
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
#endif
    return request;
}

void Api::get(const QString &endpoint, SuccessCallback onSuccess, ErrorCallback onError)
{
    const QUrl url(m_url + endpoint);
    Debugger::log(lcApi(), QStringLiteral("Resolving API url: ") + url.toString());
    if (!checkUrl(url, onError))
        return;
    sendJson(m_network->get(makeRequest(url)), std::move(onSuccess), std::move(onError));
}

void Api::post(const QString &endpoint, const FormFields &data, SuccessCallback onSuccess, ErrorCallback onError)
{
    postEncoded(endpoint, encodeForm(data), std::move(onSuccess), std::move(onError));
}

void Api::postEncoded(const QString &endpoint, const QByteArray &body, SuccessCallback onSuccess, ErrorCallback onError,
                      const QByteArray &idempotencyKey)
{
    const QUrl url(m_url + endpoint);
    Debugger::log(lcApi(), QStringLiteral("Resolving API url: ") + url.toString());
    if (!checkUrl(url, onError))
        return;
    QNetworkRequest request = makeRequest(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    if (!idempotencyKey.isEmpty())
        request.setRawHeader(QByteArrayLiteral("Idempotency-Key"), idempotencyKey);
    sendJson(m_network->post(request, body), std::move(onSuccess), std::move(onError));
}

bool Api::checkUrl(const QUrl &url, const ErrorCallback &onError)
{
    if (url.isValid() && !url.isRelative() && AddressPolicy::isWebScheme(url))
        return true;
    failLater(QStringLiteral("Invalid API url: ") + url.toString(), onError);
    return false;
}

void Api::sendJson(QNetworkReply *reply, SuccessCallback onSuccess, ErrorCallback onError)
{
    // Shared by the lambdas below, which outlive this call: body gathers the answer, and ended
    // marks a request whose failure has been reported, so that later signals add nothing.
    auto body = std::make_shared<QByteArray>();
    auto ended = std::make_shared<bool>(false);
    const qint64 cap = m_maxAnswerBytes;
    // Without a bound the network stack reads the whole answer into memory
    // ahead of us, however early we stop taking it.
    reply->setReadBufferSize(std::min(cap + 1, ANSWER_READ_BUFFER_BYTES));
    TransferGuard::Limits guarded = limits(cap);
    guarded.deadlineMs = m_deadlineMs;
    // Ends the transfer at the first limit it reaches; the answer's own
    // ceiling keeps its own words, and a deadline reads as the time-out it is.
    auto *guard = new TransferGuard(reply, guarded);
    connect(guard, &TransferGuard::limitReached, this,
            [this, reply, ended, onError](TransferGuard::Limit limit, const QString &message) {
                if (*ended)
                    return;
                *ended = true;
                // Aborting makes the reply emit finished, possibly before abort returns. ended
                // must be true by then, or the finished handler would report a second failure.
                reply->abort();
                if (limit == TransferGuard::Limit::Size)
                    fail(QStringLiteral("The server answer is too large."), onError);
                else if (limit == TransferGuard::Limit::Deadline)
                    fail(transportError(QNetworkReply::TimeoutError), onError);
                else
                    fail(message, onError);
            });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, body, cap, ended, onError] {
        if (*ended)
            return;
        // Reading up to one byte beyond the cap tells an answer of exactly cap bytes from a longer
        // one. With a cap of 100 and 60 bytes held, at most 41 more are taken, and a size of 101
        // is too large.
        body->append(reply->read(cap + 1 - body->size()));
        if (body->size() > cap) {
            *ended = true;
            reply->abort();
            fail(QStringLiteral("The server answer is too large."), onError);
        }
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, body, cap, ended, onSuccess = std::move(onSuccess), onError = std::move(onError)] {
                // Comes before the test of ended, so that an aborted reply is freed as well.
                reply->deleteLater();
                if (*ended)
                    return;
                // Bytes may still be buffered when finished arrives, so the rest is taken here and
                // held to the same ceiling.
                body->append(reply->read(cap + 1 - body->size()));
                if (body->size() > cap) {
                    fail(QStringLiteral("The server answer is too large."), onError);
                    return;
                }
                if (reply->error() != QNetworkReply::NoError) {
                    // An HTTP error status that carries a readable message is
                    // the server speaking; anything else is a transport failure.
                    const QString serverMessage = isHttpStatusError(reply) ? messageOf(*body) : QString();
                    // A 404 whose body is a JSON object with the message "Gone" reports that word;
                    // the same status with an HTML page reports the numbered transport text.
                    fail(serverMessage.isEmpty() ? transportError(reply->error()) : serverMessage, onError);
                    return;
                }
                QString error;
                const QJsonObject answer = ServerEnvelope::open(*body, &error);
                if (!error.isEmpty()) {
                    fail(error, onError);
                    return;
                }
                // An exception must not travel up into Qt's signal delivery, so one thrown by the
                // callback becomes an ordinary failure. onError can therefore run after onSuccess
                // has done part of its work.
                try {
                    onSuccess(answer);
                } catch (const std::exception &e) {
                    fail(QString::fromUtf8(e.what()), onError);
                } catch (...) {
                    fail(QStringLiteral("The success callback failed."), onError);
                }
            });
}

void Api::download(const QString &source, const QString &dest, const QString &hash, FileCallback onSuccess,
                   ErrorCallback onError, qint64 maxBytes)
{
    const QUrl url(source);
    const QString refusal = AddressPolicy::downloadRefusal(QUrl(m_url), url);
    if (!refusal.isEmpty()) {
        failLater(QStringLiteral("Refused the download address (%1): %2").arg(refusal, source), std::move(onError));
        return;
    }
    const QString destination = AppPaths::resolve(QStringLiteral("app-storage:/") + dest);
    if (destination.isEmpty()) {
        failLater(QStringLiteral("Invalid download destination: ") + dest, std::move(onError));
        return;
    }
    // Parented to this Api, which is how the destructor finds downloads still under way; a
    // download that ends by itself is deleted by the handlers below.
    auto *download = new VerifiedDownload(destination, hash.toLatin1(), limits(maxBytes), this);
    // Prepared before a request is made, so a failure here costs no transfer. The error text is
    // taken before the object holding it is deleted.
    if (!download->prepare()) {
        failLater(download->errorString(), std::move(onError));
        delete download;
        return;
    }
    connect(download, &VerifiedDownload::succeeded, this,
            [download, onSuccess = std::move(onSuccess)](const QString &file) {
                download->deleteLater();
                onSuccess(file);
            });
    connect(download, &VerifiedDownload::failed, this,
            [this, download, onError = std::move(onError)](const QString &message, int networkError) {
                download->deleteLater();
                // A code of 0 means that the message itself is to be shown; another code is turned
                // into the numbered transport text.
                fail(networkError != 0 ? transportError(networkError) : message, onError);
            });
    // Started last, so that even an outcome reported at once finds both handlers connected.
    download->start(m_network->get(makeRequest(url)));
}

void Api::fail(const QString &message, const ErrorCallback &onError)
{
    Debugger::error(lcApi(), "[API] Request failed:", NetworkText::forLog(message));
    BugsnagController::notifyError(QStringLiteral("ApiError"), message);
    // onError may be empty; the failure is then still logged and notified.
    if (onError)
        onError(message);
}

void Api::failLater(const QString &message, ErrorCallback onError)
{
    // The zero timer waits for the event loop, so the caller has control back before its callback
    // runs. With this object as the context, the call is dropped if the Api is destroyed first.
    QTimer::singleShot(0, this, [this, message, onError = std::move(onError)] { fail(message, onError); });
}
