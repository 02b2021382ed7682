#pragma once

#include <QObject>
#include <QString>

// The device's location service: access, continuous monitoring and position
// updates. Results come later as signals on the UI thread.
class LocationService : public QObject
{
    Q_OBJECT
public:
    enum class Authorisation { Always, InUse, NotDetermined, ShouldExplain, Restricted, Denied, Unknown };
    Q_ENUM(Authorisation)

    // What monitoring asks of the service.
    struct Request
    {
        double accuracyMetres = 10;
        int priority = 1;
    };

    using QObject::QObject;

    virtual bool isSupported() const = 0;
    virtual Authorisation authorisationStatus() const = 0;
    virtual bool hasAuthorisation() const = 0;
    virtual bool isAvailable() const = 0;
    // Shows the platform's access dialog; the answer comes as authorisationChanged.
    virtual void requestInUseAuthorisation() = 0;
    virtual void startMonitoring(const Request &request) = 0;
    // The play-services check of the platform: 0 means available and up to date.
    virtual int playServicesStatus() const = 0;

    // The state as the log shows it ("inUse", "notDetermined", ...).
    static QString authorisationName(Authorisation state);
    static bool grants(Authorisation state) { return state == Authorisation::Always || state == Authorisation::InUse; }

signals:
    void authorisationChanged(LocationService::Authorisation state);
    void positionUpdated(double latitude, double longitude);
};
