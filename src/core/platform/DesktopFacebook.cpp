/*
 * Counts as supported once the settings hold an app id, and logs each event with the id given to
 * initialize().
 */
#include "DesktopFacebook.h"

#include "debug/Debugger.h"
#include "utils/Settings.h"

bool DesktopFacebook::isSupported() const
{
    return !Settings::facebookAppId().isEmpty();
}

void DesktopFacebook::initialize(const QString &appId)
{
    m_appId = appId;
}

void DesktopFacebook::logEvent(const QString &eventName)
{
    Debugger::debug("[FB] App event for", m_appId, eventName);
}
