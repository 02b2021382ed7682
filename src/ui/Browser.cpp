#include "Browser.h"

#include "AppServices.h"
#include "platform/UrlOpener.h"

#include <QQmlEngine>

Browser *Browser::create(QQmlEngine *engine, QJSEngine *)
{
    const AppServices *services = AppServices::of(engine);
    if (!services || !services->urlOpener())
        Debugger::error("[Services] The engine was given no URL opener.");
    return new Browser(services ? services->urlOpener() : nullptr);
}

bool Browser::open(const QString &url)
{
    return m_opener && m_opener->open(QUrl(url));
}
