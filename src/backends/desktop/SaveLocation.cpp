/*
 * Works out paths and names for saved pictures without writing anything. Dialog choices come in
 * two shapes, a file address or a scheme-less path holding typed text, and fromDialog() brings
 * both to a clean path with a JPEG suffix.
 */
#include "SaveLocation.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString SaveLocation::picturesFolder()
{
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (pictures.isEmpty())
        pictures = QDir::home().filePath(QStringLiteral("Pictures"));
    return QDir(pictures).filePath(QLatin1String(APP_FOLDER));
}

QString SaveLocation::datedName(const QDateTime &when, int attempt)
{
    QString name = QStringLiteral("verdanta-") + when.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    // Attempt 1 has no number; attempt 2 ends in "-2.jpg".
    if (attempt > 1)
        name += QLatin1Char('-') + QString::number(attempt);
    return name + QStringLiteral(".jpg");
}

QString SaveLocation::fromDialog(const QUrl &folder, const QUrl &chosen)
{
    if (chosen.isEmpty())
        return {};
    if (chosen.isLocalFile())
        return withJpegSuffix(QDir::cleanPath(chosen.toLocalFile()));
    if (!chosen.scheme().isEmpty())
        return {};

    // A typed name reaches us as a bare path: the dialog's folder, a slash and
    // the text as typed, which may itself hold '?' or '#'.
    QString joined = chosen.path(QUrl::FullyDecoded);
    // A typed "a?b" was parsed as path "a" and query "b"; joining them again restores the name.
    if (chosen.hasQuery())
        joined += QLatin1Char('?') + chosen.query(QUrl::FullyDecoded);
    if (chosen.hasFragment())
        joined += QLatin1Char('#') + chosen.fragment(QUrl::FullyDecoded);
    const QString folderPath = folder.isLocalFile() ? folder.toLocalFile() : folder.path(QUrl::FullyDecoded);
    const QString prefix = folder.path(QUrl::FullyDecoded) + QLatin1Char('/');
    // With the folder /home/u/Pictures, "/home/u/Pictures/look" leaves "look", while
    // "/home/u/Pictures//tmp/look" leaves "/tmp/look", a full path that absoluteFilePath() below
    // keeps as it is.
    const QString typed = !folderPath.isEmpty() && joined.startsWith(prefix) ? joined.mid(prefix.size()) : joined;
    if (typed.trimmed().isEmpty())
        return {};
    const QString base = folderPath.isEmpty() ? QDir::homePath() : folderPath;
    return withJpegSuffix(QDir::cleanPath(QDir(base).absoluteFilePath(QDir::fromNativeSeparators(typed))));
}

QString SaveLocation::withJpegSuffix(const QString &path)
{
    // Case does not matter, so "A.JPG" stays; "a.png" becomes "a.png.jpg", as the content is JPEG
    // whatever was typed.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return path;
    return path + QStringLiteral(".jpg");
}
