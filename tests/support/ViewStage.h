#pragma once

#include "TestServices.h"
#include "Theme.h"
#include "VisualTree.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

// One view at the stage size in a window and an engine of its own, built anew
// for each view so that every binding reads the device set up last. The view
// goes before its engine: a view left behind keeps its animations and timers
// running over a dead context.
class ViewStage
{
public:
    explicit ViewStage(TestServices &services) : m_services(services) { }
    ~ViewStage() { clear(); }
    ViewStage(const ViewStage &) = delete;
    ViewStage &operator=(const ViewStage &) = delete;

    // A screen view of the screens module, by file name; returns why it could not be shown.
    QString showScreen(const QString &view)
    {
        return show([&](QQmlComponent &component) {
            component.loadUrl(QUrl(QStringLiteral("qrc:/qt/qml/Verdanta/Screens/") + view));
        });
    }
    // QML text, for a view that needs properties or a parent of its own.
    QString showQml(const QByteArray &qml)
    {
        return show([&](QQmlComponent &component) { component.setData(qml, QUrl()); });
    }
    void clear()
    {
        delete m_root;
        m_root = nullptr;
        m_window.reset();
        m_engine.reset();
    }

    QQuickItem *root() const { return m_root; }
    QQuickWindow *window() const { return m_window.get(); }
    QQuickItem *item(const QString &name) const { return findInVisualTree(m_root, name); }
    // Also finds what opened over the view, popups among them.
    QQuickItem *anywhere(const QString &name) const { return findInVisualTree(m_window->contentItem(), name); }

private:
    template<typename Load> QString show(Load load)
    {
        clear();
        m_engine = std::make_unique<QQmlEngine>();
        m_services.publishOn(m_engine.get());
        m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(m_engine.get());
        load(component);
        const int width = Theme::instance()->width();
        const int height = Theme::instance()->height();
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(width, height);
        QObject *object = component.beginCreate(m_engine->rootContext());
        m_root = qobject_cast<QQuickItem *>(object);
        if (!m_root) {
            delete object;
            return component.errorString();
        }
        m_root->setParentItem(m_window->contentItem());
        m_root->setSize(QSizeF(width, height));
        component.completeCreate();
        m_window->show();
        return QTest::qWaitForWindowExposed(m_window.get()) ? QString() : QStringLiteral("the window never showed");
    }

    TestServices &m_services;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QPointer<QQuickItem> m_root;
};
