#pragma once

#include "platform/LocationService.h"

#include <QObject>

// Keeps the user's latest position for the nursery finder: asks the location
// service it is given for access when needed, starts monitoring once it is
// granted and stores every update. Readers get 0 while no position is known.
class GeolocationController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double lat READ latitude NOTIFY positionChanged)
    Q_PROPERTY(double lng READ longitude NOTIFY positionChanged)
public:
    static inline const LocationService::Request MONITORING_REQUEST {10, 1};

    explicit GeolocationController(LocationService *service, QObject *parent = nullptr);

    // The access and monitoring flow; the home screen runs it each time it appears.
    Q_INVOKABLE void getLocation();

    // Latest latitude and longitude in degrees, 0 while none is known.
    double lat() const;
    double lng() const;

    double latitude() const { return lat(); }
    double longitude() const { return lng(); }

signals:
    void positionChanged();

private:
    void onAuthorisationChanged(LocationService::Authorisation state);
    void onPositionUpdated(double latitude, double longitude);
    void startMonitoring();

    LocationService *m_service;
    double m_latitude;
    double m_longitude;
};
