/*
 * Builds the plant editor screen on a test stage and checks two things: where its parts lie on
 * each designed device, and what its add buttons do when pressed. Assets are loaded once at the
 * start, because expected button widths are read from the textures. Each function then sets up
 * Theme before it builds the view, so the view is laid out for that stage. TestServices records
 * calls as text lines, from which the button test reads the analytics events back.
 */
#include "Assets.h"
#include "DesignMeasure.h"
#include "DesignedDevices.h"
#include "TestServices.h"
#include "Theme.h"
#include "ViewStage.h"
#include "VisualTree.h"
#include "data/SharedData.h"
#include "sidebars/SidebarOverlay.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)

namespace {

// Maps the item's own rectangle, which starts at 0,0, to scene coordinates, so that items with
// different parents can be compared. The item must not be null.
QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}
} // namespace

// The editor's view as it is built: its layout in design units at each device,
// and its add buttons under a real finger.
class TestEditorViews : public QObject
{
    Q_OBJECT

    TestServices m_services;
    // Declared after m_services because it is built from it: members are constructed in this order
    // and destroyed in reverse, so the services outlive the stage.
    ViewStage m_stage {m_services};

    QQuickItem *item(const QString &name) const { return m_stage.item(name); }
    QStringList events() const { return m_services.calls.filter("event:"); }
    void show()
    {
        const QString shown = m_stage.showScreen(QStringLiteral("PlantEditorScreenView.qml"));
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
    }

private slots:
    void initTestCase()
    {
        Theme::setupStage(1920, 1080, 320, 320, QString());
        QSignalSpy loaded(&m_services.assets, &Assets::loaded);
        m_services.assets.load();
        QVERIFY(loaded.wait(10000));
    }
    void init()
    {
        // The journey's data and the call record are shared by the functions here, so both are
        // emptied before each one and each data row.
        m_services.journey.resetData();
        m_services.calls.clear();
    }
    void cleanupTestCase() { m_stage.clear(); }

    void layoutFollowsTheDesign_data()
    {
        QTest::addColumn<unsigned>("fullWidth");
        QTest::addColumn<unsigned>("fullHeight");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<QString>("os");
        for (const DesignedDevice &d : designedDevices())
            QTest::newRow(d.name) << d.width << d.height << d.dpi << d.os;
    }
    void layoutFollowsTheDesign()
    {
        QFETCH(unsigned, fullWidth);
        QFETCH(unsigned, fullHeight);
        QFETCH(double, dpi);
        QFETCH(QString, os);
        Theme::resetForTesting();
        Theme::setupStage(fullWidth, fullHeight, dpi, dpi, os);
        show();
        // All names are looked up first, because sceneRect() below dereferences what item()
        // returns. A missing item then fails with its name.
        for (const QString name :
             {"dropArea", "addPlantsButton", "addObjectsButton", "brightness", "legend", "ratingContainer", "gauge",
              "tooltip", "continueButton", "plantsOverlay", "objectsOverlay"})
            QVERIFY2(item(name), qPrintable(name));
        const QSizeF stage(Theme::instance()->width(), Theme::instance()->height());
        const double side = Theme::sideOffset();
        // Gathers the measurements that miss instead of stopping at the first, so a failing device
        // lists them together at the end.
        DesignMeasure m;

        const QRectF area = sceneRect(item("dropArea"));
        m.design("photo area left", area.left(), 0);
        m.design("photo area top", area.top(), 0);
        m.design("photo area width", area.width() - stage.width(), 0);
        m.design("photo area height", area.height() - stage.height(), 0);

        const QRectF plants = sceneRect(item("addPlantsButton"));
        m.design("add-plants button from the top", plants.top(), 76);
        // A distance from the right is the stage's width less the item's right edge: on a stage
        // 1920 wide, a right edge at 1844 gives 76.
        m.design("add-plants button from the right", stage.width() - plants.right(), 76);
        m.design("add-plants button width", plants.width(), m_services.assets.textureWidth("btn-add-plants", 0, false));
        const QRectF objects = sceneRect(item("addObjectsButton"));
        m.design("add-objects button from the top", objects.top(), 380);
        m.design("add-objects button from the right", stage.width() - objects.right(), 76);
        m.design("add-objects button width", objects.width(),
                 m_services.assets.textureWidth("btn-add-items", 0, false));

        const QRectF slider = sceneRect(item("brightness"));
        m.design("brightness slider from the top", slider.top(), 55);
        m.design("brightness slider off the centre", slider.center().x() - stage.width() / 2, 0);

        QQuickItem *legendLoader = item("legend");
        // The legend is loaded separately, so its rectangle is read only after the loader has an
        // item.
        QTRY_VERIFY(legendLoader->property("item").value<QQuickItem *>());
        const QRectF legend = sceneRect(legendLoader);
        m.design("legend from the top", legend.top(), 100);
        m.design("legend from the right", stage.width() - legend.right(), 360);
        m.design("legend width", legend.width(), 650);

        const QRectF box = sceneRect(item("ratingContainer"));
        m.design("rating container bottom off the stage's", box.bottom() - stage.height(), 0);
        // The container starts 100 units beyond the left edge, moved in by the side offset: an
        // offset of 40 would put it at -60.
        m.design("rating container left", box.left(), -100 + side);
        m.design("rating container width", box.width(), m_services.assets.textureWidth("bg-rating-small", 0, false));
        const QRectF gauge = sceneRect(item("gauge"));
        m.design("gauge width", gauge.width(), 300);
        m.design("gauge height", gauge.height(), 300);
        // The gauge ends 20 inside the container's right edge and the tooltip starts 30 outside
        // it, which leaves 50 between the two.
        m.design("gauge from the container's right", box.right() - gauge.right(), 20);
        m.design("gauge off the container's middle", gauge.center().y() - box.center().y(), 0);
        const QRectF tooltip = sceneRect(item("tooltip"));
        m.design("tooltip left off the container's right", tooltip.left() - box.right(), 30);
        m.design("tooltip off the container's middle", tooltip.center().y() - box.center().y(), 0);

        const QRectF done = sceneRect(item("continueButton"));
        m.design("I'M DONE from the right", stage.width() - done.right(), 30 + side);
        m.design("I'M DONE from the bottom", stage.height() - done.bottom(), 30);
        QCOMPARE(item("continueButton")->property("label").toString(), QStringLiteral("I'M DONE"));

        for (const QString overlay : {"plantsOverlay", "objectsOverlay"}) {
            const QRectF whole = sceneRect(item(overlay));
            m.design(overlay + " width", whole.width() - stage.width(), 0);
            m.design(overlay + " height", whole.height() - stage.height(), 0);
        }
        QVERIFY2(m.misses.isEmpty(), qPrintable(m.misses.join("\n")));
    }

    // Press, move and release on an add button each send the button's event
    // through the view's wiring; the list opens once.
    void addButtonsSendAnEventForEveryTouchEvent_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("overlay");
        QTest::addColumn<QString>("label");
        QTest::newRow("plants") << "addPlantsButton"
                                << "plantsOverlay"
                                << "Rate, Add Plant Button";
        QTest::newRow("objects") << "addObjectsButton"
                                 << "objectsOverlay"
                                 << "Rate, Add Object Button";
    }
    void addButtonsSendAnEventForEveryTouchEvent()
    {
        QFETCH(QString, button);
        QFETCH(QString, overlay);
        QFETCH(QString, label);
        Theme::resetForTesting();
        Theme::setupStage(1920, 1080, 320, 320, QString());
        // init() has reset the journey, so it is chosen again, and before show(), so that the view
        // is built with it.
        m_services.journey.setSelectedJourney("Rate");
        show();
        auto *panel = qobject_cast<SidebarOverlay *>(item(overlay));
        QVERIFY(panel);
        QSignalSpy opened(panel, &SidebarOverlay::overlayOpened);
        // Drops what building the view recorded, so the count of three below belongs to the
        // touches alone.
        m_services.calls.clear();

        const QRectF rect = sceneRect(item(button));
        const QPoint at = rect.center().toPoint();
        QQuickWindow *window = m_stage.window();
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        // The move is 4 across and 3 down, 5 pixels in all, and the release is at the same point,
        // so the press, one move and the release make three events.
        QTest::mouseMove(window, at + QPoint(4, 3));
        QTest::mouseRelease(window, Qt::LeftButton, {}, at + QPoint(4, 3));
        QCOMPARE(events(), QStringList(3, "event:Rate My Space|Click|" + label));
        // Three events but one opening: the move and the release must not open the list again.
        QCOMPARE(opened.size(), 1);
        QVERIFY(panel->isOpen());
        QVERIFY(!item("legend")->property("active").toBool());
    }
};

QTEST_MAIN(TestEditorViews)
#include "tst_editorviews.moc"
