// Unpacks each input as a downloaded image archive into a scratch folder. The
// unpacker must neither crash, hang nor write outside the folder.
#include "FuzzRequire.h"
#include "sync/ArchiveUnpacker.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
// Members are initialised in the order they are declared, so the folder has to stay first: the
// three paths are built from it.
struct Scratch
{
    // Memory-backed when possible: the unpacker flushes what it writes.
    QTemporaryDir dir {QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                               ? QStringLiteral("/dev/shm/verdanta-fuzz-XXXXXX")
                               : QDir::tempPath() + QStringLiteral("/verdanta-fuzz-XXXXXX")};
    QString archive = dir.filePath(QStringLiteral("assets.zip"));
    QString root = dir.filePath(QStringLiteral("storage"));
    QString outside = dir.filePath(QStringLiteral("outside"));
};

Scratch &scratch()
{
    // Made on the first input and shared by all later ones, so each run has to clear what the last
    // one left.
    static Scratch s;
    return s;
}

bool holdsAnything(const QString &dir)
{
    // Hidden and system entries are included, so a dot file or a dangling link counts as well. A
    // missing folder lists as empty.
    return !QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).isEmpty();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Scratch &s = scratch();
    {
        QFile file(s.archive);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    // Leftovers of an earlier input would otherwise be blamed on this one. The outside folder is
    // made to exist, so that an entry climbing out of the root has somewhere to land and be
    // noticed.
    QDir(s.root).removeRecursively();
    QDir().mkpath(s.outside);

    ArchiveUnpacker unpacker(s.archive, s.root);
    unpacker.setSizeCeiling(4 * 1024 * 1024);
    unpacker.setFreeSpaceProbe([](const QString &) { return qint64(-1); });
    unpacker.setProtectedNames({QStringLiteral("database.sqlite")});
    const ArchiveUnpacker::Result result = unpacker.run();

    // Nothing lands beside the root, and what is inside is plain.
    require(!holdsAnything(s.outside) && !QFileInfo::exists(s.dir.filePath(QStringLiteral("escaped"))));
    QDirIterator it(s.root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // The link test is needed on its own: isFile() and isDir() follow a link and would accept
        // one with a plain target.
        require(!info.isSymLink() && (info.isFile() || info.isDir()));
        // Partial files are held against a successful run only; a failed one may leave them.
        require(!(result.ok && info.fileName().endsWith(QLatin1String(ArchiveUnpacker::PART_SUFFIX))));
        require(!(info.fileName() == QLatin1String("database.sqlite") && info.absolutePath() == s.root));
    }
    require(!(result.ok && result.bytes > unpacker.sizeCeiling()));
    return 0;
}
