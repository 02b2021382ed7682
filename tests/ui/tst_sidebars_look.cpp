/*
 * Runs the plant and object side lists with the full catalogue on a chosen screen size and checks
 * where the panels, the callout and the last row end up. The start-up step takes the stage from
 * the test device, opens the database and shows the window. The plant tests first select a look
 * through the database, then open an overlay and wait in settled() until it has stopped moving and
 * its pictures are loaded. Only then do they measure positions and save a picture under a name
 * that contains the screen size.
 */
#include "SidebarFixture.h"
#include "TestDevice.h"
#include "data/DB.h"
#include "data/SharedData.h"
#include "data/models/ImagePaths.h"
#include "data/models/Look.h"
#include "data/models/Plant.h"
#include "sidebars/EditorSidebar.h"
#include "sidebars/SidebarOverlay.h"

#include <QPointer>
#include <QtQml/qqmlextensionplugin.h>

#include <limits>

// Keeps the statically linked QML module in the program, so that the engine can find its types.
Q_IMPORT_QML_PLUGIN(VerdantaPlugin)

// The side lists with the shipped catalogue on the device given by
// VERDANTA_TEST_DEVICE (the 960 x 540 phone unless set): the whole catalogue in one
// list, the panels and the callout where they belong on that screen.
class TestSidebarsLook : public QObject
{
    Q_OBJECT
    // Outlives the harness's engine.
    TestServices m_services;
    // Declared after the services, so it is destroyed before them.
    SidebarFixture m_fixture;
    QString m_device;
    QList<QPointer<QQuickItem>> m_made;

    SharedData *journey() { return &m_services.journey; }
    // Opens without waiting; callers pass the result to settled() before they measure. The overlay
    // belongs to cleanup() from here on.
    QQuickItem *openOverlay(const QString &type)
    {
        QQuickItem *made = m_fixture.makeOverlay(type);
        m_made << made;
        if (made)
            QMetaObject::invokeMethod(made, "open");
        return made;
    }
    // True once the overlay is opaque, the panel stands at the right edge and the pictures of the
    // existing rows are loaded. A picture that fails never reaches that status, so the call then
    // gives up after 10 seconds and returns false.
    bool settled(QQuickItem *overlay)
    {
        QQuickItem *panelSlot = SidebarFixture::named(overlay, "panel");
        return QTest::qWaitFor(
                [&] {
                    if (overlay->opacity() < 1 || panelSlot->x() != Theme::instance()->width() - panelSlot->width())
                        return false;
                    // Collected anew on each try, because the list adds and drops rows while it
                    // loads or scrolls. The check for an empty list is needed since all_of is true
                    // for no rows at all.
                    const QList<QQuickItem *> rows = SidebarFixture::rows(SidebarFixture::listView(overlay));
                    return !rows.isEmpty() && std::all_of(rows.begin(), rows.end(), [](QQuickItem *row) {
                        return SidebarFixture::named(row, "picture")->property("status").toInt() == 1; // Image.Ready
                    });
                },
                10000);
    }
    // Selects a look by its database id and returns after the answer has arrived. Without a
    // matching look it falls back to Look::none(), the whole catalogue.
    void selectLook(double id)
    {
        bool done = false;
        (&m_services.database)->getLook(id, [&](const QString &, const QSharedPointer<Look> &look) {
            journey()->setSelectedLook(look ? look : Look::none());
            done = true;
        });
        QTRY_VERIFY(done);
    }

private slots:
    void initTestCase()
    {
        const DeviceOptions device = testDevice();
        Theme::setupStage(unsigned(device.screen.width()), unsigned(device.screen.height()), device.dpi, device.dpi,
                          device.os);
        // Becomes part of the saved pictures' names, so runs on different screens do not overwrite
        // each other.
        m_device = QStringLiteral("%1x%2").arg(Theme::instance()->width()).arg(Theme::instance()->height());
        // Every picture of the shipped catalogue ships with it.
        ImagePaths::setShippedVersionSource([] { return std::optional<double>(std::numeric_limits<double>::max()); });
        // Connected before init(), which is called without a path here and so opens the default
        // database.
        QSignalSpy opened((&m_services.database), &DB::databaseSetupSuccess);
        (&m_services.database)->init();
        QVERIFY(opened.wait(5000));
        bool ready = false;
        journey()->initialize([&] { ready = true; });
        QTRY_VERIFY(ready);
        QVERIFY(m_fixture.show(m_services));
    }
    // The selected look stays as the test left it. The plant tests choose their own before they
    // open a list.
    void cleanup()
    {
        for (const QPointer<QQuickItem> &made : std::as_const(m_made))
            delete made.data();
        m_made.clear();
    }

    void theWholeCatalogueScrollsToItsLastPlant()
    {
        // No look is meant by 0, which puts the whole catalogue into the list.
        selectLook(0);
        QQuickItem *plants = openOverlay(SidebarOverlay::TYPE_PLANTS);
        QVERIFY(settled(plants));
        QQuickItem *list = SidebarFixture::listView(plants);
        const int all = journey()->selectedPlants().length();
        QVERIFY(all > 40);
        // The view's count covers all entries of the model, also those without a row on the
        // screen.
        QCOMPARE(list->property("count").toInt(), all);
        // Only the rows near the screen exist.
        QVERIFY(SidebarFixture::rows(list).size() < all / 2);
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        const QString last = journey()->selectedPlants().at(all - 1)->name();
        QTRY_VERIFY(SidebarFixture::row(list, last));
        // Scrolling to the end made new rows, whose pictures have to load before the position is
        // measured.
        QVERIFY(settled(plants));
        QQuickItem *lastRow = SidebarFixture::row(list, last);
        // The lower edge of the last row must be on the screen, with one unit of slack for
        // rounding, or the end of the list would be cut off.
        QVERIFY(lastRow->mapToScene(QPointF(0, lastRow->height())).y() <= Theme::instance()->height() + 1);
        m_fixture.grab("sidebars-plants-end-" + m_device);
    }

    void plantsPanelFillsTheRightOfTheScreen()
    {
        selectLook(1);
        QQuickItem *plants = openOverlay(SidebarOverlay::TYPE_PLANTS);
        QVERIFY(settled(plants));
        const double stage = Theme::instance()->width();
        QQuickItem *panelSlot = SidebarFixture::named(plants, "panel");
        QCOMPARE(panelSlot->width(), EditorSidebar::WIDTH());
        QCOMPARE(panelSlot->height(), double(Theme::instance()->height()));
        QQuickItem *button = SidebarFixture::named(plants, "filterButton");
        // Taken in window coordinates, to compare with the panel's left edge at stage width minus
        // panel width.
        const QRectF box = button->mapRectToScene(button->boundingRect());
        QVERIFY(box.left() >= stage - EditorSidebar::WIDTH());
        QVERIFY(box.right() <= stage);
        QCOMPARE(SidebarFixture::named(plants, "title")->property("text").toString(),
                 QStringLiteral("LOOK: URBAN JUNGLE"));
        // The instruction stays left of the panel.
        QQuickItem *instruction = SidebarFixture::named(plants, "instruction");
        // childrenRect() covers what the item contains, which may differ from the item's own size.
        QVERIFY(instruction->mapRectToScene(instruction->childrenRect()).right() < stage - EditorSidebar::WIDTH());
        m_fixture.grab("sidebars-plants-" + m_device);
    }

    void filterCalloutOpensBelowItsButton()
    {
        selectLook(1);
        QQuickItem *plants = openOverlay(SidebarOverlay::TYPE_PLANTS);
        QVERIFY(settled(plants));
        QQuickItem *button = SidebarFixture::named(plants, "filterButton");
        m_fixture.click(button);
        QObject *callout = plants->findChild<QObject *>("filterCallout");
        QTRY_VERIFY(callout->property("opened").toBool());
        // Waits for the end of the fade too, so that the saved picture does not show a half
        // transparent callout.
        QTRY_COMPARE(callout->property("opacity").toDouble(), 1.0);
        // The popup itself is no item and cannot be mapped to the window, so its background stands
        // in for its outline.
        QQuickItem *background = callout->property("background").value<QQuickItem *>();
        const QRectF box = background->mapRectToScene(background->boundingRect());
        QVERIFY(box.top() >= button->mapToScene(QPointF(0, button->height())).y());
        QVERIFY(box.bottom() <= Theme::instance()->height());
        QVERIFY(box.right() <= Theme::instance()->width());
        m_fixture.grab("sidebars-callout-" + m_device);
        QMetaObject::invokeMethod(callout, "close");
    }

    void objectsPanelHasEveryObject()
    {
        QQuickItem *objects = openOverlay(SidebarOverlay::TYPE_OBJECTS);
        QVERIFY(settled(objects));
        QCOMPARE(SidebarFixture::listView(objects)->property("count").toInt(), journey()->selectedObjects().length());
        // Without this check an empty catalogue would pass, as 0 equals 0 in the line above.
        QVERIFY(journey()->selectedObjects().length() > 0);
        m_fixture.grab("sidebars-objects-" + m_device);
    }
};

QTEST_MAIN(TestSidebarsLook)
#include "tst_sidebars_look.moc"
