#pragma once

#include <QString>
#include <QStringList>

// Writes a ZIP archive of pictures in the layout of the device's private
// storage: a directory entry for every folder, then each picture stored as it
// is (PNG and JPEG gain nothing from deflating).
class ImageArchive
{
public:
    // `members` are paths below `imagesDir`; each appears once in the archive.
    static bool write(const QString &archive, const QString &imagesDir, const QStringList &members, QString *error);
};
