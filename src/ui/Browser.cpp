/*
 * Opens links and the nursery finder through the services found for the QML engine.
 */
#include "Browser.h"

#include "AppServices.h"
#include "controllers/GeolocationController.h"
#include "controllers/NurseryFinder.h"
#include "platform/UrlOpener.h"

#include <QQmlEngine>

Browser *Browser::create(QQmlEngine *engine, QJSEngine *)
{
    const AppServices *services = AppServices::of(engine);
    if (!services || !services->urlOpener())
        Debugger::error(lcServices(), "[Services] The engine was given no URL opener.");
    // Still returns an object without services; its calls then just return false.
    return new Browser(services ? services->urlOpener() : nullptr, services ? services->location() : nullptr);
}

bool Browser::open(const QString &url)
{
    return m_opener && m_opener->open(QUrl(url));
}

bool Browser::openNurseryFinder()
{
    // The finder needs both a position source and an opener, while open() does without the
    // position.
    if (!m_opener || !m_location) {
        Debugger::error(lcLocation(), "[Location] No browser or position for the nursery finder.");
        return false;
    }
    return NurseryFinder::open(*m_location, *m_opener);
}
