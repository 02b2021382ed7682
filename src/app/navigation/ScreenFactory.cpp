/*
 * Fills a navigator entry in the constructor and registers it in create(); changes made through
 * navigatorItem() belong between the two. An empty next id leaves the entry without push events.
 */
#include "ScreenFactory.h"

#include "NavigatorScreen.h"
#include "ScreenNavigator.h"

ScreenFactory::ScreenFactory(ScreenNavigator *navigator, const QString &screenId, const QUrl &view,
                             const QString &nextScreenId)
    : m_navigator(navigator)
{
    m_entry.id = screenId;
    m_entry.view = view;
    m_entry.popEvent = NavigatorScreen::GO_BACK;
    m_entry.popToRootEvent = NavigatorScreen::GO_HOME;
    if (!nextScreenId.isEmpty())
        m_entry.pushEvents.insert(nextScreenId, nextScreenId);
}

void ScreenFactory::create()
{
    m_navigator->registerEntry(m_entry);
}
