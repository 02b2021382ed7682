/*
 * Drives the plants slider and the looks screen with mouse clicks in a window and checks what
 * appears, what is reported and when the slider builds its pages. Set-up happens once and in
 * order: the theme's stage, the assets, then a small SQLite catalogue written to a temporary
 * directory and opened by the services' database. Each test loads its own line of QML on the one
 * shared stage, finds items by object name in the visual tree and clicks their centres in scene
 * coordinates. The clicks end up as entries in the recorded calls, which are emptied before each
 * test.
 */
#include "Assets.h"
#include "CatalogueFixture.h"
#include "DesignMeasure.h"
#include "LookAndFeelScreen.h"
#include "Screenshot.h"
#include "TestServices.h"
#include "Theme.h"
#include "ViewStage.h"
#include "VisualTree.h"
#include "data/SharedData.h"
#include "data/models/Plant.h"
#include "sliders/PlantsSlider.h"
#include "utils/DeviceInfo.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <functional>
#include <memory>

// The plugins are linked in statically, and nothing else in the test refers to them by name.
// Without these references the linker can drop them, and the imports in the test's QML would not
// be found.
Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)

// The looks browser's views driven with the mouse: the plants slider's pages
// and arrows, and the looks screen's popups over a small catalogue.
class TestLooksViews : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set in initTestCase and kept, so that a test can change the same database through
    // CatalogueFixture::exec while the services have it open.
    QString m_file;
    TestServices m_services;
    // Declared last because it is built from m_services. Members are destroyed in reverse order,
    // so the stage goes before the services, and both go before the directory that holds the
    // database file.
    ViewStage m_stage {m_services};

    // filter() matches substrings and keeps order and duplicates, so the size of the result is the
    // number of reported events.
    QStringList events() const { return m_services.calls.filter("event:"); }

    // The returned text is empty on success; the tests print it when it is not.
    QString show(const QByteArray &qml) { return m_stage.showQml(qml); }
    void shoot(const QString &name) { saveScreenshot(m_stage.window()->grabWindow(), name); }
    // Mapping to the scene lets items with different parents be compared and subtracted, as the
    // side offset test does with a button and its panel.
    static QRectF sceneRect(const QQuickItem *item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    // Searches from the window's content item, not from the stage's root, so that items shown
    // outside that root are found too. Null means that no such item exists, which the tests also
    // use to see that a popup has gone.
    QQuickItem *overlayItem(const QString &name) const
    {
        return findInVisualTree(m_stage.window()->contentItem(), name);
    }
    // The click goes through the window at the item's centre, so it reaches whatever lies on top
    // there, not necessarily the item itself. A null item fails the test, but QVERIFY returns only
    // from this helper and the caller carries on.
    void click(QQuickItem *item)
    {
        QVERIFY(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_stage.window(), Qt::LeftButton, {}, centre.toPoint());
    }
    // The plant tiles the page shows; -1 while it is not built.
    static int tilesOn(PlantsSlider *slider, int page)
    {
        QQuickItem *item = findInVisualTree(slider, "screen_" + QString::number(page));
        if (!item)
            return -1;
        int count = 0;
        // A std::function because the walk calls itself, which a lambda held in an auto variable
        // cannot do by name. It visits the whole subtree, so tiles are counted however deeply the
        // page nests them.
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *at) {
            if (at->objectName() == QLatin1String("plantTile"))
                ++count;
            for (QQuickItem *child : at->childItems())
                walk(child);
        };
        walk(item);
        return count;
    }
    // Two calls with the same count give plants with equal ids, names and files but separate
    // records; theSameListBuildsNothingAgain depends on that difference. The caller owns the
    // model.
    static std::unique_ptr<ContentListModel> plantList(int count)
    {
        QList<QSharedPointer<ContentRecord>> records;
        for (int i = 0; i < count; ++i) {
            auto plant = QSharedPointer<Plant>::create();
            plant->setId(i + 1);
            plant->setName(QStringLiteral("Plant %1").arg(i + 1));
            plant->setStoredFile(QStringLiteral("agave-americana.png"));
            records << plant;
        }
        auto model = std::make_unique<ContentListModel>(Plant::staticMetaObject);
        model->setRecords(records);
        return model;
    }

private slots:
    void initTestCase()
    {
        Theme::setupStage(1920, 1080, 320, 320, QString());
        // The spy is connected before the work starts, and wait() runs the event loop until the
        // signal arrives or the limit passes. The same pattern serves the database below, whose
        // file must be written before init() opens it.
        QSignalSpy loaded(&m_services.assets, &Assets::loaded);
        m_services.assets.load();
        QVERIFY(loaded.wait(10000));
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath("looks.sqlite");
        QVERIFY(CatalogueFixture::standard().write(m_file));
        QSignalSpy opened(&m_services.database, &DB::databaseSetupSuccess);
        m_services.database.init(m_file);
        QVERIFY(opened.wait(5000));
    }
    void cleanupTestCase() { m_stage.clear(); }
    // Runs before each data row as well as before each plain test, so one row's events cannot add
    // to the counts of the next.
    void init()
    {
        m_services.journey.resetData();
        m_services.calls.clear();
    }
    // Takes back the device name that the side offset test sets. It runs even when a check in that
    // test has failed, so the offset cannot reach the tests after it.
    void cleanup() { DeviceInfo::setOs(QString()); }

    // Forward to the end and one tap more, then back to the start and one tap
    // more: see-through arrows still take the tap, which stays on the page.
    void pagesAndArrows_data()
    {
        // The second column has one entry for each page, the number of tiles on it, so its length
        // is also the expected page count.
        QTest::addColumn<int>("plants");
        QTest::addColumn<QList<int>>("tiles");
        QTest::newRow("no plants: no page, both arrows see-through") << 0 << QList<int> {};
        QTest::newRow("4 plants: one page") << 4 << QList<int> {4};
        QTest::newRow("5 plants: 4 and 1") << 5 << QList<int> {4, 1};
        QTest::newRow("9 plants: 4, 4 and 1") << 9 << QList<int> {4, 4, 1};
    }
    void pagesAndArrows()
    {
        QFETCH(int, plants);
        QFETCH(QList<int>, tiles);
        const QString shown = show("import Verdanta\nPlantsSliderView { }\n");
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
        auto *slider = qobject_cast<PlantsSlider *>(m_stage.root());
        QVERIFY(slider);
        // The QML gives no size, so it is set here. With a strip of zero width the scroll check
        // below would compare zero with zero on each page and prove nothing.
        m_stage.root()->setSize(QSizeF(Theme::scale(1537), Theme::scale(434)));
        const auto list = plantList(plants);
        slider->setPlants(list.get());
        QCOMPARE(slider->pageCount(), tiles.size());
        QQuickItem *previous = findInVisualTree(slider, "previousArrow");
        QQuickItem *next = findInVisualTree(slider, "nextArrow");
        QQuickItem *strip = findInVisualTree(slider, "plantPages");
        // Without plants this is 0 rather than -1, so page 0 counts as both first and last and
        // both arrows are expected to be see-through. With 9 plants it is 2.
        const int last = std::max(0, int(tiles.size()) - 1);
        // The page number and the arrows must be right immediately after a tap, while the scroll
        // position and the tiles are retried because they may settle later. Waiting for them also
        // means the next tap starts from a strip at rest.
        const auto arrowsAt = [&](int page) {
            QCOMPARE(slider->currentPage(), page);
            QCOMPARE(previous->opacity(), page == 0 ? 0.0 : 1.0);
            QCOMPARE(next->opacity(), page >= last ? 0.0 : 1.0);
            QTRY_COMPARE(strip->property("contentX").toDouble(), page * strip->width());
            if (!tiles.isEmpty())
                QTRY_COMPARE(tilesOn(slider, page), tiles.at(page));
        };
        // A named look: the arrows' labels must carry the selected look's name.
        auto look = QSharedPointer<Look>::create();
        look->setName(QStringLiteral("Jungle Terrace"));
        m_services.journey.setSelectedLook(look);
        arrowsAt(0);
        int taps = 0;
        // With 9 plants `page` runs 1, 2, 3 and the expected pages are 1, 2, 2, so the third tap
        // falls on a see-through arrow. Without plants there is one tap, and the page stays 0.
        for (int page = 1; page <= last + 1; ++page, ++taps) {
            click(next);
            arrowsAt(std::min(page, last));
        }
        // Running down to -1 gives the same number of taps as the way forward: with 9 plants the
        // expected pages are 1, 0, 0.
        for (int page = last - 1; page >= -1; --page, ++taps) {
            click(previous);
            arrowsAt(std::max(page, 0));
        }
        // A tap that turns no page is still reported. With 9 plants that makes three events for
        // each arrow and six in all; the last comparison shows that nothing else was reported.
        QCOMPARE(events().filter("|Looks, Jungle Terrace, Right Arrow").size(), last + 1);
        QCOMPARE(events().filter("|Looks, Jungle Terrace, Left Arrow").size(), last + 1);
        QCOMPARE(events().size(), taps);
    }

    void theSameListBuildsNothingAgain()
    {
        const QString shown = show("import Verdanta\nPlantsSliderView { width: 800; height: 300 }\n");
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
        auto *slider = qobject_cast<PlantsSlider *>(m_stage.root());
        const auto first = plantList(5);
        slider->setPlants(first.get());
        QCOMPARE(slider->buildCount(), 1);
        slider->setPlants(first.get());
        QCOMPARE(slider->buildCount(), 1);
        // Another list of the same plants is the same list.
        auto copy = std::make_unique<ContentListModel>(Plant::staticMetaObject);
        copy->setRecords(first->records());
        slider->setPlants(copy.get());
        QCOMPARE(slider->buildCount(), 1);
        // These five plants look the same as the first five but are new records, and that does
        // count as a change: what matters is which records the list holds, not what is written in
        // them.
        const auto other = plantList(5);
        slider->setPlants(other.get());
        QCOMPARE(slider->buildCount(), 2);
    }

    void aFailedLooksQueryOpensTheWarning()
    {
        // The table is missing only while the screen is being shown, so that its query fails. It
        // gets its name back before the result of show() is checked, because a failed check would
        // end the test and leave the later ones without looks.
        QVERIFY(CatalogueFixture::exec(m_file, "ALTER TABLE looks RENAME TO gone"));
        const QString shown = show("import Verdanta.Screens\nLookAndFeelScreenView { }\n");
        QVERIFY(CatalogueFixture::exec(m_file, "ALTER TABLE gone RENAME TO looks"));
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
        QQuickItem *yes = nullptr;
        // The lookup is repeated inside the retry, since the popup's items may not exist on the
        // first attempt; `yes` then keeps the item that was found.
        QTRY_VERIFY((yes = overlayItem("yesButton")) && yes->isVisible());
        QCOMPARE(overlayItem("message")->property("text").toString(),
                 QStringLiteral("Ouch! There was an error. Please, restart the app or contact us. Thanks."));
        QTRY_COMPARE(shownOpacity(yes), 1.0);
        shoot("looks-warning");
        // Its buttons do nothing; its cross lets it go.
        click(yes);
        click(overlayItem("noButton"));
        QVERIFY(overlayItem("yesButton"));
        click(overlayItem("closeButton"));
        QTRY_VERIFY(!overlayItem("yesButton"));
        // The failed query left no look to try, so the button stays disabled even after the
        // warning has closed.
        QCOMPARE(findInVisualTree(m_stage.root(), "tryButton")->isEnabled(), false);
        shoot("looks-none");
    }

    // The words of the looks screen, its toolbars and its plants popup, as the
    // user reads them.
    void looksTexts()
    {
        const QString shown = show("import Verdanta.Screens\nLookAndFeelScreenView { }\n");
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
        auto *screen = qobject_cast<LookAndFeelScreen *>(m_stage.root());
        QTRY_VERIFY(screen->hasLook());
        QCOMPARE(screen->title(), QStringLiteral("SWIPE TO CHOOSE A LOOK"));
        // The confirmation's message is HTML: its line break is a <br>.
        QCOMPARE(screen->property("confirmationMessage").toString(),
                 QStringLiteral("Boom! Check your inbox for your<br>plant list and happy growing."));
        QCOMPARE(screen->property("confirmationShareLabel").toString(), QStringLiteral("Share this look"));
        QQuickItem *bar = findInVisualTree(m_stage.root(), "toolbar");
        QCOMPARE(findInVisualTree(bar, "showPlantsButton")->property("shownLabel").toString(),
                 QStringLiteral("SEE THE PLANTS IN THIS LOOK"));
        QCOMPARE(findInVisualTree(bar, "tryButton")->property("shownLabel").toString(),
                 QStringLiteral("TRY THIS LOOK IN MY SPACE"));
        click(findInVisualTree(bar, "showPlantsButton"));
        QQuickItem *title = nullptr;
        QTRY_VERIFY((title = overlayItem("plantsTitle")));
        QCOMPARE(title->property("text").toString(), QStringLiteral("SWIPE TO VIEW MORE PLANTS"));
        // Both toolbars have a button named tryButton, so the search starts from the popup's own
        // bar; starting at the window could find the screen's button instead.
        QQuickItem *popupBar = overlayItem("popupToolbar");
        QVERIFY(popupBar);
        QCOMPARE(findInVisualTree(popupBar, "tryButton")->property("shownLabel").toString(),
                 QStringLiteral("TRY THIS LOOK IN MY SPACE"));
    }

    // The e-mail button of either toolbar opens the look form, over the
    // plants popup when pressed there, and the form takes the taps.
    void theEmailButtonsOpenTheLookForm_data()
    {
        QTest::addColumn<bool>("fromPlants");
        QTest::addColumn<QString>("label");
        // The same button is reported with a different text in each toolbar. Jungle is the name of
        // the look on show, which the form must carry as well.
        QTest::newRow("the screen's toolbar") << false << "Looks, email plants, Jungle";
        QTest::newRow("the plants popup's toolbar") << true << "Looks, Jungle, Email Look";
    }
    void theEmailButtonsOpenTheLookForm()
    {
        QFETCH(bool, fromPlants);
        QFETCH(QString, label);
        const QString shown = show("import Verdanta.Screens\nLookAndFeelScreenView { }\n");
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
        auto *screen = qobject_cast<LookAndFeelScreen *>(m_stage.root());
        QTRY_VERIFY(screen->hasLook());
        QQuickItem *bar = findInVisualTree(m_stage.root(), "toolbar");
        if (fromPlants) {
            click(findInVisualTree(m_stage.root(), "showPlantsButton"));
            // From here on `bar` is the popup's toolbar, so the download button is looked up
            // there. Waiting for full opacity keeps the click from coming while the popup is still
            // appearing.
            QTRY_VERIFY((bar = overlayItem("popupToolbar")) && shownOpacity(bar) == 1.0);
        }
        // Forgets whatever was recorded on the way here, so the comparison below can ask for
        // exactly one matching event.
        m_services.calls.clear();
        click(findInVisualTree(bar, "downloadButton"));
        QQuickItem *send = nullptr;
        QTRY_VERIFY((send = overlayItem("sendButton")) && shownOpacity(send) == 1.0);
        QCOMPARE(events().filter("Style My Space"), QStringList {"event:Style My Space|Click|" + label});
        QObject *form = nullptr;
        // The popup is looked up among the screen's QObject children, and its form is read by
        // property name. A missing popup or property leaves `form` null, which the check after the
        // loop catches.
        for (QObject *child : screen->children()) {
            if (child->objectName() == QLatin1String("downloadPopup"))
                form = child->property("form").value<QObject *>();
        }
        QVERIFY(form);
        QVERIFY(form->property("hasSubmission").toBool());
        QCOMPARE(form->property("lookName").toString(), QStringLiteral("Jungle"));
        // Nothing has been typed, so sending marks the name as an error. It also proves that the
        // tap reached the form and not the popup beneath it.
        click(send);
        QVERIFY(form->property("nameError").toBool());
        // The slider is present exactly when the form was opened from the plants popup, so the
        // form must not close the popup it covers.
        QCOMPARE(bool(overlayItem("plantsSlider")), fromPlants);
    }

    // On a phone with a notch the full-screen bar and the info box keep off
    // its sides; inside the plants popup the bar does not.
    void theSideOffsetMovesOnlyTheFullScreenBar()
    {
        // Set before the screen is built, so that its layout starts out with the offset.
        DeviceInfo::setOs(QStringLiteral("iOS 16 iPhone10,3"));
        const int side = Theme::sideOffset();
        QCOMPARE(side, 60);
        const QString shown = show("import Verdanta.Screens\nLookAndFeelScreenView { }\n");
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
        auto *screen = qobject_cast<LookAndFeelScreen *>(m_stage.root());
        QTRY_VERIFY(screen->hasLook());
        DesignMeasure m;
        const qreal stageWidth = Theme::instance()->width();
        // With a side offset of 60 the e-mail button is expected at 32 + 60 = 92 and the plants
        // button at 189 + 60 = 249. Misses are collected and checked once at the end, so one run
        // reports them together.
        m.design("e-mail button left", sceneRect(findInVisualTree(m_stage.root(), "downloadButton")).left(), 32 + side);
        m.design("plants button left", sceneRect(findInVisualTree(m_stage.root(), "showPlantsButton")).left(),
                 189 + side);
        m.design("try button right", stageWidth - sceneRect(findInVisualTree(m_stage.root(), "tryButton")).right(),
                 32 + side);
        m.design("info box left", sceneRect(findInVisualTree(m_stage.root(), "infoBox")).left(), 32 + side);
        click(findInVisualTree(m_stage.root(), "showPlantsButton"));
        QQuickItem *bar = nullptr;
        QTRY_VERIFY((bar = overlayItem("popupToolbar")) && shownOpacity(bar) == 1.0);
        // Inside the popup the distances are taken from the panel's edges, not the stage's, and
        // the expected values leave the offset out: 32 here against 92 on the screen.
        const QRectF panel = sceneRect(bar);
        m.design("popup e-mail button left", sceneRect(findInVisualTree(bar, "downloadButton")).left() - panel.left(),
                 32);
        m.design("popup description left", sceneRect(findInVisualTree(bar, "description")).left() - panel.left(), 189);
        m.design("popup try button right", panel.right() - sceneRect(findInVisualTree(bar, "tryButton")).right(), 32);
        QVERIFY2(m.misses.isEmpty(), qPrintable(m.misses.join("\n")));
    }
};

// The class is declared in a source file, so the code that moc generates for it has to be included
// after it.
QTEST_MAIN(TestLooksViews)
#include "tst_looksviews.moc"
