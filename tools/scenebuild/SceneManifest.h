#pragma once

#include "SceneSpec.h"

#include <QHash>
#include <QSize>

// Reads scenes.json: the scenes with their floors, the interface pictures and
// blank rooms cut from them, and fixed scene choices for looks.
class SceneManifest
{
public:
    bool load(const QString &path);
    QString error() const { return m_error; }

    QSize canvas() const { return m_canvas; }
    const QList<SceneSpec> &scenes() const { return m_scenes; }
    const SceneSpec *scene(const QString &name) const;
    const QList<PictureSpec> &pictures() const { return m_pictures; }
    const QList<BlankSpec> &blanks() const { return m_blanks; }
    // Look file name -> scene name, for looks whose room is chosen by hand.
    const QHash<QString, QString> &lookScenes() const { return m_lookScenes; }

private:
    bool fail(const QString &message);

    QSize m_canvas;
    QList<SceneSpec> m_scenes;
    QList<PictureSpec> m_pictures;
    QList<BlankSpec> m_blanks;
    QHash<QString, QString> m_lookScenes;
    QString m_error;
};
