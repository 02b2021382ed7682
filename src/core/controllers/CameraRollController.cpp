#include "CameraRollController.h"

#include "debug/Debugger.h"
#include "utils/TextureLimit.h"

#include <QFutureWatcher>
#include <QTransform>
#include <QtConcurrent>

namespace {
struct UprightPicture
{
    QImage photo;
    QImage preview;
};
} // namespace

CameraRollController::CameraRollController(PhotoLibraryService *library, QObject *parent)
    : QObject(parent), m_library(library)
{
}

bool CameraRollController::isSupported() const
{
    return library().isSupported();
}

int CameraRollController::quarterTurnsFor(const QString &orientationTag)
{
    if (orientationTag == QLatin1String("8"))
        return 1;
    if (orientationTag == QLatin1String("3"))
        return 2;
    if (orientationTag == QLatin1String("6"))
        return 3;
    return 0;
}

void CameraRollController::choosePictures()
{
    PhotoLibraryService &service = library();
    connect(&service, &PhotoLibraryService::authorisationChanged, this,
            &CameraRollController::onAuthorisationChanged, Qt::UniqueConnection);
    connect(this, &CameraRollController::accessAuthorized, this, &CameraRollController::onAccessAuthorized,
            Qt::UniqueConnection);
    requestAccess();
}

void CameraRollController::requestAccess()
{
    Debugger::info("[Camera Roll] Requesting access...");
    PhotoLibraryService &service = library();
    if (!service.isSupported()) {
        Debugger::warn("[Camera Roll] Not supported");
        emit terminated();
        return;
    }
    switch (service.authorisationStatus()) {
    case PhotoLibraryService::Authorisation::NotDetermined:
    case PhotoLibraryService::Authorisation::ShouldExplain:
        service.requestAccess();
        break;
    case PhotoLibraryService::Authorisation::Denied:
    case PhotoLibraryService::Authorisation::Unknown:
    case PhotoLibraryService::Authorisation::Restricted:
        Debugger::warn("[Camera Roll] ACCESS DENIED: You should inform your user appropriately");
        emit terminated();
        break;
    case PhotoLibraryService::Authorisation::Authorised:
        emit accessAuthorized();
        break;
    }
}

void CameraRollController::onAuthorisationChanged(PhotoLibraryService::Authorisation state)
{
    switch (state) {
    case PhotoLibraryService::Authorisation::ShouldExplain:
        Debugger::warn("[Camera Roll] SHOULD_EXPLAIN: Should display a reason you need this feature.");
        emit terminated();
        break;
    case PhotoLibraryService::Authorisation::Authorised:
        emit accessAuthorized();
        break;
    case PhotoLibraryService::Authorisation::Restricted:
    case PhotoLibraryService::Authorisation::Denied:
        Debugger::warn("[Camera Roll] RESTRICTED / DENIED");
        emit terminated();
        break;
    case PhotoLibraryService::Authorisation::NotDetermined:
    case PhotoLibraryService::Authorisation::Unknown:
        emit terminated();
        break;
    }
}

void CameraRollController::onAccessAuthorized()
{
    Debugger::info("[Camera Roll] Access granted!");
    PhotoLibraryService &service = library();
    connect(&service, &PhotoLibraryService::assetsLoaded, this, &CameraRollController::onAssetsLoaded,
            Qt::UniqueConnection);
    connect(&service, &PhotoLibraryService::assetLoadFailed, this, &CameraRollController::onAssetLoadFailed,
            Qt::UniqueConnection);
    connect(&service, &PhotoLibraryService::pickerCanceled, this, &CameraRollController::onPickerCanceled,
            Qt::UniqueConnection);
    service.setPhotoBound(PhotoBound(m_stagePixels, TextureLimit::maxTextureSize()));
    service.openPicker();
}

void CameraRollController::onAssetsLoaded(const QList<PhotoLibraryService::Asset> &assets)
{
    if (assets.isEmpty()) {
        fail(QStringLiteral("no picture was loaded"), QStringLiteral("the picker handed over nothing"));
        return;
    }
    const PhotoLibraryService::Asset &asset = assets.first();
    Debugger::info("[Camera Roll] Asset loaded");
    Debugger::info("[Camera Roll] -> orientation: ", asset.orientation);
    if (asset.bitmap.isNull()) {
        fail(QStringLiteral("the picture is empty"), QStringLiteral("no bitmap with the asset"));
        return;
    }
    turnUpright(asset);
}

void CameraRollController::turnUpright(const PhotoLibraryService::Asset &asset)
{
    // Turning a photo takes a while; the screen keeps moving.
    const int turns = quarterTurnsFor(asset.orientation);
    const int limit = TextureLimit::maxTextureSize();
    const PhotoBound bound(m_stagePixels, limit);
    const int generation = m_generation;
    auto *watcher = new QFutureWatcher<UprightPicture>(this);
    connect(watcher, &QFutureWatcher<UprightPicture>::finished, this, [this, watcher, generation] {
        const UprightPicture picture = watcher->result();
        watcher->deleteLater();
        if (generation != m_generation)
            return;
        if (picture.photo.isNull() || picture.preview.isNull()) {
            fail(QStringLiteral("the picture could not be turned"), QStringLiteral("out of memory"));
            return;
        }
        emit pictureSelected(picture.photo, picture.preview);
    });
    const QImage bitmap = asset.bitmap;
    watcher->setFuture(QtConcurrent::run([bitmap, turns, limit, bound] {
        UprightPicture picture;
        // A library that hands over more than the bound is shrunk before turning.
        const QSize stored = bitmap.size();
        QSize wanted = bound.fit((turns % 2) ? stored.transposed() : stored);
        if (turns % 2)
            wanted.transpose();
        const QImage fitted =
            wanted == stored ? bitmap : bitmap.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        picture.photo = turns == 0 ? fitted : fitted.transformed(QTransform().rotate(-90.0 * turns));
        picture.preview = TextureLimit::fitted(picture.photo, limit);
        return picture;
    }));
}

void CameraRollController::onAssetLoadFailed(const QString &message, const QString &path)
{
    fail(message, QStringLiteral("while loading ") + path);
}

void CameraRollController::onPickerCanceled()
{
    Debugger::info("[Camera Roll] Canceled");
    emit canceled();
}

void CameraRollController::dispose()
{
    Debugger::info("[Camera Roll] Disposing...");
    ++m_generation;
    PhotoLibraryService &service = library();
    disconnect(&service, &PhotoLibraryService::authorisationChanged, this, &CameraRollController::onAuthorisationChanged);
    disconnect(&service, &PhotoLibraryService::assetsLoaded, this, &CameraRollController::onAssetsLoaded);
    disconnect(&service, &PhotoLibraryService::assetLoadFailed, this, &CameraRollController::onAssetLoadFailed);
    disconnect(&service, &PhotoLibraryService::pickerCanceled, this, &CameraRollController::onPickerCanceled);
    disconnect(this, &CameraRollController::accessAuthorized, this, &CameraRollController::onAccessAuthorized);
}

void CameraRollController::fail(const QString &message, const QString &detail)
{
    Debugger::fatal("[Camera Roll] onAssetLoaded_handler error: ", message);
    Debugger::fatal("[Camera Roll] ", detail);
    emit pictureFailed(message);
}
