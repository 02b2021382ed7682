/*
 * Saves the perspective of a scene as a small JSON file, creating the folder first and replacing a
 * file of the same name.
 */
#include "PerspectiveWriter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

bool PerspectiveWriter::write(const SceneSpec &scene, const QSize &canvas, const QString &dir, const QString &name)
{
    if (!QDir().mkpath(dir)) {
        m_error = QStringLiteral("cannot make %1").arg(dir);
        return false;
    }
    // The horizon is a row on this canvas, so a reader showing the picture at another size has to
    // scale it by the canvas height.
    const QJsonObject perspective {{QStringLiteral("canvas"), QJsonArray {canvas.width(), canvas.height()}},
                                   {QStringLiteral("horizon"), scene.horizon},
                                   {QStringLiteral("eyeHeight"), scene.eyeHeight}};
    QFile file(QDir(dir).filePath(name + QStringLiteral(".json")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(QJsonDocument(perspective).toJson()) < 0) {
        m_error = QStringLiteral("cannot write %1").arg(file.fileName());
        return false;
    }
    return true;
}
