#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class UrlOpener;

// Opens links of the interface's texts in the device's browser, through the
// URL opener of its engine's services.
class Browser : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit Browser(UrlOpener *opener, QObject *parent = nullptr) : QObject(parent), m_opener(opener) {}
    // One per engine, owned by it.
    static Browser *create(QQmlEngine *engine, QJSEngine *);
    // False where nothing can open links.
    Q_INVOKABLE bool open(const QString &url);

private:
    UrlOpener *m_opener;
};
