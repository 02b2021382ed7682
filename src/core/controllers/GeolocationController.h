#pragma once

#include "platform/LocationService.h"

#include <QObject>

// Keeps the user's latest position for the nursery finder: asks for location
// access when needed, starts monitoring once it is granted and stores every
// update. Readers get 0 while no position is known.
class GeolocationController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double lat READ latitude NOTIFY positionChanged)
    Q_PROPERTY(double lng READ longitude NOTIFY positionChanged)
public:
    static constexpr const char *SingletonError =
        "GeolocationController is a singleton. Call GeolocationController.instance() instead";
    static inline const LocationService::Request MONITORING_REQUEST{10, 1};

    static GeolocationController *instance();

    // The access and monitoring flow; the home screen runs it each time it appears.
    Q_INVOKABLE void getLocation();

    // Latest latitude and longitude in degrees, 0 while none is known.
    static double lat();
    static double lng();

    double latitude() const { return lat(); }
    double longitude() const { return lng(); }

    // Forgets the position, so that each test starts without one.
    static void resetForTesting();

signals:
    void positionChanged();

private:
    explicit GeolocationController(QObject *parent = nullptr);

    void onAuthorisationChanged(LocationService::Authorisation state);
    void onPositionUpdated(double latitude, double longitude);
    void startMonitoring();

    double m_latitude;
    double m_longitude;
};
