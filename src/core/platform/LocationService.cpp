/*
 * Gives the access states their log texts through one switch that covers the whole enum.
 */
#include "LocationService.h"

QString LocationService::authorisationName(Authorisation state)
{
    // Without a default case, compilers can warn when a new state is left out; the return after
    // the switch catches values outside the enum.
    switch (state) {
    case Authorisation::Always:
        return QStringLiteral("always");
    case Authorisation::InUse:
        return QStringLiteral("inUse");
    case Authorisation::NotDetermined:
        return QStringLiteral("notDetermined");
    case Authorisation::ShouldExplain:
        return QStringLiteral("shouldExplain");
    case Authorisation::Restricted:
        return QStringLiteral("restricted");
    case Authorisation::Denied:
        return QStringLiteral("denied");
    case Authorisation::Unknown:
        return QStringLiteral("unknown");
    }
    return QStringLiteral("unknown");
}
