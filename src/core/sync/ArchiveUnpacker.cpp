#include "ArchiveUnpacker.h"

#include "sync/NetworkText.h"
#include "sync/WindowedFileReader.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

namespace {
constexpr quint32 UNIX_TYPE_MASK = 0170000;
constexpr quint32 UNIX_REGULAR = 0100000;
constexpr quint32 UNIX_DIRECTORY = 0040000;
constexpr qint64 CHUNK = 256 * 1024;

enum class Kind { File, Directory, Other };

bool replaceFile(const QString &from, const QString &to)
{
    std::error_code code;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), code);
    return !code;
}

// Starts writing a closed member's pages out without waiting for them, so
// that the disk works while the next members inflate.
void startWriteBack(int fd)
{
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
}

// Makes a written file durable, its data and its size; only what this run
// wrote is flushed, never the whole file system. The first call commits the
// file system's journal for every member written so far, so the calls after
// it mostly find their data on the disk already.
bool flushFileToDisk(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool flushed = ::fdatasync(fd) == 0;
    ::close(fd);
    return flushed;
}

void flushFolder(const QString &dir)
{
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// A member written in full to its part file, waiting to replace its target.
struct Written
{
    QString part;
    QString target;
    QString relative;
    QString folder;
};

// Removes the part files of members not adopted yet.
void discard(const QList<Written> &pending)
{
    for (const Written &member : pending)
        QFile::remove(member.part);
}

// Removes the part files a run that died left behind, without following links.
int removeStaleParts(const QString &root)
{
    int removed = 0;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String(ArchiveUnpacker::PART_SUFFIX)) && QFile::remove(path))
            ++removed;
    }
    return removed;
}

QString partFileFor(const QString &folder, int index)
{
    // Short whatever the entry's name, so it never runs over the name limit.
    return folder + QStringLiteral("/.unpack-%1").arg(index) + QLatin1String(ArchiveUnpacker::PART_SUFFIX);
}

bool isReadableMethod(quint16 method)
{
    return method == ArchiveUnpacker::METHOD_STORED || method == ArchiveUnpacker::METHOD_DEFLATED;
}

QString unreadableMethod(const QuaZipFileInfo64 &info)
{
    // Names come last in errors, so a cut in the log keeps the reason.
    return QStringLiteral("An entry is compressed with method %1; only stored and deflated entries are read: %2")
            .arg(info.method)
            .arg(info.name);
}

Kind kindOf(const QuaZipFileInfo64 &info)
{
    // The upper half of the external attributes is a Unix mode only when the
    // archive was made on a Unix-like host (3 Unix, 19 macOS).
    const int host = info.versionCreated >> 8;
    const quint32 mode = host == 3 || host == 19 ? info.externalAttr >> 16 : 0;
    const quint32 type = mode & UNIX_TYPE_MASK;
    const bool directoryName = info.name.endsWith(QLatin1Char('/'));
    // Archives made without Unix modes carry no type: the name decides.
    if (type == 0)
        return directoryName ? Kind::Directory : Kind::File;
    if (type == UNIX_DIRECTORY)
        return Kind::Directory;
    if (type == UNIX_REGULAR && !directoryName)
        return Kind::File;
    return Kind::Other; // links, devices, pipes, sockets
}

bool isInside(const QString &canonicalRoot, const QString &canonicalPath)
{
    return !canonicalPath.isEmpty() &&
           (canonicalPath == canonicalRoot || canonicalPath.startsWith(canonicalRoot + QLatin1Char('/')));
}

// Creates `dir` below `root` unless a link on the way leads elsewhere.
bool makeFolderInside(const QString &root, const QString &dir)
{
    QString existing = dir;
    while (!QFileInfo::exists(existing))
        existing = QFileInfo(existing).absolutePath();
    if (!isInside(root, QFileInfo(existing).canonicalFilePath()))
        return false;
    return QDir().mkpath(dir) && isInside(root, QFileInfo(dir).canonicalFilePath());
}
} // namespace

ArchiveUnpacker::ArchiveUnpacker(const QString &archive, const QString &root)
    : m_archive(archive), m_root(root), m_freeSpace([](const QString &dir) {
          const QStorageInfo disk(dir);
          return disk.isValid() ? disk.bytesAvailable() : qint64(-1);
      })
{ }

QString ArchiveUnpacker::safeRelativePath(const QString &entryName)
{
    if (entryName.isEmpty())
        return {};
    for (const QChar c : entryName) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QLatin1Char('\\'))
            return {};
    }
    if (entryName.startsWith(QLatin1Char('/')) || QDir::isAbsolutePath(entryName) ||
        (entryName.size() >= 2 && entryName.at(1) == QLatin1Char(':')))
        return {};
    const QString cleaned = QDir::cleanPath(entryName);
    if (cleaned == QLatin1String(".") || cleaned == QLatin1String("..") || cleaned.startsWith(QLatin1String("../")))
        return {};
    // Cleaning can leave a name that Qt reads as absolute, such as a resource path (":x").
    if (QDir::isAbsolutePath(cleaned))
        return {};
    for (const QString &part : cleaned.split(QLatin1Char('/'))) {
        if (QFile::encodeName(part).size() > MAX_NAME_BYTES)
            return {};
    }
    return cleaned;
}

ArchiveUnpacker::Result ArchiveUnpacker::run() const
{
    Result result;
    auto log = [&result](Debugger::Level level, QStringList values) { result.log.append({level, std::move(values)}); };
    auto skip = [&](const QString &name, const QString &why) {
        result.skipped.append(name);
        log(Debugger::Level::Warn, {QStringLiteral("[Sync] -> skipping entry"), NetworkText::forLog(name), why});
    };

    if (!QDir().mkpath(m_root)) {
        result.error = QStringLiteral("Could not create ") + m_root;
        return result;
    }
    const QString root = QDir(m_root).canonicalPath();
    result.staleParts = removeStaleParts(root);
    if (result.staleParts > 0)
        log(Debugger::Level::Info, {QStringLiteral("[Sync] -> removed unfinished files of an earlier run:"),
                                    QString::number(result.staleParts)});

    // The zip library seeks before every block it reads; on a plain file
    // each of those is a system call.
    WindowedFileReader archive(m_archive);
    QuaZip zip(&archive);
    if (!zip.open(QuaZip::mdUnzip)) {
        result.error = QStringLiteral("The archive could not be opened (error %1).").arg(zip.getZipError());
        return result;
    }

    // Sizes first: an archive that would not fit is refused before anything is written.
    const QList<QuaZipFileInfo64> entries = zip.getFileInfoList64();
    if (zip.getZipError() != UNZ_OK) {
        result.error = QStringLiteral("The archive could not be read (error %1).").arg(zip.getZipError());
        return result;
    }
    qint64 declared = 0;
    for (const QuaZipFileInfo64 &info : entries) {
        if (kindOf(info) != Kind::File)
            continue;
        // Other methods are never needed, and the zip library can hang on some of them.
        if (!isReadableMethod(info.method)) {
            result.error = unreadableMethod(info);
            return result;
        }
        declared += qint64(info.uncompressedSize);
    }
    if (declared > m_ceiling) {
        result.error =
                QStringLiteral("The archive unpacks to %1 bytes, over the ceiling of %2.").arg(declared).arg(m_ceiling);
        return result;
    }
    const qint64 free = m_freeSpace ? m_freeSpace(root) : -1;
    if (free >= 0 && declared > free - FREE_SPACE_RESERVE) {
        result.error = QStringLiteral("The archive unpacks to %1 bytes; only %2 are free.").arg(declared).arg(free);
        return result;
    }

    QSet<QString> checkedFolders;
    QSet<QString> writtenFolders;
    // Members replace their targets only once every one is written and on the disk.
    QList<Written> pending;
    auto fail = [&](const QString &error) {
        discard(pending);
        result.error = error;
        return result;
    };
    int index = 0;
    QuaZipFile entry(&zip);
    QByteArray chunk(CHUNK, Qt::Uninitialized);
    char *buffer = chunk.data();
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile(), ++index) {
        advance();
        if (cancelled())
            return fail(QStringLiteral("Unpacking was cancelled."));
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            return fail(QStringLiteral("The archive could not be read (error %1).").arg(zip.getZipError()));
        const QString relative = safeRelativePath(info.name);
        if (relative.isEmpty()) {
            skip(info.name, QStringLiteral("(unsafe name)"));
            continue;
        }
        const Kind kind = kindOf(info);
        if (kind == Kind::Other) {
            skip(info.name, QStringLiteral("(not a plain file or directory)"));
            continue;
        }
        if (m_protected.contains(relative.section(QLatin1Char('/'), 0, 0)) ||
            relative.endsWith(QLatin1String(PART_SUFFIX))) {
            skip(info.name, QStringLiteral("(reserved name)"));
            continue;
        }
        // The list read up front and the walk must agree on what is read.
        if (kind == Kind::File && !isReadableMethod(info.method))
            return fail(unreadableMethod(info));
        const QString target = root + QLatin1Char('/') + relative;
        const QString parent = kind == Kind::Directory ? target : QFileInfo(target).absolutePath();

        if (kind == Kind::Directory) {
            if (QFileInfo::exists(target) && !QFileInfo(target).isSymLink())
                continue;
            log(Debugger::Level::Info,
                {QStringLiteral("[Sync] -> creating directory "), NetworkText::forLog(info.name)});
        } else {
            log(Debugger::Level::Info, {QStringLiteral("[Sync] -> unzipping file "), NetworkText::forLog(info.name)});
        }
        // Links already on the disk must not lead the write elsewhere. This run
        // is the folder's only writer, so each folder is checked once.
        if (!checkedFolders.contains(parent)) {
            if (!makeFolderInside(root, parent)) {
                skip(info.name, QStringLiteral("(its folder leads outside)"));
                continue;
            }
            checkedFolders.insert(parent);
        }
        if (kind == Kind::Directory)
            continue;
        if (QFileInfo(target).isSymLink() || QFileInfo(target).isDir()) {
            skip(info.name, QStringLiteral("(a link or folder of that name is in the way)"));
            continue;
        }

        if (!entry.open(QIODevice::ReadOnly))
            return fail(
                    QStringLiteral("Could not read an entry (error %1): %2").arg(entry.getZipError()).arg(info.name));
        // Each member goes to a part file that replaces the old image only when
        // every member is complete and on the disk; the folders' names are
        // flushed at the end.
        const QString part = partFileFor(parent, index);
        QFile out(part);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            entry.close();
            return fail(QStringLiteral("Could not write %1: %2").arg(target, out.errorString()));
        }
        auto abandon = [&](const QString &error) {
            entry.close();
            out.remove();
            return fail(error);
        };
        while (true) {
            const qint64 read = entry.read(buffer, CHUNK);
            if (read == 0)
                break;
            if (cancelled())
                return abandon(QStringLiteral("Unpacking was cancelled."));
            if (read < 0)
                return abandon(QStringLiteral("Could not read an entry (error %1): %2")
                                       .arg(entry.getZipError())
                                       .arg(info.name));
            result.bytes += read;
            // The headers may understate what an entry inflates to.
            if (result.bytes > m_ceiling)
                return abandon(
                        QStringLiteral("The archive unpacks to more than the ceiling of %1 bytes.").arg(m_ceiling));
            if (out.write(buffer, read) != read)
                return abandon(QStringLiteral("Could not write %1: %2").arg(target, out.errorString()));
            advance();
        }
        entry.close();
        if (entry.getZipError() != UNZ_OK) {
            out.remove();
            return fail(QStringLiteral("An entry is damaged (error %1): %2").arg(entry.getZipError()).arg(info.name));
        }
        const bool written = out.flush();
        if (written)
            startWriteBack(out.handle());
        out.close();
        if (!written || out.error() != QFileDevice::NoError) {
            QFile::remove(part);
            return fail(QStringLiteral("Could not write %1.").arg(target));
        }
        pending.append({part, target, relative, parent});
    }
    if (zip.getZipError() != UNZ_OK)
        return fail(QStringLiteral("The archive could not be read (error %1).").arg(zip.getZipError()));

    // Every member on the disk first, then each replaces its target.
    for (const Written &member : std::as_const(pending)) {
        advance();
        if (cancelled())
            return fail(QStringLiteral("Unpacking was cancelled."));
        if (!flushFileToDisk(member.part))
            return fail(QStringLiteral("Could not write %1.").arg(member.target));
    }
    while (!pending.isEmpty()) {
        const Written member = pending.takeFirst();
        if (!replaceFile(member.part, member.target)) {
            QFile::remove(member.part);
            return fail(QStringLiteral("Could not write %1.").arg(member.target));
        }
        result.written.append(member.relative);
        writtenFolders.insert(member.folder);
    }
    for (const QString &folder : std::as_const(writtenFolders))
        flushFolder(folder);
    result.ok = true;
    return result;
}
