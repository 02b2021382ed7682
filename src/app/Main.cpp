/*
 * Creates the services, publishes them to QML, builds the window with the root view and ties them
 * all to the app's lifecycle. start() runs in a fixed order: stage metrics, services, engine,
 * window, root view, and last the back ends' own initialisation. QML gets plain pointers to
 * services held here, so these must outlive whatever uses them. Application and window state both
 * feed one lifecycle object, which pauses and resumes the view, clock and analytics. Pending
 * deliveries are stored at each pause and finished once at the end.
 */
#include "Main.h"

#include "AppServices.h"
#include "Assets.h"
#include "Bootstrap.h"
#include "DebugKeys.h"
#include "EscapeKey.h"
#include "Helpers.h"
#include "ScreenshotController.h"
#include "SelfTest.h"
#include "StartupMarks.h"
#include "TextureStore.h"
#include "Theme.h"
#include "controllers/AlertPopup.h"
#include "controllers/Analytics.h"
#include "controllers/BugsnagController.h"
#include "controllers/CameraController.h"
#include "controllers/CameraRollController.h"
#include "controllers/GeolocationController.h"
#include "data/DB.h"
#include "data/DbVersion.h"
#include "data/SharedData.h"
#include "data/models/ImagePaths.h"
#include "debug/Debugger.h"
#include "desktop/DesktopCameraService.h"
#include "desktop/DesktopCaptureService.h"
#include "desktop/DesktopLocationService.h"
#include "desktop/DesktopPhotoLibraryService.h"
#include "desktop/DesktopPhotoPicker.h"
#include "desktop/DesktopShareService.h"
#include "desktop/DesktopUrlOpener.h"
#include "dragdrop/DragDropManager.h"
#include "editor/EditorSave.h"
#include "navigation/ScreenHost.h"
#include "navigation/ScreenNavigator.h"
#include "network/NetworkCrashNotifier.h"
#include "network/NetworkFacebook.h"
#include "network/NetworkFirebase.h"
#include "network/NetworkGoogleAnalytics.h"
#include "platform/CrashCapture.h"
#include "platform/DeliveryQueue.h"
#include "platform/DeviceServices.h"
#include "platform/FacebookService.h"
#include "platform/FirebaseService.h"
#include "platform/GoogleAnalyticsService.h"
#include "rating/FrameClock.h"
#include "rating/RatingController.h"
#include "utils/AppPaths.h"
#include "utils/DeviceInfo.h"
#include "utils/ScreenSetup.h"
#include "utils/Settings.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

#include <exception>

Main::Main(const DeviceOptions &options, QObject *parent) : QObject(parent), m_options(options)
{
    // The overrides are set this early because setupStage() reads the operating system from
    // DeviceInfo. Empty options leave the detected values alone.
    if (!m_options.os.isEmpty())
        DeviceInfo::setOs(m_options.os);
    if (!m_options.manufacturer.isEmpty())
        DeviceInfo::setManufacturer(m_options.manufacturer);

    // The pointers are tested because the lifecycle exists from construction, while the view,
    // clock and analytics are made in start(). Storing comes last, so that anything the
    // deactivation event has queued is stored as well.
    connect(&m_lifecycle, &AppLifecycle::paused, this, [this] {
        if (m_bootstrap)
            m_bootstrap->setRunning(false);
        if (m_clock)
            m_clock->setPaused(true);
        if (m_analytics)
            m_analytics->eventFb(Analytics::FB_DEACTIVATE_APP);
        // The app may never come back: what is pending survives in storage.
        m_deliveries.storeAll();
    });
    // Undoes the pause in reverse: the clock runs again before the screens do. The explicit update
    // asks for a fresh frame even when nothing on the screen has changed.
    connect(&m_lifecycle, &AppLifecycle::resumed, this, [this] {
        if (m_clock)
            m_clock->setPaused(false);
        if (m_bootstrap)
            m_bootstrap->setRunning(true);
        if (m_window)
            m_window->update();
        if (m_analytics)
            m_analytics->eventFb(Analytics::FB_ACTIVATE_APP);
    });
}

Main::~Main()
{
    // Deliveries are finished first, while the queues and the network they use still exist. The
    // window has no parent to delete it, so it goes here, ahead of the members, which are
    // destroyed after this body.
    finishDeliveries();
    delete m_window;
    // The process's notifier sends through this Main's network.
    DeviceServices::reset();
}

AppServices *Main::services() const
{
    return m_services;
}

void Main::createServices()
{
    // One network for every outside service; each back end is built from its
    // settings and stays unsupported (sending nothing) while they are empty.
    m_network = std::make_unique<QNetworkAccessManager>();
    // Crash reports come from anywhere, the terminate handler too: the
    // notifier is the process's.
    DeviceServices::setCrashNotifier(std::make_unique<NetworkCrashNotifier>(
            Settings::bugsnagEndpoint(), m_network.get(),
            AppPaths::privateStorage() + QLatin1Char('/') + QLatin1String(CrashCapture::FOLDER)));
    m_urlOpener = std::make_unique<DesktopUrlOpener>();
    // The start time in seconds serves as one session id, shared by Google Analytics and Firebase
    // so that both report the same run.
    const QString session = QString::number(QDateTime::currentSecsSinceEpoch());
    m_googleAnalytics = std::make_unique<NetworkGoogleAnalytics>(
            ServiceAccount {Settings::gaMeasurementId(), Settings::gaApiSecret(), Settings::gaEndpoint()}, session,
            m_network.get());
    m_firebase = std::make_unique<NetworkFirebase>(
            ServiceAccount {Settings::firebaseAppId(), Settings::firebaseApiSecret(), Settings::firebaseEndpoint()},
            session, m_network.get());
    m_facebook = std::make_unique<NetworkFacebook>(
            ServiceAccount {Settings::facebookAppId(), Settings::facebookClientToken(), Settings::facebookEndpoint()},
            m_network.get());
    m_share = std::make_unique<DesktopShareService>();
    m_analytics = std::make_unique<Analytics>(m_googleAnalytics.get(), m_firebase.get(), m_facebook.get());
    m_clock = std::make_unique<FrameClock>();
    m_alerts = std::make_unique<AlertPopup>();
    m_database = std::make_unique<DB>(m_alerts.get());
    m_journey = std::make_unique<SharedData>(m_database.get());
    m_screenshots = std::make_unique<ScreenshotController>();
    m_editorSave = std::make_unique<EditorSave>();
    m_dragDrop = std::make_unique<DragDropManager>();
    m_rating = std::make_unique<RatingController>(m_journey.get());
    m_locationService = std::make_unique<DesktopLocationService>();
    m_location = std::make_unique<GeolocationController>(m_locationService.get());
    m_cameraService = std::make_unique<DesktopCameraService>();
    m_captureService = std::make_unique<DesktopCaptureService>();
    m_camera = std::make_unique<CameraController>(m_cameraService.get(), m_captureService.get());
    m_photoPicker = std::make_unique<DesktopPhotoPicker>();
    m_photoLibrary = std::make_unique<DesktopPhotoLibraryService>(m_photoPicker.get());
    m_cameraRoll = std::make_unique<CameraRollController>(m_photoLibrary.get());
    m_textures = std::make_unique<TextureStore>();
    m_assets = std::make_unique<Assets>(m_textures.get());
    m_helpers = std::make_unique<Helpers>(m_journey.get());
}

void Main::publishServices()
{
    // The engine is the parent, so this object goes with it, while the services it points to stay
    // owned by Main. It therefore needs the engine to exist already.
    m_services = new AppServices(m_engine.get());
    m_services->setAnalytics(m_analytics.get());
    m_services->setClock(m_clock.get());
    m_services->setAlerts(m_alerts.get());
    m_services->setDatabase(m_database.get());
    m_services->setJourney(m_journey.get());
    m_services->setRating(m_rating.get());
    m_services->setLocation(m_location.get());
    m_services->setCamera(m_camera.get());
    m_services->setCameraRoll(m_cameraRoll.get());
    m_services->setPhotoPicker(m_photoPicker.get());
    m_services->setAssets(m_assets.get());
    m_services->setHelpers(m_helpers.get());
    m_services->setScreenshots(m_screenshots.get());
    m_services->setEditorSave(m_editorSave.get());
    m_services->setDragDrop(m_dragDrop.get());
    m_services->setUrlOpener(m_urlOpener.get());
    m_services->setFacebook(m_facebook.get());
    m_services->setShare(m_share.get());
    m_services->setApiUrl(Settings::apiUrl());
}

void Main::setupStage()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    QSize full = m_options.screen;
    // Used only when there is no screen to ask.
    double deviceDpi = 160;
    if (screen) {
        deviceDpi = screen->physicalDotsPerInch();
        // A size from the command line wins. Otherwise the geometry, given in device-independent
        // pixels, is turned into physical ones: 1280x800 at a ratio of 1.5 becomes 1920x1200.
        if (full.isEmpty())
            full = screen->geometry().size() * screen->devicePixelRatio();
    }
    if (full.isEmpty())
        full = QSize(1920, 1080);
    // Both densities are handed over: the one from the options, where 0 means none was given, and
    // the one measured on the screen.
    Theme::setupStage(static_cast<unsigned>(full.width()), static_cast<unsigned>(full.height()), m_options.dpi,
                      deviceDpi, DeviceInfo::os());
}

void Main::applySizes()
{
    // Also called whenever the window moves to another screen, so the scale is worked out afresh
    // from the stage size and not from the last result.
    if (!m_window || !m_bootstrap)
        return;
    const Theme *theme = Theme::instance();
    const QSize stage(theme->width(), theme->height());
    QSize available = stage;
    if (QScreen *screen = m_window->screen())
        available = screen->availableGeometry().size();
    // A desktop smaller than the stage shows it scaled down; the metrics stay.
    m_windowScale =
            std::min({1.0, double(available.width()) / stage.width(), double(available.height()) / stage.height()});
    m_bootstrap->setSize(stage);
    // Scaling about the default centre would shift the view away from the window's corner.
    m_bootstrap->setTransformOrigin(QQuickItem::TopLeft);
    m_bootstrap->setScale(m_windowScale);
    const QSize windowSize(qRound(stage.width() * m_windowScale), qRound(stage.height() * m_windowScale));
    m_window->resize(windowSize);
    // Equal minimum and maximum sizes keep the user from resizing the window, which the scaled
    // stage would not follow.
    m_window->setMinimumSize(windowSize);
    m_window->setMaximumSize(windowSize);
}

bool Main::start()
{
    // Installed first, so that messages from all the steps below pass through it.
    Debugger::installMessageHandler();
    setupStage();
    Debugger::enableTrace = true;
    // Content rows stamped at or after the shipped catalogue's version take
    // their pictures from the downloaded archive.
    ImagePaths::setShippedVersionSource([] { return DbVersion::versions().local; });

    createServices();
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    publishServices();
    m_engine->setOutputWarningsToStandardError(false);
    // Connected before any QML is loaded, so that warnings from building the root view are counted
    // too. The self-test adds this count to its failures.
    connect(m_engine.get(), &QQmlEngine::warnings, this, [this](const QList<QQmlError> &warnings) {
        for (const QQmlError &warning : warnings) {
            ++m_warnings;
            Debugger::warn(lcQml(), "[QML]", warning.toString());
        }
    });

    // Pictures of the interface made off screen (the e-mailed gauge) land on a
    // transparent surface, where sub-pixel text leaves coloured fringes; grey
    // edges are what phones draw anyway. Read when the first window is made.
    if (!qEnvironmentVariableIsSet("QSG_DISTANCEFIELD_ANTIALIASING"))
        qputenv("QSG_DISTANCEFIELD_ANTIALIASING", "gray");
    m_window = new QQuickWindow;
    m_window->setTitle(QStringLiteral("Verdanta"));
    m_window->setColor(Qt::black);

    QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Verdanta/App/BootstrapView.qml")));
    // Creation is split in two so that the root view gets its window and size before
    // completeCreate(). That call runs Bootstrap::componentComplete(), which builds the navigator
    // only if a window is there, and gives the host the size set by then.
    QObject *root = component.beginCreate(m_engine->rootContext());
    m_bootstrap = qobject_cast<Bootstrap *>(root);
    // Covers both a component that failed to load, where the root is null, and a root of another
    // type, which has to be deleted here.
    if (!m_bootstrap) {
        Debugger::fatal(lcApp(), "[App] The root view could not be built:", component.errorString());
        delete root;
        return false;
    }
    m_bootstrap->setParentItem(m_window->contentItem());
    applySizes();
    component.completeCreate();

    if (StartupMarks::isRequested())
        new StartupMarks(m_window, m_bootstrap, this);
    m_window->installEventFilter(new DebugKeys(m_window));
    // Qt asks the filter installed last first, so Escape is looked at here before the console's
    // keys. Both filters belong to the window and go with it.
    m_window->installEventFilter(new EscapeKey(m_bootstrap, services()->dragDrop(), m_window));
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &Main::onApplicationStateChanged);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Main::finishDeliveries);
    connect(m_window, &QWindow::visibilityChanged, this, [this](QWindow::Visibility v) { onVisibilityChanged(v); });
    connect(m_window, &QWindow::screenChanged, this, &Main::applySizes);

    // The self-test never shows the window, which is why onVisibilityChanged() ignores a hidden
    // one in that mode.
    if (!m_options.selfTest)
        m_window->show();
    Theme::logMetrics();
    initializeServices();
    return true;
}

void Main::initializeServices()
{
    // The desktop has no native service modules to start; the back ends
    // were made with the other services.
    FacebookService &facebook = *m_facebook;
    // A back end without its settings is passed over here, and the app starts all the same.
    if (facebook.isSupported())
        facebook.initialize(Settings::facebookAppId());
    m_analytics->init();
    BugsnagController::init(Settings::bugsnagKey());
    FirebaseService &firebase = *m_firebase;
    if (firebase.isSupported()) {
        Debugger::info(lcFirebase(), "[Firebase] Supported.");
        // A failed start is logged with the options used and leaves Crashlytics off; it does not
        // stop the app.
        if (!firebase.initializeApp()) {
            Debugger::warn(lcFirebase(), "Firebase config files not initialised.");
            Debugger::info(lcFirebase(), firebase.options());
        } else {
            firebase.enableCrashlytics();
        }
    } else {
        Debugger::warn(lcFirebase(), "[Firebase] NOT Supported.");
    }
    collectDeliveries();
}

void Main::collectDeliveries()
{
    // The notifier is kept for the process under a general type, and only the network one has a
    // queue. If another is in place the cast gives null, and the loop skips it like any other
    // missing queue.
    auto *notifier = dynamic_cast<NetworkCrashNotifier *>(DeviceServices::crashNotifier());
    for (DeliveryQueue *queue : {m_googleAnalytics->delivery(), m_firebase->delivery(), m_facebook->delivery(),
                                 notifier ? notifier->delivery() : nullptr}) {
        if (queue)
            m_deliveries.add(queue);
    }
}

void Main::finishDeliveries()
{
    // Reached both when the application is about to quit and from the destructor. The flag is set
    // before the work starts, so a second call does nothing, even one made during the first.
    if (m_deliveriesFinished)
        return;
    m_deliveriesFinished = true;
    m_deliveries.finish();
}

void Main::onApplicationStateChanged(Qt::ApplicationState state)
{
    // The inactive state is left out on purpose: losing the focus to another window does not pause
    // the app.
    if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden)
        m_lifecycle.deactivate();
    else if (state == Qt::ApplicationActive)
        m_lifecycle.activate();
}

void Main::onVisibilityChanged(int visibility)
{
    // Minimising may be reported here and through the application state as well. That does no
    // harm, because the lifecycle ignores a deactivation while already paused.
    if (visibility == QWindow::Minimized || visibility == QWindow::Hidden) {
        if (!m_options.selfTest)
            m_lifecycle.deactivate();
    } else {
        m_lifecycle.activate();
    }
}

int Main::runSelfTest()
{
    SelfTest test(m_engine.get(), m_bootstrap);
    // QML warnings weigh as much as failed checks: with every check passed, a single warning
    // logged since start() still makes the exit code 1.
    const int failures = test.run() + m_warnings;
    Debugger::info(lcSelfTest(), "[SelfTest] Views, screens, popups and the console checked; failures:", failures);
    return failures == 0 ? 0 : 1;
}
