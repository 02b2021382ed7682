#pragma once

#include "platform/LocationService.h"

#include <QList>

// A location service whose state the test sets and whose answers it sends.
class FakeLocationService : public LocationService
{
public:
    bool isSupported() const override { return supported; }
    Authorisation authorisationStatus() const override { return state; }
    bool hasAuthorisation() const override { return grants(state); }
    bool isAvailable() const override { return supported; }
    void requestInUseAuthorisation() override { ++authorisationRequests; }
    void startMonitoring(const Request &request) override { monitoringRequests << request; }
    int playServicesStatus() const override { return playServices; }

    // What the platform's dialog or a fix would send.
    void answer(Authorisation newState)
    {
        state = newState;
        emit authorisationChanged(newState);
    }
    void fix(double latitude, double longitude) { emit positionUpdated(latitude, longitude); }

    bool supported = true;
    Authorisation state = Authorisation::NotDetermined;
    int playServices = 0;
    int authorisationRequests = 0;
    QList<Request> monitoringRequests;
};
