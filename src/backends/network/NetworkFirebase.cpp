/*
 * Queues analytics events for delivery once initializeApp() has built a format and a queue from
 * the account. The queue acts as the on switch: while it is null, screen views and events are
 * dropped rather than held for later. Both kinds carry the session id given at construction. The
 * crash flag is separate and neither needs nor affects the queue.
 */
#include "NetworkFirebase.h"

#include "debug/Debugger.h"
#include "platform/DeliveryQueue.h"
#include "platform/InstallationId.h"
#include "platform/MeasurementProtocolFormat.h"

NetworkFirebase::NetworkFirebase(const ServiceAccount &account, const QString &sessionId,
                                 QNetworkAccessManager *network, const DeliveryPolicy &policy)
    : m_account(account), m_sessionId(sessionId), m_network(network), m_policy(policy)
{ }

// Defined here, where the format and queue types are complete, as unique_ptr needs to delete them.
// Members are destroyed in reverse order of declaration, so the queue goes before the format it
// points to.
NetworkFirebase::~NetworkFirebase() = default;

bool NetworkFirebase::isSupported() const
{
    return m_account.isComplete();
}

bool NetworkFirebase::initializeApp()
{
    if (!isSupported())
        return false;
    // A repeated call keeps the existing queue and still returns true.
    if (!m_delivery) {
        m_format = std::make_unique<MeasurementProtocolFormat>(
                m_account, QStringLiteral("firebase_app_id"), QStringLiteral("app_instance_id"),
                InstallationId::get(QString::fromLatin1(InstallationId::FIREBASE_INSTANCE_ID)));
        m_delivery = std::make_unique<DeliveryQueue>(QStringLiteral("[Firebase]"), QStringLiteral("firebase"),
                                                     m_format.get(), m_network, m_policy);
    }
    return true;
}

QString NetworkFirebase::options() const
{
    // Which parts are missing, never their values.
    return QStringLiteral("app id %1, API secret %2, endpoint %3")
            .arg(m_account.id.isEmpty() ? "missing" : "set", m_account.secret.isEmpty() ? "missing" : "set",
                 m_account.baseUrl.isEmpty() ? "missing" : "set");
}

void NetworkFirebase::enableCrashlytics()
{
    // Crashlytics has no collection protocol of its own to speak here: this
    // build's crashes are captured and sent by the crash-report service.
    m_crashCollection = true;
    Debugger::info(lcFirebase(), "[Firebase] Crash collection is left to the crash-report service.");
}

void NetworkFirebase::setCurrentScreen(const QString &screenName)
{
    if (!m_delivery)
        return;
    m_delivery->enqueue(MeasurementProtocolFormat::event(QStringLiteral("screen_view"),
                                                         {{QStringLiteral("screen_name"), screenName}}, m_sessionId));
}

void NetworkFirebase::logEvent(const QString &name, const QVariantMap &parameters)
{
    if (!m_delivery)
        return;
    m_delivery->enqueue(MeasurementProtocolFormat::event(name, parameters, m_sessionId));
}
