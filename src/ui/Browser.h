#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Opens links of the interface's texts in the device's browser.
class Browser : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static Browser *create(QQmlEngine *, QJSEngine *);
    Q_INVOKABLE bool open(const QString &url);
    // The nursery finder near the latest known position.
    Q_INVOKABLE bool openNurseryFinder();

private:
    explicit Browser(QObject *parent = nullptr) : QObject(parent) {}
};
