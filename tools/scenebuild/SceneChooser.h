#pragma once

#include "CatalogueLook.h"
#include "SceneManifest.h"

#include <QHash>

// Picks the room a look is photographed in: a room fixed by hand in the
// manifest, else one of its space whose keywords the look's name or text
// mentions, else the room of its space used least so far. The space is the
// one most of the look's plants suit.
class SceneChooser
{
public:
    explicit SceneChooser(const SceneManifest &manifest);

    QString choose(const CatalogueLook &look);
    static bool suitsOutdoor(const CatalogueLook &look);

private:
    const SceneManifest &m_manifest;
    QHash<QString, int> m_uses;
};
