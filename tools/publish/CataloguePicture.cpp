/*
 * Resolves a catalogue's picture path, then tests existence, location, name and content in turn;
 * the first test to fail supplies the message.
 */
#include "CataloguePicture.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

QString CataloguePicture::problem(const QString &imagesDir, const QString &member)
{
    const QFileInfo file(QDir(imagesDir).filePath(member));
    if (!file.exists())
        return QStringLiteral("missing");
    const QString root = QFileInfo(imagesDir).canonicalFilePath();
    const QString target = file.canonicalFilePath();
    // The added slash makes the prefix end at a folder boundary: with root /a/images, a target
    // /a/images2/x.png is refused. Canonical paths have links resolved, so a link is judged by
    // where it leads.
    if (root.isEmpty() || target.isEmpty() || !target.startsWith(root + QLatin1Char('/')))
        return QStringLiteral("a link to a file outside the catalogue");
    if (!QFileInfo(target).isFile())
        return QStringLiteral("not a file");
    const QString suffix = file.suffix().toLower();
    const QByteArray expected = suffix == QLatin1String("png")                                      ? QByteArray("png")
                                : suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") ? QByteArray("jpeg")
                                                                                                    : QByteArray();
    if (expected.isEmpty())
        return QStringLiteral("named neither .png nor .jpg");
    // The format comes from the bytes, not the suffix, so a JPEG named x.png reports "jpeg" and is
    // refused.
    QImageReader reader(target);
    reader.setDecideFormatFromContent(true);
    if (reader.format() != expected || !reader.size().isValid())
        return QStringLiteral("not a %1 picture").arg(QString::fromLatin1(expected.toUpper()));
    return {};
}
