/*
 * Records each request through a single handler, then answers it or holds its responder for
 * answerHeld(). No routes are registered, so the missing handler receives whatever path is asked
 * for. listen() must succeed before baseUrl() is used, since the address is built from the port it
 * stores.
 */
#include "ServiceFixture.h"

#include "ContentServer.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QJsonDocument>
#include <QJsonObject>

QByteArray ServiceFixture::Request::header(const QByteArray &name) const
{
    // Header names ignore case in HTTP; the first match wins.
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QJsonObject ServiceFixture::Request::json() const
{
    // A body that is not a JSON object gives an empty object.
    return QJsonDocument::fromJson(body).object();
}

QString ServiceFixture::Request::formField(const QString &name) const
{
    for (const auto &[key, value] : ContentServer::decodeForm(body)) {
        if (key == name)
            return value;
    }
    return {};
}

ServiceFixture::ServiceFixture(QObject *parent) : QObject(parent)
{
    m_server.setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        Request kept;
        // Anything but POST is recorded as GET.
        kept.method =
                request.method() == QHttpServerRequest::Method::Post ? QStringLiteral("POST") : QStringLiteral("GET");
        kept.path = request.url().path();
        kept.query = request.query();
        kept.headers = request.headers();
        kept.body = request.body();
        m_requests.append(kept);
        if (m_silent) {
            // Moved out to outlive this call; no script entry is used up.
            m_held.push_back(std::make_unique<QHttpServerResponder>(std::move(responder)));
        } else {
            // With script {500, 503} and default 200, three requests get 500, 503, 200.
            const int status = m_script.isEmpty() ? m_defaultStatus : m_script.takeFirst();
            responder.write(QJsonDocument(QJsonObject {{"status", status}}),
                            static_cast<QHttpServerResponder::StatusCode>(status));
        }
        // Comes last, so slots already find the request in requests().
        emit requestArrived();
    });
}

ServiceFixture::~ServiceFixture() = default;

void ServiceFixture::answerHeld(int status)
{
    for (const std::unique_ptr<QHttpServerResponder> &responder : m_held)
        responder->write(QJsonDocument(QJsonObject {{"status", status}}),
                         static_cast<QHttpServerResponder::StatusCode>(status));
    m_held.clear();
}

bool ServiceFixture::listen()
{
    // Port 0 lets the system pick a free one.
    m_port = m_server.listen(QHostAddress::LocalHost, 0);
    return m_port != 0;
}

QString ServiceFixture::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}
