/*
 * Runs one share at a time, from share() until finish() reports how it ended. share() stores the
 * content and announces it; saving, copying, cancelling or closing then ends it through finish(),
 * which drops the content and emits the report. m_pending guards these endings, so a call with no
 * share in progress does nothing.
 */
#include "DesktopShareService.h"

#include "debug/Debugger.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>
#include <QStandardPaths>

void DesktopShareService::share(const QString &text, const QImage &image, const QString &link)
{
    // The share still open is ended first, so it gets its own report before its content is
    // overwritten.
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
        // Only ever shrinks: for a picture narrower than PREVIEW_WIDTH, qMin picks the picture's
        // own width. The full-size picture stays in m_image for saveTo().
        image.scaledToWidth(qMin(PREVIEW_WIDTH, image.width()), Qt::SmoothTransformation).save(&buffer, "PNG");
        m_preview = QUrl(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()));
    }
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

void DesktopShareService::saveTo(const QUrl &file)
{
    if (!m_pending)
        return;
    const QString activity = QString::fromLatin1(ACTIVITY_SAVE);
    if (m_image.isNull()) {
        finish(Outcome::Failed, activity, QStringLiteral("There is no picture to save."));
        return;
    }
    if (!file.isLocalFile()) {
        finish(Outcome::Failed, activity, QStringLiteral("Not a local file: ") + file.toString());
        return;
    }
    QString path = file.toLocalFile();
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The data written is JPEG, so any other suffix is kept and ".jpg" added: "leaf.png" becomes
    // "leaf.png.jpg", while "leaf.JPG" stays as it is.
    if (suffix != QLatin1String("jpg") && suffix != QLatin1String("jpeg"))
        path += QStringLiteral(".jpg");
    // Written aside and renamed, so a failed save never leaves half a file.
    QSaveFile out(path);
    QImageWriter writer(&out, "jpeg");
    writer.setQuality(100);
    // The order matters: the writer needs an open file, and commit(), which puts the file at its
    // final path, must run only after a complete write.
    if (!out.open(QIODevice::WriteOnly) || !writer.write(m_image) || !out.commit()) {
        const QString reason = out.errorString().isEmpty() ? writer.errorString() : out.errorString();
        finish(Outcome::Failed, activity, QStringLiteral("Could not save ") + path + QStringLiteral(": ") + reason);
        return;
    }
    Debugger::info(lcShare(), "[Share] Saved the picture to ", path);
    finish(Outcome::Complete, activity);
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
    clipboard->setText(m_link.isEmpty() ? m_text : m_text + QLatin1Char(' ') + m_link);
    finish(Outcome::Complete, activity);
}

void DesktopShareService::cancel()
{
    // A cancelled share is reported under the save activity, while close() reports an empty one.
    if (m_pending)
        finish(Outcome::Cancelled, QString::fromLatin1(ACTIVITY_SAVE));
}

void DesktopShareService::close()
{
    if (m_pending)
        finish(Outcome::Closed, {});
}

void DesktopShareService::finish(Outcome outcome, const QString &activity, const QString &error)
{
    // The state is reset before the signals go out, so a share started by a slot of finished() is
    // not wiped here.
    m_pending = false;
    m_image = QImage();
    m_preview = QUrl();
    m_text.clear();
    m_link.clear();
    emit pendingChanged();
    emit finished(outcome, activity, outcomeName(outcome), error);
}
