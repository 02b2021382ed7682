#include "DesktopLocationService.h"

#include "debug/Debugger.h"

#include <QGeoPositionInfo>
#include <QMetaEnum>

namespace {
// A request this precise needs satellite fixes where the source has them;
// Qt falls back to the methods the source offers when it has none.
constexpr double SATELLITE_ACCURACY_METRES = 100;
} // namespace

DesktopLocationService::DesktopLocationService()
    : DesktopLocationService(QGeoPositionInfoSource::createDefaultSource(nullptr))
{ }

DesktopLocationService::DesktopLocationService(QGeoPositionInfoSource *source) : m_source(source)
{
    if (!m_source)
        return;
    m_source->setParent(this);
    connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, &DesktopLocationService::forwardPosition);
    connect(m_source, &QGeoPositionInfoSource::errorOccurred, this, &DesktopLocationService::forwardError);
}

bool DesktopLocationService::isSupported() const
{
    // A plugin may hand out a source whose back end is absent (no location
    // daemon): it offers no positioning method then.
    return m_source && m_source->supportedPositioningMethods() != QGeoPositionInfoSource::NoPositioningMethods;
}

LocationService::Authorisation DesktopLocationService::authorisationStatus() const
{
    if (!isSupported())
        return Authorisation::Unknown;
    // A desktop asks no question of its own: access is refused only when the
    // system says so.
    return m_source->error() == QGeoPositionInfoSource::AccessError ? Authorisation::Denied : Authorisation::InUse;
}

bool DesktopLocationService::hasAuthorisation() const
{
    return grants(authorisationStatus());
}

bool DesktopLocationService::isAvailable() const
{
    if (!isSupported())
        return false;
    const QGeoPositionInfoSource::Error error = m_source->error();
    return error != QGeoPositionInfoSource::AccessError && error != QGeoPositionInfoSource::ClosedError;
}

void DesktopLocationService::requestInUseAuthorisation()
{
    // No dialog to show: the current answer arrives as a change, later, as it
    // would from a phone's dialog.
    QMetaObject::invokeMethod(
            this, [this] { emit authorisationChanged(authorisationStatus()); }, Qt::QueuedConnection);
}

void DesktopLocationService::startMonitoring(const Request &request)
{
    if (!isSupported())
        return;
    // The priority is a phone's power hint; a desktop source has none.
    m_source->setPreferredPositioningMethods(request.accuracyMetres <= SATELLITE_ACCURACY_METRES
                                                     ? QGeoPositionInfoSource::SatellitePositioningMethods
                                                     : QGeoPositionInfoSource::AllPositioningMethods);
    m_source->startUpdates();
}

int DesktopLocationService::playServicesStatus() const
{
    // Play services exist only on some phones; nothing is missing here.
    return 0;
}

void DesktopLocationService::forwardPosition(const QGeoPositionInfo &info)
{
    const QGeoCoordinate coordinate = info.coordinate();
    if (!coordinate.isValid())
        return;
    emit positionUpdated(coordinate.latitude(), coordinate.longitude());
}

void DesktopLocationService::forwardError(QGeoPositionInfoSource::Error error)
{
    if (error == QGeoPositionInfoSource::AccessError) {
        emit authorisationChanged(Authorisation::Denied);
        return;
    }
    // No fix yet is the normal state indoors, not a fault.
    if (error == QGeoPositionInfoSource::UpdateTimeoutError)
        return;
    Debugger::warn(lcLocation(), "[Location] Position source error: ",
                   QString::fromLatin1(QMetaEnum::fromType<QGeoPositionInfoSource::Error>().valueToKey(error)));
}
