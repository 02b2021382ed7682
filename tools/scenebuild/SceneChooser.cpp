/*
 * Falls through to the next way of choosing only while no scene is found, ending with the first
 * scene of the manifest. Each choice, however made, raises that scene's count, so the result for a
 * look can depend on the looks chosen before it. The manifest is held by reference and must
 * outlive the chooser.
 */
#include "SceneChooser.h"

#include <QRegularExpression>

SceneChooser::SceneChooser(const SceneManifest &manifest) : m_manifest(manifest) { }

bool SceneChooser::suitsOutdoor(const CatalogueLook &look)
{
    // A plant with both bits set counts on both sides. A tie, or a look without plants, goes
    // indoor.
    int indoor = 0, outdoor = 0;
    for (const CataloguePlant &plant : look.plants) {
        indoor += (plant.indoor & 1) ? 1 : 0;
        outdoor += (plant.indoor & 2) ? 1 : 0;
    }
    return outdoor > indoor;
}

QString SceneChooser::choose(const CatalogueLook &look)
{
    QString chosen = m_manifest.lookScenes().value(look.file);
    if (chosen.isEmpty()) {
        const QString space = suitsOutdoor(look) ? QStringLiteral("outdoor") : QStringLiteral("indoor");
        const QString text = (look.name + QLatin1Char(' ') + look.description).toLower();
        for (const SceneSpec &scene : m_manifest.scenes()) {
            if (scene.space != space)
                continue;
            for (const QString &keyword : scene.keywords) {
                // Only the start of the word is anchored, so "bed" also finds "bedroom".
                const QRegularExpression word(QStringLiteral("\\b%1").arg(QRegularExpression::escape(keyword)));
                if (word.match(text).hasMatch()) { // clazy:exclude=use-static-qregularexpression
                    chosen = scene.name;
                    break;
                }
            }
            if (!chosen.isEmpty())
                break;
        }
        if (chosen.isEmpty()) {
            int fewest = INT_MAX;
            // The strict comparison gives ties to the earlier scene: counts of 2, 1, 1 pick the
            // second.
            for (const SceneSpec &scene : m_manifest.scenes()) {
                if (scene.space == space && m_uses.value(scene.name) < fewest) {
                    fewest = m_uses.value(scene.name);
                    chosen = scene.name;
                }
            }
        }
        // Reached when no scene has the wanted space; first() needs a manifest that loaded
        // successfully.
        if (chosen.isEmpty())
            chosen = m_manifest.scenes().first().name;
    }
    m_uses[chosen] += 1;
    return chosen;
}
