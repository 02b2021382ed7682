#pragma once

#include "NavigatorEntry.h"

class ScreenNavigator;

// Builds the navigator entry of one screen: "GoBack" pops, "GoHome" pops to
// the root, and the default next screen (if any) is pushed by its own id.
class ScreenFactory
{
public:
    ScreenFactory(ScreenNavigator *navigator, const QString &screenId, const QUrl &view,
                  const QString &nextScreenId = QString());

    // The entry, for further push events or a special push transition.
    NavigatorEntry &navigatorItem() { return m_entry; }
    // Registers the entry under the screen's id.
    void create();

private:
    ScreenNavigator *m_navigator;
    NavigatorEntry m_entry;
};
