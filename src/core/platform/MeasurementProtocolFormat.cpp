/*
 * Builds the parts of a collection request: event() makes the items, body() packs a batch of them
 * with the client id, and request() puts the account into the address. The key names for both ids
 * come from the constructor, so the same code serves either kind of stream.
 */
#include "MeasurementProtocolFormat.h"

#include "PayloadText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

MeasurementProtocolFormat::MeasurementProtocolFormat(const ServiceAccount &account, const QString &idKey,
                                                     const QString &clientKey, const QString &clientId)
    : m_account(account), m_idKey(idKey), m_clientKey(clientKey), m_clientId(clientId)
{ }

QJsonObject MeasurementProtocolFormat::event(const QString &name, const QVariantMap &parameters,
                                             const QString &sessionId)
{
    QJsonObject params;
    // Values go out as text, so the number 3 is sent as "3"; a value that toString() cannot
    // convert becomes an empty text.
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        params.insert(PayloadText::clipped(it.key(), MAX_NAME_LENGTH),
                      PayloadText::clipped(it.value().toString(), MAX_VALUE_LENGTH));
    // Inserted last, so it wins over a caller's parameter of the same name.
    params.insert(QStringLiteral("session_id"), sessionId);
    return QJsonObject {{QStringLiteral("name"), PayloadText::clipped(name, MAX_NAME_LENGTH)},
                        {QStringLiteral("params"), params}};
}

QNetworkRequest MeasurementProtocolFormat::request() const
{
    // With the key "measurement_id" and the id "a:b", the query begins "measurement_id=a%3Ab".
    QUrl url(m_account.url(QStringLiteral("/mp/collect")));
    // Encoded once, every byte but the unreserved ones, so ":" or "+" in an id survive.
    url.setQuery(m_idKey + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(m_account.id)) +
                 QStringLiteral("&api_secret=") + QString::fromLatin1(QUrl::toPercentEncoding(m_account.secret)));
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    return request;
}

QByteArray MeasurementProtocolFormat::body(const QList<QJsonObject> &items) const
{
    QJsonArray events;
    for (const QJsonObject &item : items)
        events.append(item);
    // The client id stands once beside the events, so a whole batch belongs to one client.
    return QJsonDocument(QJsonObject {{m_clientKey, m_clientId}, {QStringLiteral("events"), events}})
            .toJson(QJsonDocument::Compact);
}

QString MeasurementProtocolFormat::describe(const QJsonObject &item) const
{
    return item.value(QStringLiteral("name")).toString();
}
