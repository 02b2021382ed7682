#include "ReleaseLibrary.h"

#include <QDir>

QString ReleaseLibrary::folderOf(qint64 version) const
{
    return QDir(m_root).filePath(QString::number(version));
}

std::optional<ReleaseManifest> ReleaseLibrary::newest() const
{
    std::optional<ReleaseManifest> best;
    const QStringList names = QDir(m_root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        bool number = false;
        const qint64 version = name.toLongLong(&number);
        if (!number || version <= 0 || QString::number(version) != name || (best && version <= best->version))
            continue;
        if (auto manifest = release(version))
            best = std::move(manifest);
    }
    return best;
}

std::optional<ReleaseManifest> ReleaseLibrary::release(qint64 version) const
{
    QString error;
    auto manifest = ReleaseManifest::read(folderOf(version), &error);
    if (!manifest || manifest->version != version)
        return std::nullopt;
    return manifest;
}
