#include "Browser.h"

#include "controllers/NurseryFinder.h"
#include "platform/DeviceServices.h"
#include "platform/UrlOpener.h"

#include <QQmlEngine>

Browser *Browser::create(QQmlEngine *, QJSEngine *)
{
    static Browser *browser = new Browser;
    QQmlEngine::setObjectOwnership(browser, QQmlEngine::CppOwnership);
    return browser;
}

bool Browser::open(const QString &url)
{
    return DeviceServices::urlOpener().open(QUrl(url));
}

bool Browser::openNurseryFinder()
{
    return NurseryFinder::open();
}
