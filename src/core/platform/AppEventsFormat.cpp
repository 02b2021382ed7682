/*
 * Builds the HTTP request and the form body that deliver batches of app events, using the
 * account's address and credentials. Items made by event are later handed to body as a list, and
 * request supplies the matching address and content type. Nothing is sent or stored here.
 */
#include "AppEventsFormat.h"

#include "PayloadText.h"
#include "sync/Api.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

AppEventsFormat::AppEventsFormat(const ServiceAccount &account, const QString &anonymousId)
    : m_account(account), m_anonymousId(anonymousId)
{
}

QJsonObject AppEventsFormat::event(const QString &name, qint64 secondsSinceEpoch)
{
    return QJsonObject{{QStringLiteral("_eventName"), PayloadText::clipped(name, MAX_NAME_LENGTH)},
                       {QStringLiteral("_logTime"), secondsSinceEpoch}};
}

QNetworkRequest AppEventsFormat::request() const
{
    // Encoded because the id becomes a path segment, where a slash or question mark would change
    // the address.
    const QString appId = QString::fromLatin1(QUrl::toPercentEncoding(m_account.id));
    QNetworkRequest request(QUrl(m_account.url(QLatin1Char('/') + appId + QStringLiteral("/activities"))));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    return request;
}

QByteArray AppEventsFormat::body(const QList<QJsonObject> &items) const
{
    QJsonArray events;
    for (const QJsonObject &item : items)
        events.append(item);
    // The events travel as compact JSON text inside one form field. All items passed in are
    // included: the limit is only announced through batchSize, so the caller has to split longer
    // lists.
    return Api::encodeForm({
        {QStringLiteral("event"), QStringLiteral("CUSTOM_APP_EVENTS")},
        {QStringLiteral("anon_id"), m_anonymousId},
        {QStringLiteral("application_tracking_enabled"), QStringLiteral("1")},
        {QStringLiteral("advertiser_tracking_enabled"), QStringLiteral("0")},
        {QStringLiteral("custom_events"), QString::fromUtf8(QJsonDocument(events).toJson(QJsonDocument::Compact))},
        {QStringLiteral("access_token"), m_account.id + QLatin1Char('|') + m_account.secret},
    });
}

QString AppEventsFormat::describe(const QJsonObject &item) const
{
    return item.value(QStringLiteral("_eventName")).toString();
}
