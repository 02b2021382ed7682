/*
 * Builds the archive from one sorted, duplicate-free member list in two passes: first the folder
 * entries derived from the members' paths, then the pictures, streamed from disk. Both passes go
 * through one helper that writes a single entry. The first failure ends the work and fills the
 * caller's error text. A failed run can leave a partial archive behind, which is the caller's to
 * discard.
 */
#include "ImageArchive.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace {
// Unix type and permission bits: a regular file with 0644, a directory with 0755.
constexpr quint32 REGULAR = 0100644;
constexpr quint32 DIRECTORY = 0040755;

QuaZipNewInfo entry(const QString &name, quint32 mode, const QDateTime &time)
{
    QuaZipNewInfo info(name);
    info.dateTime = time;
    // The Unix mode sits in the upper 16 bits of a ZIP entry's external attributes, so 0100644
    // becomes 0x81A40000.
    info.externalAttr = mode << 16;
    return info;
}

bool addEntry(QuaZip &zip, const QuaZipNewInfo &info, QFile *source)
{
    QuaZipFile out(&zip);
    // The zeros are the CRC, the method and the level; method 0 stores the bytes uncompressed.
    if (!out.open(QIODevice::WriteOnly, info, nullptr, 0, 0, 0))
        return false;
    bool ok = true;
    if (source) {
        QByteArray chunk(256 * 1024, Qt::Uninitialized);
        qint64 n = 0;
        while (ok && (n = source->read(chunk.data(), chunk.size())) > 0)
            ok = out.write(chunk.constData(), n) == n;
        // read() gives 0 at the end of the file and -1 on an error, so a picture that breaks off
        // halfway fails the entry.
        ok = ok && n == 0;
    }
    out.close();
    return ok && out.getZipError() == ZIP_OK;
}
} // namespace

bool ImageArchive::write(const QString &archive, const QString &imagesDir, const QStringList &members, QString *error)
{
    QStringList files = members;
    files.removeDuplicates();
    files.sort();
    QStringList folders;
    for (const QString &member : std::as_const(files)) {
        QString folder = QFileInfo(member).path();
        // Walks up from the member: "looks/1x/a.png" adds "looks/1x/", then "looks/", and stops at
        // ".". A folder already listed ends the walk early, because its parents were added with
        // it.
        while (folder != QLatin1String(".") && !folders.contains(folder + QLatin1Char('/'))) {
            folders << folder + QLatin1Char('/');
            folder = QFileInfo(folder).path();
        }
    }
    // Sorting puts a parent before its children, as "looks/" before "looks/1x/".
    folders.sort();

    QuaZip zip(archive);
    if (!zip.open(QuaZip::mdCreate)) {
        *error = QStringLiteral("cannot create %1 (zip error %2)").arg(archive).arg(zip.getZipError());
        return false;
    }
    const QDateTime now = QDateTime::currentDateTime();
    bool ok = true;
    for (const QString &folder : std::as_const(folders)) {
        if (!(ok = addEntry(zip, entry(folder, DIRECTORY, now), nullptr)))
            *error = QStringLiteral("cannot add %1 to %2").arg(folder, archive);
        if (!ok)
            break;
    }
    for (int i = 0; ok && i < files.size(); ++i) {
        QFile source(QDir(imagesDir).filePath(files.at(i)));
        if (!source.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read %1: %2").arg(source.fileName(), source.errorString());
            ok = false;
        } else if (!addEntry(zip, entry(files.at(i), REGULAR, QFileInfo(source).lastModified()), &source)) {
            *error = QStringLiteral("cannot add %1 to %2").arg(files.at(i), archive);
            ok = false;
        }
    }
    // Closing writes the archive's central directory, so its error can be read only afterwards.
    zip.close();
    if (ok && zip.getZipError() != ZIP_OK) {
        *error = QStringLiteral("cannot finish %1 (zip error %2)").arg(archive).arg(zip.getZipError());
        ok = false;
    }
    return ok;
}
