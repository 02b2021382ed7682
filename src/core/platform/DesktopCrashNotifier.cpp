#include "DesktopCrashNotifier.h"

#include "debug/Debugger.h"

bool DesktopCrashNotifier::isSupported() const
{
    return true;
}

void DesktopCrashNotifier::setup(const QString &apiKey)
{
    m_apiKey = apiKey;
}

void DesktopCrashNotifier::notify(const QString &name, const QString &message,
                                  const QString &stackTrace, const QString &severity)
{
    // Without a key there is nowhere to send; the report still reaches the log.
    Debugger::error("[Bugsnag] " + severity + ":", name, message, stackTrace);
}
