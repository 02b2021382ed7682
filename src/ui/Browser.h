#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class UrlOpener;
class GeolocationController;

// Opens links of the interface's texts in the device's browser, through the
// URL opener of its engine's services.
class Browser : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit Browser(UrlOpener *opener, GeolocationController *location = nullptr, QObject *parent = nullptr)
        : QObject(parent), m_opener(opener), m_location(location)
    { }
    // One per engine, owned by it.
    static Browser *create(QQmlEngine *engine, QJSEngine *);
    // False where nothing can open links.
    Q_INVOKABLE bool open(const QString &url);
    // The nursery finder near the latest known position.
    Q_INVOKABLE bool openNurseryFinder();

private:
    UrlOpener *m_opener;
    GeolocationController *m_location;
};
