/*
 * Passes the picker's chosen path to load, which decodes the file on a pool thread and reports
 * back on this object's thread. A canceled dialog is forwarded as it is.
 */
#include "DesktopPhotoLibraryService.h"

#include "PhotoLoader.h"
#include "platform/PhotoPicker.h"

#include <QFutureWatcher>
#include <QtConcurrent>

DesktopPhotoLibraryService::DesktopPhotoLibraryService(PhotoPicker *picker) : m_picker(picker)
{
    if (!m_picker)
        return;
    connect(m_picker, &PhotoPicker::picked, this, &DesktopPhotoLibraryService::load);
    connect(m_picker, &PhotoPicker::canceled, this, &PhotoLibraryService::pickerCanceled);
}

PhotoLibraryService::Authorisation DesktopPhotoLibraryService::authorisationStatus() const
{
    return m_picker && m_picker->isAvailable() ? Authorisation::Authorised : Authorisation::Restricted;
}

void DesktopPhotoLibraryService::requestAccess()
{
    QMetaObject::invokeMethod(
            this, [this] { emit authorisationChanged(authorisationStatus()); }, Qt::QueuedConnection);
}

void DesktopPhotoLibraryService::openPicker()
{
    if (m_picker)
        m_picker->open();
}

void DesktopPhotoLibraryService::load(const QString &path)
{
    // A camera's photo takes a while to decode, even scaled; the screen keeps moving.
    auto *watcher = new QFutureWatcher<PhotoLoader::Result>(this);
    // Connected before setFuture, so even a very quick load cannot finish unseen. Each load has
    // its own watcher, a child of this service, so loads that overlap do not disturb each other.
    connect(watcher, &QFutureWatcher<PhotoLoader::Result>::finished, this, [this, watcher, path] {
        const PhotoLoader::Result result = watcher->result();
        watcher->deleteLater();
        if (result.error.isEmpty())
            emit assetsLoaded({result.asset});
        else
            emit assetLoadFailed(result.error, path);
    });
    // Read here and captured by value with the path, so the worker thread never touches this
    // object.
    const PhotoBound bound = photoBound();
    watcher->setFuture(QtConcurrent::run([path, bound] { return PhotoLoader::load(path, bound); }));
}
