/*
 * Gathers the application's services on one object per QML engine, so that code can find them from
 * the engine or from an object it created. The object is a child of its engine, and of() looks it
 * up through that relation. The setters store plain pointers without taking ownership, and all
 * announce changes through the single servicesChanged signal. Two image providers are registered
 * along the way, one on construction and one when the assets arrive.
 */
#include "AppServices.h"

#include "AssetImageProvider.h"
#include "Assets.h"
#include "Helpers.h"
#include "TextureStore.h"
#include "UserPhotoProvider.h"
#include "controllers/AlertPopup.h"
#include "controllers/CameraController.h"
#include "controllers/GeolocationController.h"
#include "data/DB.h"
#include "data/SharedData.h"
#include "rating/AnimationClock.h"
#include "rating/RatingController.h"

AppServices::AppServices(QQmlEngine *engine) : QObject(engine)
{
    // The engine takes ownership of a provider added to it, so the new object is not deleted here.
    // The check keeps one already registered under this id.
    if (engine && !engine->imageProvider(UserPhotoProvider::PROVIDER_ID))
        engine->addImageProvider(UserPhotoProvider::PROVIDER_ID, new UserPhotoProvider);
}

UserPhotoProvider *AppServices::userPhotos() const
{
    auto *engine = qobject_cast<QQmlEngine *>(parent());
    // The cast is unchecked: it relies on this id being used for a UserPhotoProvider and nothing
    // else. Without an engine as parent the result is null.
    return engine ? static_cast<UserPhotoProvider *>(engine->imageProvider(UserPhotoProvider::PROVIDER_ID)) : nullptr;
}

AppServices *AppServices::of(const QQmlEngine *engine)
{
    // Direct children are enough, since the constructor makes the engine the parent, and the
    // search skips objects deeper in the tree.
    return engine ? engine->findChild<AppServices *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

AppServices *AppServices::of(const QObject *object)
{
    // qmlEngine() gives null for an object that has no engine, and the other overload passes that
    // on as null.
    return object ? of(qmlEngine(object)) : nullptr;
}

AppServices *AppServices::create(QQmlEngine *engine, QJSEngine *)
{
    AppServices *services = of(engine);
    if (!services) {
        Debugger::error(lcServices(), "[Services] The engine was given no services.");
        return nullptr;
    }
    // The QML engine would otherwise take over a singleton returned from create(). This one
    // already belongs to the engine as its child.
    QQmlEngine::setObjectOwnership(services, QQmlEngine::CppOwnership);
    return services;
}

void AppServices::setAlerts(AlertPopup *alerts)
{
    m_alerts = alerts;
    emit servicesChanged();
}

void AppServices::setDatabase(DB *database)
{
    m_database = database;
    emit servicesChanged();
}

void AppServices::setJourney(SharedData *journey)
{
    m_journey = journey;
    emit servicesChanged();
}

void AppServices::setRating(RatingController *rating)
{
    m_rating = rating;
    emit servicesChanged();
}

void AppServices::setLocation(GeolocationController *location)
{
    m_location = location;
    emit servicesChanged();
}

void AppServices::setCamera(CameraController *camera)
{
    m_camera = camera;
    emit servicesChanged();
}

void AppServices::setCameraRoll(CameraRollController *cameraRoll)
{
    m_cameraRoll = cameraRoll;
    emit servicesChanged();
}

void AppServices::setPhotoPicker(PhotoPicker *picker)
{
    m_photoPicker = picker;
    emit servicesChanged();
}

void AppServices::setAnalytics(Analytics *analytics)
{
    m_analytics = analytics;
    emit servicesChanged();
}

void AppServices::setClock(AnimationClock *clock)
{
    m_clock = clock;
    emit servicesChanged();
}

void AppServices::setAssets(Assets *assets)
{
    m_assets = assets;
    // The texture store always comes from the assets and has no setter of its own; null assets
    // clear both pointers.
    m_textures = assets ? assets->store() : nullptr;
    auto *engine = qobject_cast<QQmlEngine *>(parent());
    // The provider needs a store to serve from, so registration waits until one is there, and
    // happens once per engine.
    if (engine && m_textures && !engine->imageProvider(Assets::PROVIDER_ID))
        engine->addImageProvider(Assets::PROVIDER_ID, new AssetImageProvider(m_textures));
    emit servicesChanged();
}

void AppServices::setHelpers(Helpers *helpers)
{
    m_helpers = helpers;
    emit servicesChanged();
}

void AppServices::setScreenshots(ScreenshotController *screenshots)
{
    m_screenshots = screenshots;
    emit servicesChanged();
}

void AppServices::setEditorSave(EditorSave *save)
{
    m_editorSave = save;
    emit servicesChanged();
}

void AppServices::setDragDrop(DragDropManager *dragDrop)
{
    m_dragDrop = dragDrop;
    emit servicesChanged();
}

void AppServices::setUrlOpener(UrlOpener *opener)
{
    m_urlOpener = opener;
    emit servicesChanged();
}

void AppServices::setFacebook(FacebookService *facebook)
{
    m_facebook = facebook;
    emit servicesChanged();
}

void AppServices::setShare(ShareService *share)
{
    m_share = share;
    emit servicesChanged();
}

void AppServices::setApiUrl(const QString &url)
{
    m_apiUrl = url;
    emit servicesChanged();
}
