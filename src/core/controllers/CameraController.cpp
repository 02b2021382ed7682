#include "CameraController.h"

#include "platform/CameraService.h"

#include <memory>

CameraController::CameraController(CameraService *service, QObject *parent) : QObject(parent), m_service(service) {}

void CameraController::requestPermissions(SuccessCallback onSuccess, ErrorCallback onError)
{
    requestPermissions(nullptr, std::move(onSuccess), std::move(onError));
}

void CameraController::requestPermissions(const QObject *context, SuccessCallback onSuccess, ErrorCallback onError)
{
    CameraService &service = *m_service;
    if (!service.isSupported()) {
        if (onError)
            onError(EVENT_NOT_SUPPORTED);
        return;
    }

    // Each request listens on its own, and keeps listening after a refusal so
    // that a grant given later still completes it. The listener goes with the
    // service or with the caller's context, whichever goes first.
    auto listener = std::make_shared<QMetaObject::Connection>();
    const QObject *receiver = context ? context : &service;
    *listener = QObject::connect(&service, &CameraService::authorisationChanged, receiver,
                                 [listener, onSuccess, onError](CameraService::Authorisation state) {
                                     if (state == CameraService::Authorisation::Authorised) {
                                         // The disconnect drops this lambda's captures.
                                         const SuccessCallback done = onSuccess;
                                         QObject::disconnect(*listener);
                                         if (done)
                                             done();
                                     } else if (onError) {
                                         onError(EVENT_PERMISSIONS_ERROR);
                                     }
                                 });

    switch (service.authorisationStatus()) {
    case CameraService::Authorisation::NotDetermined:
    case CameraService::Authorisation::ShouldExplain:
        service.requestAccess();
        break;
    case CameraService::Authorisation::Denied:
        if (onError)
            onError(EVENT_PERMISSIONS_DENIED);
        break;
    case CameraService::Authorisation::Restricted:
    case CameraService::Authorisation::Unknown:
        if (onError)
            onError(EVENT_PERMISSIONS_ERROR);
        break;
    case CameraService::Authorisation::Authorised:
        QObject::disconnect(*listener);
        if (onSuccess)
            onSuccess();
        break;
    }
}

bool CameraController::canOpenDeviceSettings() const
{
    return m_service->canOpenSettings();
}

void CameraController::openSettings()
{
    if (m_service->canOpenSettings())
        m_service->openSettings();
}
