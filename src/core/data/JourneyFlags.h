#pragma once

// The three switches that steer a journey across screens that are built anew
// each time: the space screen's shortcut and template shortcut, and the looks
// screen's shortcut. Set by the home, improve-rating and visual-choice screens;
// cleared by the journey state's full reset.
class JourneyFlags
{
public:
    // ChooseSpaceScreen `shortcut`.
    static bool chooseSpaceShortcut;
    // ChooseSpaceScreen `shortcutTemplate`.
    static bool chooseSpaceShortcutTemplate;
    // LookAndFeelScreen `shortcut`.
    static bool lookAndFeelShortcut;

    static void clear();
};
