/*
 * Asks the attached view to show the dialog and turns its answer into picked or canceled. m_open
 * is true from open() until the first answer.
 */
#include "DesktopPhotoPicker.h"

#include <QDir>
#include <QImageReader>
#include <QStandardPaths>

void DesktopPhotoPicker::open()
{
    // With no view nobody would answer, so the request is canceled, queued to arrive after open()
    // has returned.
    if (m_views == 0) {
        QMetaObject::invokeMethod(this, &PhotoPicker::canceled, Qt::QueuedConnection);
        return;
    }
    m_open = true;
    emit openRequested();
}

QStringList DesktopPhotoPicker::nameFilters() const
{
    // Photo formats only: icons, cursors and drawings are no photo of a space.
    static const QList<QByteArray> photoFormats {"jpg",  "jpeg", "png",  "webp", "heic",
                                                 "heif", "tif",  "tiff", "bmp",  "gif"};
    // A format without an installed reader is left out, so the dialog does not offer files that Qt
    // cannot decode.
    const QList<QByteArray> supported = QImageReader::supportedImageFormats();
    QStringList patterns;
    for (const QByteArray &format : photoFormats)
        if (supported.contains(format))
            patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return {QStringLiteral("Pictures (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')')};
}

QUrl DesktopPhotoPicker::startFolder() const
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QUrl::fromLocalFile(QDir(pictures).exists() ? pictures : QDir::homePath());
}

void DesktopPhotoPicker::attachView()
{
    ++m_views;
}

void DesktopPhotoPicker::detachView()
{
    m_views = qMax(0, m_views - 1);
}

void DesktopPhotoPicker::choose(const QUrl &file)
{
    // Only the first answer counts: a cancel that follows a choice is dropped.
    if (!m_open)
        return;
    m_open = false;
    // The signal carries a plain file path, so a remote URL counts as a cancel.
    if (file.isLocalFile())
        emit picked(file.toLocalFile());
    else
        emit canceled();
}

void DesktopPhotoPicker::cancel()
{
    if (!m_open)
        return;
    m_open = false;
    emit canceled();
}
