/*
 * Answers a photo request through whichever views have attached: open() emits openRequested, and a
 * view replies with choose() or cancel(). m_open marks the request still waiting, so a late or
 * second reply is dropped.
 */
#include "DesktopPhotoPicker.h"

#include <QImageReader>
#include <QStandardPaths>

void DesktopPhotoPicker::open()
{
    if (m_views == 0) {
        // Queued, so the answer arrives after open() has returned rather than inside the call.
        QMetaObject::invokeMethod(this, &PhotoPicker::canceled, Qt::QueuedConnection);
        return;
    }
    m_open = true;
    emit openRequested();
}

QStringList DesktopPhotoPicker::nameFilters() const
{
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return {QStringLiteral("Pictures (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')')};
}

QUrl DesktopPhotoPicker::startFolder() const
{
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
}

void DesktopPhotoPicker::attachView()
{
    ++m_views;
}

void DesktopPhotoPicker::detachView()
{
    // Held at zero, so an unmatched detach cannot push the count negative and slip past the test
    // in open().
    m_views = qMax(0, m_views - 1);
}

void DesktopPhotoPicker::choose(const QUrl &file)
{
    if (!m_open)
        return;
    // Cleared before the signal, so a slot that calls open() again keeps its new request.
    m_open = false;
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
