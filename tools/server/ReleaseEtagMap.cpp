#include "ReleaseEtagMap.h"

#include <QDir>
#include <QRegularExpression>

QByteArray ReleaseEtagMap::text(const ReleaseLibrary &library)
{
    static const QRegularExpression safeName(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]{0,99}$"));
    static const QRegularExpression digest(QStringLiteral("^[0-9a-f]{32}$"));
    QByteArray map;
    const QStringList folders = QDir(library.root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &folder : folders) {
        bool number = false;
        const qint64 version = folder.toLongLong(&number);
        if (!number || version <= 0 || QString::number(version) != folder)
            continue;
        const auto release = library.release(version);
        if (!release)
            continue;
        for (const ReleaseFile &file : release->files()) {
            if (!safeName.match(file.file).hasMatch() || !digest.match(file.md5).hasMatch())
                continue;
            map += "/files/" + QByteArray::number(version) + '/' + file.file.toLatin1() + " '\"" + file.md5.toLatin1() +
                   "\"';\n";
        }
    }
    return map;
}
