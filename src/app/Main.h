#pragma once

#include "AppLifecycle.h"
#include "DeviceOptions.h"
#include "platform/DeliveryGroup.h"

#include <QObject>
#include <QPointer>

#include <memory>

#include "Bootstrap.h"
#include <QQuickWindow>

class AlertPopup;
class Analytics;
class AppServices;
class Assets;
class CameraController;
class CameraRollController;
class CameraService;
class CaptureService;
class DB;
class DesktopPhotoPicker;
class ShareService;
class FrameClock;
class GeolocationController;
class Helpers;
class LocationService;
class NetworkFacebook;
class NetworkFirebase;
class NetworkGoogleAnalytics;
class PhotoLibraryService;
class QNetworkAccessManager;
class QQmlEngine;
class QWindow;
class RatingController;
class ScreenshotController;
class EditorSave;
class DragDropManager;
class SharedData;
class TextureStore;
class UrlOpener;

// The entry class and the app's one composition root: fixes the display
// metrics of the device, creates every app-wide service in dependency order
// and hands them to the engine, opens the window with the root view,
// initialises the device services and logs the metrics. It pauses rendering
// and the animation clock while the app is in the background.
class Main : public QObject
{
    Q_OBJECT
public:
    explicit Main(const DeviceOptions &options, QObject *parent = nullptr);
    ~Main() override;

    // Opens the window; false if the root view could not be built.
    bool start();
    // The --self-test run (SelfTest); non-zero when anything failed or warned.
    int runSelfTest();

    QQuickWindow *window() const { return m_window; }
    Bootstrap *bootstrap() const { return m_bootstrap; }
    AppServices *services() const;
    int warningCount() const { return m_warnings; }

private:
    void setupStage();
    void createServices();
    void publishServices();
    void applySizes();
    void initializeServices();
    void collectDeliveries();
    // Quitting: waits briefly for sends in flight and stores the rest.
    void finishDeliveries();
    void onApplicationStateChanged(Qt::ApplicationState state);
    void onVisibilityChanged(int visibility);

    DeviceOptions m_options;
    // Made before and destroyed after the engine that uses them; the network
    // outlives the back ends that send through it.
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<UrlOpener> m_urlOpener;
    std::unique_ptr<NetworkGoogleAnalytics> m_googleAnalytics;
    std::unique_ptr<NetworkFirebase> m_firebase;
    std::unique_ptr<NetworkFacebook> m_facebook;
    DeliveryGroup m_deliveries;
    std::unique_ptr<ShareService> m_share;
    std::unique_ptr<Analytics> m_analytics;
    std::unique_ptr<FrameClock> m_clock;
    std::unique_ptr<AlertPopup> m_alerts;
    std::unique_ptr<DB> m_database;
    std::unique_ptr<SharedData> m_journey;
    std::unique_ptr<ScreenshotController> m_screenshots;
    std::unique_ptr<EditorSave> m_editorSave;
    std::unique_ptr<DragDropManager> m_dragDrop;
    std::unique_ptr<RatingController> m_rating;
    std::unique_ptr<LocationService> m_locationService;
    std::unique_ptr<GeolocationController> m_location;
    std::unique_ptr<CameraService> m_cameraService;
    std::unique_ptr<CaptureService> m_captureService;
    std::unique_ptr<CameraController> m_camera;
    std::unique_ptr<DesktopPhotoPicker> m_photoPicker;
    std::unique_ptr<PhotoLibraryService> m_photoLibrary;
    std::unique_ptr<CameraRollController> m_cameraRoll;
    std::unique_ptr<TextureStore> m_textures;
    std::unique_ptr<Assets> m_assets;
    std::unique_ptr<Helpers> m_helpers;
    std::unique_ptr<QQmlEngine> m_engine;
    QPointer<AppServices> m_services;
    QPointer<QQuickWindow> m_window;
    QPointer<Bootstrap> m_bootstrap;
    AppLifecycle m_lifecycle;
    int m_warnings = 0;
    bool m_deliveriesFinished = false;
    double m_windowScale = 1;
};
