/*
 * Shows a QML harness in a real window and gives tests handles on what it builds. The usual path
 * is show(), then makeOverlay() for an overlay whose panel has loaded, then listView() and rows(),
 * names() or row() to reach its entries, and click() or grab() to act on the window. The view
 * exists only once show() has got past loading the assets, and root(), makeOverlay(), click() and
 * grab() use it unchecked, so a test must stop if show() returns false. The static lookups need
 * only the item they are given.
 */
#pragma once

#include "Assets.h"
#include "Screenshot.h"
#include "TestServices.h"
#include "Theme.h"
#include "VisualTree.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>

#include <memory>

// The side-list harness shown in a window at the stage's size, with helpers
// to open overlays and find their rows.
class SidebarFixture
{
public:
    // Shows the harness on an engine given the test's services.
    bool show(TestServices &services)
    {
        // The spy is attached before load() and the flag is tested before waiting, because wait()
        // only notices signals that arrive after it starts.
        QSignalSpy loaded(&services.assets, &Assets::loaded);
        services.assets.load();
        if (!services.assets.isLoaded() && !loaded.wait(10000))
            return false;
        m_view = std::make_unique<QQuickView>();
        // Services and import path go onto the engine before setSource(), which resolves the
        // harness's imports and bindings as it loads a local file.
        services.publishOn(m_view->engine());
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_view->setSource(QUrl::fromLocalFile(QStringLiteral(SIDEBARS_DIR "/SidebarHarness.qml")));
        if (m_view->status() != QQuickView::Ready) {
            qWarning() << m_view->errors();
            return false;
        }
        m_view->show();
        return QTest::qWaitForWindowExposed(m_view.get());
    }

    QQuickView *view() const { return m_view.get(); }
    QQuickItem *root() const { return m_view->rootObject(); }

    // A new overlay of the type, built and with its list loaded.
    QQuickItem *makeOverlay(const QString &type)
    {
        QVariant made;
        QMetaObject::invokeMethod(root(), "makeOverlay", Q_RETURN_ARG(QVariant, made), Q_ARG(QVariant, type));
        auto *overlay = made.value<QQuickItem *>();
        // A panel that isn't loaded within five seconds gives null, just like an overlay that was
        // not made, so callers need one check.
        if (overlay &&
            !QTest::qWaitFor([&] { return panel(overlay) && panel(overlay)->property("loaded").toBool(); }, 5000))
            return nullptr;
        return overlay;
    }
    static QQuickItem *panel(QQuickItem *overlay) { return overlay->property("panel").value<QQuickItem *>(); }
    static QQuickItem *named(QQuickItem *in, const QString &name) { return findInVisualTree(in, name); }
    static QQuickItem *listView(QQuickItem *overlay) { return named(overlay, QStringLiteral("plantsListView")); }

    // The rows the list has made, top to bottom.
    static QList<QQuickItem *> rows(QQuickItem *list)
    {
        QList<QQuickItem *> found;
        QQuickItem *content = list->property("contentItem").value<QQuickItem *>();
        for (QQuickItem *child : content->childItems()) {
            if (child->inherits("PlantItemRenderer"))
                found << child;
        }
        // Child order follows creation and stacking, not position, so rows are sorted by y.
        std::sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        return found;
    }
    static QStringList names(QQuickItem *list)
    {
        QStringList out;
        for (QQuickItem *row : rows(list))
            out << row->property("entry").value<QObject *>()->property("name").toString();
        return out;
    }
    static QQuickItem *row(QQuickItem *list, const QString &name)
    {
        for (QQuickItem *r : rows(list)) {
            if (r->property("entry").value<QObject *>()->property("name").toString() == name)
                return r;
        }
        return nullptr;
    }

    QPoint centre(QQuickItem *item) const
    {
        // An item 25 wide at scene x 10 gives 22.5, rounded to 23.
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    void click(QQuickItem *item) { QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centre(item)); }

    void grab(const QString &name) const { saveScreenshot(m_view->grabWindow(), name); }

private:
    std::unique_ptr<QQuickView> m_view;
};
