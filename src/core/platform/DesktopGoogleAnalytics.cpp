/*
 * Writes screen views and events to the debug log under the tracker id last given to useTracker().
 * Support is judged separately, by the id in the settings, so useTracker() must come first for the
 * log to show an id.
 */
#include "DesktopGoogleAnalytics.h"

#include "debug/Debugger.h"
#include "utils/Settings.h"

bool DesktopGoogleAnalytics::isSupported() const
{
    return !Settings::gaTrackingId().isEmpty();
}

void DesktopGoogleAnalytics::useTracker(const QString &trackingId)
{
    m_trackingId = trackingId;
}

void DesktopGoogleAnalytics::sendScreenView(const QString &screenName)
{
    Debugger::debug("[Analytics] Screen view for tracker", m_trackingId, screenName);
}

void DesktopGoogleAnalytics::sendEvent(const QString &category, const QString &action, const QString &label)
{
    Debugger::debug("[Analytics] Event for tracker", m_trackingId, category, action, label);
}
