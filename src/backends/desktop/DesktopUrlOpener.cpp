#include "DesktopUrlOpener.h"

#include "debug/Debugger.h"

#include <QDesktopServices>

bool DesktopUrlOpener::open(const QUrl &url)
{
    // Only web and mail addresses leave the app; anything else is refused.
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto")) {
        Debugger::warn(lcShare(), "[Share] Refused to open address:", url.toString());
        return false;
    }
    return QDesktopServices::openUrl(url);
}
