/*
 * Sends app events through a delivery queue that exists only after initialize() has found a
 * complete account; logEvent() before that drops the event.
 */
#include "NetworkFacebook.h"

#include "platform/AppEventsFormat.h"
#include "platform/DeliveryQueue.h"
#include "platform/InstallationId.h"

#include <QDateTime>

NetworkFacebook::NetworkFacebook(const ServiceAccount &account, QNetworkAccessManager *network,
                                 const DeliveryPolicy &policy)
    : m_account(account), m_network(network), m_policy(policy),
      m_clock([] { return QDateTime::currentSecsSinceEpoch(); })
{ }

NetworkFacebook::~NetworkFacebook() = default;

bool NetworkFacebook::isSupported() const
{
    return m_account.isComplete();
}

void NetworkFacebook::initialize(const QString &appId)
{
    // An empty id, or the one already in use, keeps the existing queue.
    if (!appId.isEmpty() && appId != m_account.id) {
        m_account.id = appId;
        // The queue holds a raw pointer to the format, so it has to go before the format is
        // replaced below.
        m_delivery.reset();
    }
    if (m_delivery || !isSupported())
        return;
    m_format = std::make_unique<AppEventsFormat>(
            m_account,
            InstallationId::get(QString::fromLatin1(InstallationId::FACEBOOK_ANON_ID), QStringLiteral("XZ")));
    m_delivery = std::make_unique<DeliveryQueue>(QStringLiteral("[FB]"), QStringLiteral("facebook"), m_format.get(),
                                                 m_network, m_policy);
}

void NetworkFacebook::logEvent(const QString &eventName)
{
    // The event is stamped as it is queued, so a late delivery does not change its time.
    if (m_delivery)
        m_delivery->enqueue(AppEventsFormat::event(eventName, m_clock()));
}
