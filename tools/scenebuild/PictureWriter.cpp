/*
 * Saves one picture as two JPEG files, the given one and a smoothly halved copy, stopping at the
 * first failure with a message in m_error.
 */
#include "PictureWriter.h"

#include <QDir>
#include <QSaveFile>

bool PictureWriter::write(const QImage &picture2x, const QString &dir, const QString &name)
{
    // An odd side has no exact half: 961 pixels would need 480.5.
    if (picture2x.isNull() || picture2x.width() % 2 || picture2x.height() % 2) {
        m_error = QStringLiteral("%1: a 2x picture needs an even, non-empty size").arg(name);
        return false;
    }
    const QImage picture1x = picture2x.scaled(picture2x.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (const auto &[scale, image] : {std::pair {2, &picture2x}, std::pair {1, &picture1x}}) {
        const QString folder = QStringLiteral("%1/%2x").arg(dir).arg(scale);
        if (!QDir().mkpath(folder)) {
            m_error = QStringLiteral("%1: cannot create the folder").arg(folder);
            return false;
        }
        QSaveFile file(QStringLiteral("%1/%2.jpg").arg(folder, name));
        // The target file is replaced only by commit(), so a failed encode leaves an earlier
        // picture untouched. The 2x file is committed before the 1x one is started.
        if (!file.open(QIODevice::WriteOnly) || !image->save(&file, "JPG", kQuality) || !file.commit()) {
            m_error = QStringLiteral("%1: %2").arg(file.fileName(), file.errorString());
            return false;
        }
    }
    m_error.clear();
    return true;
}
