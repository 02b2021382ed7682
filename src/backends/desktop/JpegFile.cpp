/*
 * Encodes the picture in memory first and only then touches the disk, so a failed encoding changes
 * no file. The mode decides how the bytes land: by exclusive creation or by replacing through a
 * temporary file. Each failure writes through `error`, which must therefore not be null; `exists`
 * may be.
 */
#include "JpegFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

bool JpegFile::write(const QString &path, const QImage &image, Mode mode, QString *error, bool *exists)
{
    if (exists)
        *exists = false;
    const QFileInfo info(path);
    if (info.isDir()) {
        *error = QStringLiteral("%1 is a folder.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (!info.dir().exists()) {
        *error = QStringLiteral("The folder %1 does not exist.").arg(QDir::toNativeSeparators(info.absolutePath()));
        return false;
    }

    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(100);
    if (!writer.write(image)) {
        *error = writer.errorString();
        return false;
    }

    if (mode == Mode::NewOnly) {
        // Created exclusively, so a file that appears meanwhile is never replaced.
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // Opening can also fail for want of permission, so the file is looked up before it is
            // reported as existing.
            if (exists)
                *exists = QFileInfo::exists(path);
            *error = out.errorString();
            return false;
        }
        if (out.write(jpeg) != jpeg.size() || !out.flush()) {
            *error = out.errorString();
            // The exclusive open proved that this call created the file, so removing it loses
            // nobody's earlier picture.
            out.close();
            out.remove();
            return false;
        }
        return true;
    }

    // Written aside and renamed, so a failed save never leaves half a file.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(jpeg) != jpeg.size() || !out.commit()) {
        *error = out.errorString();
        return false;
    }
    return true;
}
