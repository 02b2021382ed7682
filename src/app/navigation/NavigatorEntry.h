#pragma once

#include <QHash>
#include <QString>
#include <QUrl>

#include <optional>

// How a screen is shown when it comes on top.
enum class ScreenTransition { None, SlideLeft, SlideRight, Crossfade };

// One registered screen: where its view is, which events push which screen,
// and which events pop.
struct NavigatorEntry
{
    QString id;
    QUrl view;
    QHash<QString, QString> pushEvents;
    QString popEvent;
    QString popToRootEvent;
    // Overrides the navigator's push transition when this entry is pushed.
    std::optional<ScreenTransition> pushTransition;
    int pushTransitionMs = 0;
};
