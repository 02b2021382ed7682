/*
 * Turns screen views and category, action and label events into queued measurement events.
 * useTracker() alone creates and replaces the format and the queue, and the constructor runs it
 * once with the given account. Whether the queue exists is the one state the other methods check:
 * it decides isSupported() and whether an event is queued or dropped.
 */
#include "NetworkGoogleAnalytics.h"

#include "controllers/Analytics.h"
#include "platform/DeliveryQueue.h"
#include "platform/InstallationId.h"
#include "platform/MeasurementProtocolFormat.h"

NetworkGoogleAnalytics::NetworkGoogleAnalytics(const ServiceAccount &account, const QString &sessionId,
                                               QNetworkAccessManager *network, const DeliveryPolicy &policy)
    : m_account(account), m_sessionId(sessionId), m_network(network), m_policy(policy)
{
    // Both pointers are still null here, so the account's own id gets past the early return.
    useTracker(account.id);
}

NetworkGoogleAnalytics::~NetworkGoogleAnalytics() = default;

bool NetworkGoogleAnalytics::isSupported() const
{
    return m_delivery != nullptr;
}

// With a queue built for id A, an empty id or A changes nothing, while B swaps in a new format and
// queue. With no queue yet, an empty id tries again with the stored one.
void NetworkGoogleAnalytics::useTracker(const QString &measurementId)
{
    // The stream it was built with stays when no other id is asked for.
    if (measurementId.isEmpty() ? m_delivery != nullptr : (m_delivery && measurementId == m_account.id))
        return;
    if (!measurementId.isEmpty())
        m_account.id = measurementId;
    // The queue points to the format, so it is destroyed first. An incomplete account then leaves
    // both null, which turns reporting off.
    m_delivery.reset();
    m_format.reset();
    if (!m_account.isComplete())
        return;
    m_format = std::make_unique<MeasurementProtocolFormat>(
            m_account, QStringLiteral("measurement_id"), QStringLiteral("client_id"),
            InstallationId::get(QString::fromLatin1(InstallationId::GA_CLIENT_ID)));
    m_delivery = std::make_unique<DeliveryQueue>(QStringLiteral("[Analytics]"), QStringLiteral("google-analytics"),
                                                 m_format.get(), m_network, m_policy);
}

void NetworkGoogleAnalytics::sendScreenView(const QString &screenName)
{
    if (!m_delivery)
        return;
    m_delivery->enqueue(MeasurementProtocolFormat::event(QStringLiteral("screen_view"),
                                                         {{QStringLiteral("screen_name"), screenName}}, m_sessionId));
}

void NetworkGoogleAnalytics::sendEvent(const QString &category, const QString &action, const QString &label)
{
    if (!m_delivery)
        return;
    m_delivery->enqueue(MeasurementProtocolFormat::event(Analytics::cleaned(category),
                                                         {{QStringLiteral("category"), category},
                                                          {QStringLiteral("action"), action},
                                                          {QStringLiteral("label"), label}},
                                                         m_sessionId));
}
