#pragma once

#include "AppServices.h"
#include "Assets.h"
#include "FakeCameraService.h"
#include "FakeLocationService.h"
#include "Helpers.h"
#include "RecordingServices.h"
#include "ScreenshotController.h"
#include "TextureStore.h"
#include "controllers/AlertPopup.h"
#include "controllers/Analytics.h"
#include "controllers/CameraController.h"
#include "controllers/CameraRollController.h"
#include "controllers/GeolocationController.h"
#include "data/DB.h"
#include "data/SharedData.h"
#include "desktop/DesktopCaptureService.h"
#include "desktop/DesktopPhotoLibraryService.h"
#include "desktop/DesktopPhotoPicker.h"
#include "desktop/DesktopShareService.h"
#include "dragdrop/DragDropManager.h"
#include "rating/FrameClock.h"
#include "rating/RatingController.h"

#include <QQmlEngine>

// One test's own set of app-wide services, with fakes for the device, handed
// to the engines the test builds. It outlives those engines. Analytics
// records into `calls`.
struct TestServices
{
    QStringList calls;
    RecordingGoogleAnalytics googleAnalytics {&calls};
    AbsentFirebase firebase;
    AbsentFacebook facebook;
    Analytics analytics {&googleAnalytics, &firebase, &facebook};
    FrameClock clock;
    // What the engine's animations run on; a test may point it at a clock of its own.
    AnimationClock *animationClock = &clock;
    AlertPopup alerts;
    DB database {&alerts};
    SharedData journey {&database};
    RatingController rating {&journey};
    FakeLocationService locationService;
    GeolocationController location {&locationService};
    FakeCameraService cameraService;
    // The file camera of VERDANTA_CAMERA_SOURCE when a test sets it; no camera otherwise.
    DesktopCaptureService capture;
    CameraController camera {&cameraService, &capture};
    // The root view's real dialog; a test may answer it with choose() or cancel().
    DesktopPhotoPicker photoPicker;
    DesktopPhotoLibraryService photoLibrary {&photoPicker};
    CameraRollController cameraRoll {&photoLibrary};
    TextureStore textures;
    Assets assets {&textures};
    Helpers helpers {&journey};
    ScreenshotController screenshots;
    DragDropManager dragDrop;
    RecordingUrlOpener urlOpener {&calls};
    DesktopShareService share;
    // Nothing listens there: a sync that is started fails at once.
    QString apiUrl = QStringLiteral("http://127.0.0.1:9");

    AppServices *publishOn(QQmlEngine *engine)
    {
        auto *services = new AppServices(engine);
        services->setAnalytics(&analytics);
        services->setClock(animationClock);
        services->setAlerts(&alerts);
        services->setDatabase(&database);
        services->setJourney(&journey);
        services->setRating(&rating);
        services->setLocation(&location);
        services->setCamera(&camera);
        services->setCameraRoll(&cameraRoll);
        services->setPhotoPicker(&photoPicker);
        services->setAssets(&assets);
        services->setHelpers(&helpers);
        services->setScreenshots(&screenshots);
        services->setDragDrop(&dragDrop);
        services->setUrlOpener(&urlOpener);
        services->setFacebook(&facebook);
        services->setShare(&share);
        services->setApiUrl(apiUrl);
        return services;
    }
};
