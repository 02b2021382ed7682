/*
 * Holds one share at a time, from share() until copyText() or close() ends it through finish().
 * Saving does not end it: saveToPictures and saveAs write the image and leave the result with
 * report(), and close() later turns that result into the outcome.
 */
#include "DesktopShareService.h"

#include "JpegFile.h"
#include "SaveLocation.h"
#include "debug/Debugger.h"

#include <QBuffer>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

void DesktopShareService::share(const QString &text, const QImage &image, const QString &link)
{
    // The earlier share ends before the fields are filled, because finish() clears them; its
    // finished signal thus comes ahead of the new request.
    if (m_pending)
        finish(Outcome::Closed, {});
    m_text = text;
    m_image = image;
    m_link = link;
    m_preview = QUrl();
    if (!image.isNull()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // qMin keeps a picture narrower than PREVIEW_WIDTH at its own width instead of enlarging
        // it. The PNG travels inside the URL, so no temporary file is needed.
        image.scaledToWidth(qMin(PREVIEW_WIDTH, image.width()), Qt::SmoothTransformation).save(&buffer, "PNG");
        m_preview = QUrl(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()));
    }
    // Set before the signals, so a slot that saves or copies at once passes the pending checks.
    m_pending = true;
    emit pendingChanged();
    emit requested();
}

QUrl DesktopShareService::picturesFolder() const
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QUrl::fromLocalFile(folder);
}

bool DesktopShareService::canSave()
{
    if (!m_pending)
        return false;
    // A share of text alone gets here. The report also sets m_saveError, so a later close() ends
    // as Failed unless a save has succeeded.
    if (m_image.isNull()) {
        report(false, QStringLiteral("There is no picture to save."));
        return false;
    }
    return true;
}

void DesktopShareService::saveToPictures()
{
    if (!canSave())
        return;
    const QString folder = SaveLocation::picturesFolder();
    if (!QDir().mkpath(folder)) {
        report(false, QStringLiteral("Could not save the picture: the folder %1 cannot be made.")
                              .arg(QDir::toNativeSeparators(folder)));
        return;
    }
    // Taken once, so the attempts differ only in their number and not in the time.
    const QDateTime now = QDateTime::currentDateTime();
    QString error;
    for (int attempt = 1; attempt <= MAX_NAME_ATTEMPTS; ++attempt) {
        const QString path = QDir(folder).filePath(SaveLocation::datedName(now, attempt));
        bool exists = false;
        // NewOnly leaves a file already there untouched. If the first two names are taken, the
        // third attempt writes the picture.
        if (JpegFile::write(path, m_image, JpegFile::Mode::NewOnly, &error, &exists)) {
            Debugger::info(lcShare(), "[Share] Saved the picture to ", path);
            report(true, QStringLiteral("Saved to Pictures/") + QLatin1String(SaveLocation::APP_FOLDER));
            return;
        }
        // Only a taken name is worth another number; after a different failure the loop stops and
        // its error is reported.
        if (!exists)
            break;
    }
    report(false, QStringLiteral("Could not save the picture: ") + error);
}

DesktopShareService::SaveResult DesktopShareService::saveAs(const QUrl &folder, const QUrl &chosen, bool replace)
{
    if (!canSave())
        return SaveResult::Failed;
    const QString path = SaveLocation::fromDialog(folder, chosen);
    if (path.isEmpty()) {
        report(false, QStringLiteral("Could not save the picture: choose a file on this computer."));
        return SaveResult::Failed;
    }
    QString error;
    bool exists = false;
    const JpegFile::Mode mode = replace ? JpegFile::Mode::Replace : JpegFile::Mode::NewOnly;
    if (!JpegFile::write(path, m_image, mode, &error, &exists)) {
        // Nothing is reported for a taken name: the status stays as it was, and the caller can ask
        // the user and call again with replace set.
        if (exists)
            return SaveResult::Exists;
        report(false, QStringLiteral("Could not save the picture: ") + error);
        return SaveResult::Failed;
    }
    Debugger::info(lcShare(), "[Share] Saved the picture to ", path);
    report(true, QStringLiteral("Saved to ") + QDir::toNativeSeparators(path));
    return SaveResult::Saved;
}

QString DesktopShareService::displayPath(const QUrl &folder, const QUrl &chosen) const
{
    // Resolved the same way as in saveAs, so the path shown is the one that would be written.
    return QDir::toNativeSeparators(SaveLocation::fromDialog(folder, chosen));
}

void DesktopShareService::report(bool saved, const QString &text)
{
    if (saved) {
        // Stays set until finish(): a save that works followed by one that fails still closes as
        // Complete, though the status shows the failure.
        m_saved = true;
        m_saveError.clear();
    } else {
        Debugger::warn(lcShare(), "[Share] ", text);
        m_saveError = text;
    }
    m_status = text;
    m_statusIsError = !saved;
    emit statusChanged();
}

void DesktopShareService::copyText()
{
    if (!m_pending)
        return;
    const QString activity = QString::fromLatin1(ACTIVITY_COPY);
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        finish(Outcome::Failed, activity, QStringLiteral("No clipboard."));
        return;
    }
    // The link follows the text after one space; without a link the text goes alone.
    clipboard->setText(m_link.isEmpty() ? m_text : m_text + QLatin1Char(' ') + m_link);
    finish(Outcome::Complete, activity);
}

void DesktopShareService::close()
{
    if (!m_pending)
        return;
    const QString activity = QString::fromLatin1(ACTIVITY_SAVE);
    // A success outranks an error, and closing without any save attempt counts as Closed.
    if (m_saved)
        finish(Outcome::Complete, activity);
    else if (!m_saveError.isEmpty())
        finish(Outcome::Failed, activity, m_saveError);
    else
        finish(Outcome::Closed, {});
}

void DesktopShareService::finish(Outcome outcome, const QString &activity, const QString &givenError)
{
    // The error may be one of the fields cleared below.
    const QString error = givenError;
    m_pending = false;
    m_image = QImage();
    m_preview = QUrl();
    m_text.clear();
    m_link.clear();
    m_saved = false;
    m_saveError.clear();
    // Noted before the clearing, so statusChanged is emitted only when there was a status to
    // remove.
    const bool hadStatus = !m_status.isEmpty();
    m_status.clear();
    m_statusIsError = false;
    emit pendingChanged();
    if (hadStatus)
        emit statusChanged();
    // Emitted last, when the state is already cleared, so a slot may start the next share from
    // here.
    emit finished(outcome, activity, outcomeName(outcome), error);
}
