/*
 * Builds the HTTP request for a batch of app events. event makes one JSON item, body packs a list
 * of them into a form with the account's token, and request gives the address and content type.
 * Names are shortened when the item is made, so describe shows the name as sent.
 */
#include "AppEventsFormat.h"

#include "PayloadText.h"
#include "sync/Api.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

AppEventsFormat::AppEventsFormat(const ServiceAccount &account, const QString &anonymousId)
    : m_account(account), m_anonymousId(anonymousId)
{ }

namespace {
// The first bytes of the name's SHA-1 in base 36: lower case and digits only,
// so the name stays valid and reads the same whatever the service's case rules.
QString shortHash(const QString &name, int length)
{
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1);
    // High byte first; the cast to quint8 stops a negative char from setting the bits above it.
    quint64 value = 0;
    for (int i = 0; i < 8; ++i)
        value = (value << 8) | static_cast<quint8>(digest.at(i));
    QString text;
    // Digits come out lowest first, hence prepend, and zeros fill up the length: 71 is 1 * 36 +
    // 35, so seven digits give 000001z.
    for (int i = 0; i < length; ++i) {
        text.prepend(QLatin1Char("0123456789abcdefghijklmnopqrstuvwxyz"[value % 36]));
        value /= 36;
    }
    return text;
}
} // namespace

QString AppEventsFormat::eventName(const QString &name)
{
    if (name.size() <= MAX_NAME_LENGTH)
        return name;
    const QString hash = shortHash(name, HASH_LENGTH);
    // The start names the category and action, the end the control.
    constexpr qsizetype head = 20;
    // This is 40 - 7 - 2 - 20 = 11, the 2 being the separators. A 41-character name thus offers
    // its first 20 and last 11 characters and drops the 10 between.
    constexpr qsizetype tail = MAX_NAME_LENGTH - HASH_LENGTH - 2 - head;
    return PayloadText::clipped(name.left(head), head) + QLatin1Char('-') +
           PayloadText::clipped(name.right(tail), tail) + QLatin1Char('_') + hash;
}

QJsonObject AppEventsFormat::event(const QString &name, qint64 secondsSinceEpoch)
{
    return QJsonObject {{QStringLiteral("_eventName"), eventName(name)},
                        {QStringLiteral("_logTime"), secondsSinceEpoch}};
}

QNetworkRequest AppEventsFormat::request() const
{
    // Encoded so that a slash in the id cannot change the path.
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
    // The events travel as JSON text inside one form value. The limit from batchSize is not
    // checked here.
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
