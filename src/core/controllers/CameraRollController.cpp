/*
 * Walks one photo choice through a chain of signals. choosePictures() subscribes to the library's
 * answer and calls requestAccess(); a grant, already there or given later, is emitted as
 * accessAuthorized, whose slot subscribes to the picker's results and opens it. A loaded asset is
 * shrunk and turned on a worker thread, and its two pictures come back to this object's thread for
 * pictureSelected. dispose() undoes the subscriptions and raises m_generation, the counter by
 * which a result from an earlier run is recognised and dropped.
 */
#include "CameraRollController.h"

#include "debug/Debugger.h"
#include "utils/ExifOrientation.h"
#include "utils/TextureLimit.h"

#include <QFutureWatcher>
#include <QTransform>
#include <QtConcurrent>

namespace {
// Carries both pictures out of the worker as the single result a future can hold; a null member
// tells the receiver that the work failed.
struct UprightPicture
{
    QImage photo;
    QImage preview;
};
} // namespace

CameraRollController::CameraRollController(PhotoLibraryService *library, QObject *parent)
    : QObject(parent), m_library(library)
{ }

bool CameraRollController::isSupported() const
{
    return library().isSupported();
}

// Tags outside the three pairs, "1" and an empty tag among them, fall through to 0, so the picture
// stays as stored.
int CameraRollController::quarterTurnsFor(const QString &orientationTag)
{
    if (orientationTag == QLatin1String("8") || orientationTag == QLatin1String("5"))
        return 1;
    if (orientationTag == QLatin1String("3") || orientationTag == QLatin1String("4"))
        return 2;
    if (orientationTag == QLatin1String("6") || orientationTag == QLatin1String("7"))
        return 3;
    return 0;
}

bool CameraRollController::isMirroredFor(const QString &orientationTag)
{
    return orientationTag == QLatin1String("2") || orientationTag == QLatin1String("4") ||
           orientationTag == QLatin1String("5") || orientationTag == QLatin1String("7");
}

// Mirrors first and turns second; for "5" and "7" the reverse order would give a picture upside
// down. Tag "5" flips left to right, then turns a quarter counter-clockwise, and a 400x300 picture
// ends as 300x400.
QImage CameraRollController::upright(const QImage &stored, const QString &orientationTag)
{
    const QImage unmirrored = isMirroredFor(orientationTag) ? stored.mirrored(true, false) : stored;
    const int turns = quarterTurnsFor(orientationTag);
    // QTransform::rotate() counts clockwise on an image, hence the minus sign: tag "6" gives 3
    // turns, so -270 degrees, which is the same as 90 clockwise.
    return turns == 0 ? unmirrored : unmirrored.transformed(QTransform().rotate(-90.0 * turns));
}

void CameraRollController::choosePictures()
{
    // Both connections must stand before requestAccess(), because with access already granted
    // accessAuthorized is emitted inside that call. They are unique so that choosing again without
    // a dispose() in between does not run the slots twice.
    PhotoLibraryService &service = library();
    connect(&service, &PhotoLibraryService::authorisationChanged, this, &CameraRollController::onAuthorisationChanged,
            Qt::UniqueConnection);
    connect(this, &CameraRollController::accessAuthorized, this, &CameraRollController::onAccessAuthorized,
            Qt::UniqueConnection);
    requestAccess();
}

// Opens no picker itself: that hangs on the connection choosePictures() makes. An unsupported
// library or a standing refusal ends the run at once with terminated.
void CameraRollController::requestAccess()
{
    Debugger::info(lcCameraRoll(), "[Camera Roll] Requesting access...");
    PhotoLibraryService &service = library();
    if (!service.isSupported()) {
        Debugger::warn(lcCameraRoll(), "[Camera Roll] Not supported");
        emit terminated();
        return;
    }
    switch (service.authorisationStatus()) {
    case PhotoLibraryService::Authorisation::NotDetermined:
    // Here an explanation being due still leads to a request; the same state arriving as an answer
    // in onAuthorisationChanged() ends the run.
    case PhotoLibraryService::Authorisation::ShouldExplain:
        service.requestAccess();
        break;
    case PhotoLibraryService::Authorisation::Denied:
    case PhotoLibraryService::Authorisation::Unknown:
    case PhotoLibraryService::Authorisation::Restricted:
        Debugger::warn(lcCameraRoll(), "[Camera Roll] ACCESS DENIED: You should inform your user appropriately");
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
        Debugger::warn(lcCameraRoll(), "[Camera Roll] SHOULD_EXPLAIN: Should display a reason you need this feature.");
        emit terminated();
        break;
    case PhotoLibraryService::Authorisation::Authorised:
        emit accessAuthorized();
        break;
    case PhotoLibraryService::Authorisation::Restricted:
    case PhotoLibraryService::Authorisation::Denied:
        Debugger::warn(lcCameraRoll(), "[Camera Roll] RESTRICTED / DENIED");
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
    Debugger::info(lcCameraRoll(), "[Camera Roll] Access granted!");
    PhotoLibraryService &service = library();
    // The picker's three outcomes are connected before it opens so that none is missed, and
    // uniquely because each grant passes through here.
    connect(&service, &PhotoLibraryService::assetsLoaded, this, &CameraRollController::onAssetsLoaded,
            Qt::UniqueConnection);
    connect(&service, &PhotoLibraryService::assetLoadFailed, this, &CameraRollController::onAssetLoadFailed,
            Qt::UniqueConnection);
    connect(&service, &PhotoLibraryService::pickerCanceled, this, &CameraRollController::onPickerCanceled,
            Qt::UniqueConnection);
    // The bound is handed over before the picker opens and uses the stage size known at this
    // moment, so setStagePixels() has to come earlier. turnUpright() applies the same kind of
    // bound again to whatever arrives.
    service.setPhotoBound(PhotoBound(m_stagePixels, TextureLimit::maxTextureSize()));
    service.openPicker();
}

void CameraRollController::onAssetsLoaded(const QList<PhotoLibraryService::Asset> &assets)
{
    if (assets.isEmpty()) {
        fail(QStringLiteral("no picture was loaded"), QStringLiteral("the picker handed over nothing"));
        return;
    }
    // Only the first picture counts; further ones in the list are ignored.
    const PhotoLibraryService::Asset &asset = assets.first();
    Debugger::info(lcCameraRoll(), "[Camera Roll] Asset loaded");
    Debugger::info(lcCameraRoll(), "[Camera Roll] -> orientation: ", asset.orientation);
    // Ruling out an empty bitmap here means that a null picture after turnUpright() points to the
    // turning itself.
    if (asset.bitmap.isNull()) {
        fail(QStringLiteral("the picture is empty"), QStringLiteral("no bitmap with the asset"));
        return;
    }
    turnUpright(asset);
}

void CameraRollController::turnUpright(const PhotoLibraryService::Asset &asset)
{
    // Turning a photo takes a while; the screen keeps moving.
    const QString tag = asset.orientation;
    const int limit = TextureLimit::maxTextureSize();
    const PhotoBound bound(m_stagePixels, limit);
    // Remembers which run this picture belongs to. If it starts at 0 and dispose() makes the
    // counter 1, the finished handler sees the difference and emits nothing.
    const int generation = m_generation;
    auto *watcher = new QFutureWatcher<UprightPicture>(this);
    // Connected before the future is set, so that even a very quick worker cannot finish
    // unnoticed. With this object as context, the handler runs on its thread and not at all once
    // it is destroyed.
    connect(watcher, &QFutureWatcher<UprightPicture>::finished, this, [this, watcher, generation] {
        const UprightPicture picture = watcher->result();
        // Comes before the generation check so that the watcher of a dropped run is freed too.
        watcher->deleteLater();
        if (generation != m_generation)
            return;
        if (picture.photo.isNull() || picture.preview.isNull()) {
            fail(QStringLiteral("the picture could not be turned"), QStringLiteral("out of memory"));
            return;
        }
        emit pictureSelected(picture.photo, picture.preview);
    });
    // The worker gets its own QImage handle, which shares the pixels, and captures neither the
    // asset reference nor this object, so it can outlast both.
    const QImage bitmap = asset.bitmap;
    watcher->setFuture(QtConcurrent::run([bitmap, tag, limit, bound] {
        UprightPicture picture;
        // A library that hands over more than the bound is shrunk before turning.
        const QSize stored = bitmap.size();
        // The bound applies to the picture as seen, so for a sideways one the sides are swapped
        // before fitting and swapped back after. A stored 4000x3000 is fitted as 3000x4000; if
        // that gives 1500x2000, the stored picture is scaled to 2000x1500 and turning makes it
        // 1500x2000.
        const bool sideways = ExifOrientation::swapsSides(tag);
        QSize wanted = bound.fit(sideways ? stored.transposed() : stored);
        if (sideways)
            wanted.transpose();
        const QImage fitted =
                wanted == stored ? bitmap : bitmap.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Turning after the shrinking moves fewer pixels and needs less memory.
        picture.photo = upright(fitted, tag);
        picture.preview = TextureLimit::fitted(picture.photo, limit);
        return picture;
    }));
}

// The path goes to the log only; listeners of pictureFailed get just the message.
void CameraRollController::onAssetLoadFailed(const QString &message, const QString &path)
{
    fail(message, QStringLiteral("while loading ") + path);
}

void CameraRollController::onPickerCanceled()
{
    Debugger::info(lcCameraRoll(), "[Camera Roll] Canceled");
    emit canceled();
}

// Mirrors the connections of choosePictures() and onAccessAuthorized(): one added there needs its
// disconnect here. A worker already running is not stopped, only its result is ignored. Choosing
// again afterwards connects everything anew.
void CameraRollController::dispose()
{
    Debugger::info(lcCameraRoll(), "[Camera Roll] Disposing...");
    ++m_generation;
    PhotoLibraryService &service = library();
    disconnect(&service, &PhotoLibraryService::authorisationChanged, this,
               &CameraRollController::onAuthorisationChanged);
    disconnect(&service, &PhotoLibraryService::assetsLoaded, this, &CameraRollController::onAssetsLoaded);
    disconnect(&service, &PhotoLibraryService::assetLoadFailed, this, &CameraRollController::onAssetLoadFailed);
    disconnect(&service, &PhotoLibraryService::pickerCanceled, this, &CameraRollController::onPickerCanceled);
    disconnect(this, &CameraRollController::accessAuthorized, this, &CameraRollController::onAccessAuthorized);
}

void CameraRollController::fail(const QString &message, const QString &detail)
{
    Debugger::fatal(lcCameraRoll(), "[Camera Roll] onAssetLoaded_handler error: ", message);
    Debugger::fatal(lcCameraRoll(), "[Camera Roll] ", detail);
    emit pictureFailed(message);
}
