#pragma once

#include "TestServices.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <memory>
#include <vector>

// Builds the screens of the Verdanta.Screens module, without their views, on
// an engine of the test's own that has the test's services. Screens come out
// complete, as the navigator would build them, with their class name as id.
class ScreenBuilder
{
public:
    explicit ScreenBuilder(TestServices &services)
    {
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        services.publishOn(&m_engine);
    }

    QQmlEngine *engine() { return &m_engine; }

    template<typename Screen> std::unique_ptr<Screen> build()
    {
        const QByteArray type = Screen::staticMetaObject.className();
        QQmlComponent component(&m_engine);
        component.setData("import Verdanta.Screens\n" + type + " {}\n", QUrl());
        QObject *object = component.beginCreate(m_engine.rootContext());
        auto *screen = qobject_cast<Screen *>(object);
        if (!screen) {
            qWarning("%s could not be built: %s", type.constData(), qPrintable(component.errorString()));
            delete object;
            return nullptr;
        }
        screen->setScreenId(QString::fromLatin1(type));
        component.completeCreate();
        return std::unique_ptr<Screen>(screen);
    }

    // A part of the kit made in this engine, for a screen whose view would
    // give it its parts; `owner` keeps the part.
    template<typename T> T *makePart(const QByteArray &type, std::vector<std::unique_ptr<QObject>> &owner)
    {
        QQmlComponent component(&m_engine);
        component.setData("import Verdanta\n" + type + " {}\n", QUrl());
        QObject *made = component.create();
        auto *part = qobject_cast<T *>(made);
        if (!part)
            qWarning("%s: %s", type.constData(), qPrintable(component.errorString()));
        owner.emplace_back(made);
        return part;
    }

private:
    QQmlEngine m_engine;
};
