#pragma once

#include "platform/LocationService.h"

#include <QGeoPositionInfoSource>

class QGeoPositionInfo;

// Location through Qt Positioning: the system's default position source, or
// one handed in (an NMEA replay in tests). Without a source that can position,
// the service is not supported.
class DesktopLocationService : public LocationService
{
    Q_OBJECT
public:
    DesktopLocationService();
    // Takes ownership of the source; null stands for a machine without one.
    explicit DesktopLocationService(QGeoPositionInfoSource *source);

    bool isSupported() const override;
    Authorisation authorisationStatus() const override;
    bool hasAuthorisation() const override;
    bool isAvailable() const override;
    void requestInUseAuthorisation() override;
    void startMonitoring(const Request &request) override;
    int playServicesStatus() const override;

private:
    void forwardPosition(const QGeoPositionInfo &info);
    void forwardError(QGeoPositionInfoSource::Error error);

    QGeoPositionInfoSource *m_source = nullptr;
};
