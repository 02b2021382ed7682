#pragma once

#include "ScreenIds.h"

#include <QList>
#include <QString>
#include <QStringList>

// The app's navigation graph: every screen and the push events it answers.
// Each push event is the id of the screen it pushes.
class NavigationGraph
{
public:
    struct Row
    {
        QString screenId;
        QStringList pushEvents;
    };

    static const QList<Row> &rows();
    static inline const QString ROOT_SCREEN = ScreenIds::LOADING;
    // Pushed with a 2-second crossfade instead of a slide.
    static inline const QString CROSSFADE_SCREEN = ScreenIds::INTRO;
};
