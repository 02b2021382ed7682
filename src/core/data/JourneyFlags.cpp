/*
 * Holds three process-wide switches, all off at start, and turns them off together.
 */
#include "JourneyFlags.h"

bool JourneyFlags::chooseSpaceShortcut = false;
bool JourneyFlags::chooseSpaceShortcutTemplate = false;
bool JourneyFlags::lookAndFeelShortcut = false;

void JourneyFlags::clear()
{
    chooseSpaceShortcut = false;
    chooseSpaceShortcutTemplate = false;
    lookAndFeelShortcut = false;
}
