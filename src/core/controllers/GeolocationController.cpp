/*
 * Follows the device's position once the user allows it. getLocation() subscribes to the service
 * and then either starts monitoring or asks for access, in which case onAuthorisationChanged()
 * starts it after a grant. Each position that differs from the last is stored and announced with
 * positionChanged, and lat() and lng() read the stored pair.
 */
#include "GeolocationController.h"

#include "debug/Debugger.h"

#include <cmath>
#include <limits>

namespace {
// NaN stands for no position yet. It equals nothing, itself included, so the first position always
// passes the duplicate check in onPositionUpdated(), even one at 0, 0.
constexpr double NO_VALUE = std::numeric_limits<double>::quiet_NaN();

double orZero(double value)
{
    return std::isnan(value) ? 0.0 : value;
}
} // namespace

GeolocationController::GeolocationController(LocationService *service, QObject *parent)
    : QObject(parent), m_service(service), m_latitude(NO_VALUE), m_longitude(NO_VALUE)
{ }

// Reads 0 until a position has arrived, so callers never have to deal with NaN.
double GeolocationController::lat() const
{
    return orZero(m_latitude);
}

double GeolocationController::lng() const
{
    return orZero(m_longitude);
}

void GeolocationController::getLocation()
{
    LocationService &service = *m_service;
    if (!service.isSupported()) {
        Debugger::fatal(lcLocation(), "[Location] Not supported.");
        return;
    }

    // Unique connections: the home screen calls this every time it appears.
    connect(&service, &LocationService::authorisationChanged, this, &GeolocationController::onAuthorisationChanged,
            Qt::UniqueConnection);
    connect(&service, &LocationService::positionUpdated, this, &GeolocationController::onPositionUpdated,
            Qt::UniqueConnection);

    // Anything but 0 is only logged; the request goes on regardless.
    if (service.playServicesStatus() != 0)
        Debugger::fatal(lcLocation(), "[Location] Google Play Services are NOT available or NOT up-to-date");

    const LocationService::Authorisation state = service.authorisationStatus();
    Debugger::info(lcLocation(), "[Location]: authorisationStatus: ", LocationService::authorisationName(state));
    Debugger::info(lcLocation(), "[Location]: hasAuthorisation: ", service.hasAuthorisation());
    Debugger::info(lcLocation(), "[Location]: isAvailable: ", service.isAvailable());

    switch (state) {
    case LocationService::Authorisation::Always:
    case LocationService::Authorisation::InUse:
        Debugger::info(lcLocation(), "[Location] User allowed access: ", LocationService::authorisationName(state));
        startMonitoring();
        break;
    case LocationService::Authorisation::NotDetermined:
    case LocationService::Authorisation::ShouldExplain:
        Debugger::warn(lcLocation(), "[Location] Requesting location...");
        // Monitoring does not start here: the answer comes through the authorisationChanged
        // connection made above.
        service.requestInUseAuthorisation();
        break;
    case LocationService::Authorisation::Restricted:
    case LocationService::Authorisation::Denied:
    case LocationService::Authorisation::Unknown:
        // The connections stay, so a grant the service reports later still starts monitoring.
        Debugger::warn(lcLocation(), "[Location] User denied access.");
        break;
    }
}

// A state that grants nothing leaves the last known position in place.
void GeolocationController::onAuthorisationChanged(LocationService::Authorisation state)
{
    Debugger::info(lcLocation(),
                   "[Location] Authorisation has changed to: ", LocationService::authorisationName(state));
    if (LocationService::grants(state))
        startMonitoring();
}

void GeolocationController::onPositionUpdated(double latitude, double longitude)
{
    // Limits the log to the first position, or to the one after a stored latitude of 0, rather
    // than every update.
    if (std::isnan(m_latitude) || m_latitude == 0)
        Debugger::info(lcLocation(), "[Location] We got the GPS: ", latitude, ", ", longitude);
    if (latitude == m_latitude && longitude == m_longitude)
        return;
    // Both values are stored before the signal, so listeners read a matching pair.
    m_latitude = latitude;
    m_longitude = longitude;
    emit positionChanged();
}

// Can run repeatedly, as every getLocation() with access already granted ends here with the same
// request.
void GeolocationController::startMonitoring()
{
    m_service->startMonitoring(MONITORING_REQUEST);
}
