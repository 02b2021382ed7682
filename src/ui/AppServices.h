#pragma once

#include "debug/Debugger.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AlertPopup;
class Analytics;
class AnimationClock;
class Assets;
class CameraController;
class CameraRollController;
class DB;
class GeolocationController;
class Helpers;
class RatingController;
class ScreenshotController;
class EditorSave;
class DragDropManager;
class PhotoPicker;
class SharedData;
class TextureStore;
class UrlOpener;
class UserPhotoProvider;
class FacebookService;
class ShareService;

// The app-wide services one engine's views and screens work with, handed
// over by whoever built the engine: the app's entry class, or a test with
// fakes. It holds no service; each outlives the engine. Screens and items
// reach it through their engine, never through a global.
class AppServices : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString apiUrl READ apiUrl NOTIFY servicesChanged)

public:
    // Publishes the services on the engine, which owns this object.
    explicit AppServices(QQmlEngine *engine);

    // The services of the engine, or of the engine that built the object; null without.
    static AppServices *of(const QQmlEngine *engine);
    static AppServices *of(const QObject *object);
    static AppServices *create(QQmlEngine *engine, QJSEngine *);

    AlertPopup *alerts() const { return m_alerts; }
    void setAlerts(AlertPopup *alerts);
    DB *database() const { return m_database; }
    void setDatabase(DB *database);
    SharedData *journey() const { return m_journey; }
    void setJourney(SharedData *journey);
    RatingController *rating() const { return m_rating; }
    void setRating(RatingController *rating);
    GeolocationController *location() const { return m_location; }
    void setLocation(GeolocationController *location);
    CameraController *camera() const { return m_camera; }
    void setCamera(CameraController *camera);
    CameraRollController *cameraRoll() const { return m_cameraRoll; }
    void setCameraRoll(CameraRollController *cameraRoll);
    // The picture dialog that the root view hosts on a desktop; null elsewhere.
    PhotoPicker *photoPicker() const { return m_photoPicker; }
    void setPhotoPicker(PhotoPicker *picker);
    Analytics *analytics() const { return m_analytics; }
    void setAnalytics(Analytics *analytics);
    AnimationClock *clock() const { return m_clock; }
    void setClock(AnimationClock *clock);
    TextureStore *textures() const { return m_textures; }
    // Also serves the store's pictures to the engine as "image://assets/".
    void setAssets(Assets *assets);
    Assets *assets() const { return m_assets; }
    Helpers *helpers() const { return m_helpers; }
    void setHelpers(Helpers *helpers);
    // The picture of the styled space, from the editor to the result screen.
    ScreenshotController *screenshots() const { return m_screenshots; }
    void setScreenshots(ScreenshotController *screenshots);
    // The editor's work kept on disk as it goes; null where nothing is kept.
    EditorSave *editorSave() const { return m_editorSave; }
    void setEditorSave(EditorSave *save);
    DragDropManager *dragDrop() const { return m_dragDrop; }
    void setDragDrop(DragDropManager *dragDrop);
    // Serves the user's photo to the engine as "image://userphoto/".
    UserPhotoProvider *userPhotos() const;
    UrlOpener *urlOpener() const { return m_urlOpener; }
    void setUrlOpener(UrlOpener *opener);
    // The social network's app, for its link-share dialog.
    FacebookService *facebook() const { return m_facebook; }
    void setFacebook(FacebookService *facebook);
    ShareService *share() const { return m_share; }
    void setShare(ShareService *share);
    // The content server the loading screen's synchronisation talks to.
    QString apiUrl() const { return m_apiUrl; }
    void setApiUrl(const QString &url);

    // A service for a QML singleton's create(): kept by C++, or null with an
    // error when the engine was given none.
    template<typename T>
    static T *publish(const AppServices *services, T *(AppServices::*service)() const, const char *name)
    {
        T *object = services ? (services->*service)() : nullptr;
        if (!object) {
            Debugger::error(lcServices(), "[Services] The engine was given no", name);
            return nullptr;
        }
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        return object;
    }

signals:
    void servicesChanged();

private:
    AlertPopup *m_alerts = nullptr;
    DB *m_database = nullptr;
    SharedData *m_journey = nullptr;
    RatingController *m_rating = nullptr;
    GeolocationController *m_location = nullptr;
    CameraController *m_camera = nullptr;
    CameraRollController *m_cameraRoll = nullptr;
    PhotoPicker *m_photoPicker = nullptr;
    Analytics *m_analytics = nullptr;
    AnimationClock *m_clock = nullptr;
    TextureStore *m_textures = nullptr;
    Assets *m_assets = nullptr;
    Helpers *m_helpers = nullptr;
    ScreenshotController *m_screenshots = nullptr;
    EditorSave *m_editorSave = nullptr;
    DragDropManager *m_dragDrop = nullptr;
    UrlOpener *m_urlOpener = nullptr;
    FacebookService *m_facebook = nullptr;
    ShareService *m_share = nullptr;
    QString m_apiUrl;
};
