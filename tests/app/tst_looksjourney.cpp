/*
 * Runs the whole app and follows the looks browser by touch, checking the screen, the shared
 * journey data and the logged analytics against each other. Each test starts from the home screen,
 * goes in by a tile, and uses waitForLooks() to hold until looks, first photo and plants are all
 * there. Looks and plants are loaded while the app runs, and popups and pages animate, so most
 * checks on them are retried. The measuring methods compare scene pixels with design units and
 * have to run when the screen is at rest.
 */
#include "AppDriver.h"
#include "AppServices.h"
#include "Bootstrap.h"
#include "DesignMeasure.h"
#include "LogRecorder.h"
#include "NavigatorScreen.h"
#include "ScreenHost.h"
#include "ScreenNavigator.h"
#include "Theme.h"
#include "TouchDriver.h"
#include "controllers/Analytics.h"
#include "data/DB.h"
#include "data/SharedData.h"
#include "data/models/Plant.h"
#include "sliders/LooksSlider.h"
#include "sliders/PlantsSlider.h"

#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <cmath>

Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_AppPlugin)

// The real app, offline, through the looks browser: in from the home screen
// and from the rating, swiping the looks by touch, the plants popup paged by
// its arrows and closed, and a look tried from inside it. The layout is
// measured in design units. VERDANTA_TEST_DEVICE runs it as another device
// than the 960 x 540 phone.
class TestLooksJourney : public QObject
{
    Q_OBJECT

    AppDriver m_app {QStringLiteral("looks")};

    SharedData *journey() const { return m_app.services()->journey(); }
    QQuickWindow *window() const { return m_app.window(); }
    // Searches the active screen only. Parts of a popup lie outside it, so overlayItem() starts
    // from the window's content item instead.
    QQuickItem *find(const QString &name) const { return findInVisualTree(m_app.active(), name); }
    QQuickItem *overlayItem(const QString &name) const { return findInVisualTree(window()->contentItem(), name); }
    // Null while the screen has no such item, which lets callers wait for it by retrying the call.
    LooksSlider *looks() const { return qobject_cast<LooksSlider *>(find("looksSlider")); }
    PlantsSlider *plants() const { return qobject_cast<PlantsSlider *>(overlayItem("plantsSlider")); }

    static QRectF sceneRect(const QQuickItem *item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    static QPoint centreOf(const QQuickItem *item) { return sceneRect(item).center().toPoint(); }
    // The item is looked up once, before the call, so it must exist by then; what is waited for
    // here is that it becomes visible and gets a width. A failed check leaves this helper only,
    // and the calling test goes on.
    void tapItem(QQuickItem *item)
    {
        QVERIFY(item);
        QTRY_VERIFY(item->isVisible() && item->width() > 0);
        m_app.tap(item);
    }
    // A finger across the looks from right to left (forward) or back.
    void swipeLooks(bool forward)
    {
        // The finger covers half the width: across an area 1000 wide it goes from 750 to 250, or
        // back. Starting a quarter of the way in keeps it clear of the left edge, where a drag
        // means going back.
        const QRectF area = sceneRect(looks());
        const int y = int(area.center().y());
        const int from = int(area.left() + area.width() * (forward ? 0.75 : 0.25));
        const int to = int(area.left() + area.width() * (forward ? 0.25 : 0.75));
        m_app.slide(QPoint(from, y), QPoint(to, y));
    }
    // Every plant in the journey's list belongs to the look.
    bool plantsAreOf(const Look *look) const
    {
        // An empty list counts as false, so a retried check keeps waiting until the plants have
        // been loaded.
        const PlantList list = journey()->selectedPlants();
        if (!look || list.isEmpty())
            return false;
        // A look's id is used as a bit mask, and a plant's look() holds the sum of the looks it
        // belongs to, as text. A plant with "6" belongs to looks 2 and 4: 6 & 4 is 4, but 6 & 1 is
        // 0, so it is not one of look 1.
        const qint64 bit = static_cast<qint64>(look->id());
        for (const auto &plant : list) {
            if ((plant->look().toLongLong() & bit) != bit)
                return false;
        }
        return true;
    }
    // The looks screen once its first photo has been drawn.
    void waitForLooks()
    {
        QVERIFY(m_app.waitFor("LookAndFeelScreen"));
        // At least two pages are required because the tests swipe to a second look and measure the
        // gap between two pager symbols.
        QTRY_VERIFY(looks() && looks()->pageCount() >= 2);
        QTRY_VERIFY(find("look_0"));
        QQuickItem *photo = findInVisualTree(find("look_0"), "lookPhoto");
        QVERIFY(photo);
        // 1 is the Image status Ready. Measuring or taking a picture earlier could catch an empty
        // page.
        QTRY_COMPARE(photo->property("status").toInt(), 1);
        // The plants follow the look that is selected, and can arrive later than its photo.
        QTRY_VERIFY(plantsAreOf(looks()->selectedLookObject()));
    }
    void openPlants()
    {
        tapItem(find("showPlantsButton"));
        QTRY_VERIFY(plants());
        // Waits until the popup has fully faded in, so that taps and measurements meet it in its
        // final place.
        QTRY_COMPARE(shownOpacity(plants()), 1.0);
    }
    void measureLooksScreen()
    {
        // design() takes a length in scene pixels and the expected value in design units. Where
        // the expected value depends on the stage, DesignMeasure::units() converts that side
        // first, so the same numbers hold on each device.
        DesignMeasure m;
        const QSizeF stage(Theme::instance()->width(), Theme::instance()->height());
        const QRectF toolbar = sceneRect(find("toolbar"));
        m.design("toolbar height", toolbar.height(), 178);
        m.design("toolbar width", toolbar.width(), DesignMeasure::units(stage.width()));
        m.design("toolbar off the bottom", stage.height() - toolbar.bottom(), 0);
        const QRectF slider = sceneRect(looks());
        // The looks fill whatever the toolbar's 178 units leave of the height.
        m.design("looks height", slider.height(), DesignMeasure::units(stage.height()) - 178);
        m.design("looks width", slider.width(), DesignMeasure::units(stage.width()));
        const QRectF info = sceneRect(find("infoBox"));
        // The box floats 33 units above the toolbar, which makes 211 from the bottom of the
        // screen.
        m.design("info box bottom above the screen's", stage.height() - info.bottom(), 178 + 33);
        m.design("info box left", info.left(), 32);
        const QRectF text = sceneRect(find("infoText"));
        m.design("info text width", text.width(), 485);
        m.design("info box side padding", text.left() - info.left(), 44);
        const QRectF pager = sceneRect(find("pager"));
        m.design("pager above the looks' bottom", slider.bottom() - pager.bottom(), 40);
        m.design("pager centre off the middle", pager.center().x() - stage.width() / 2, 0);
        const QRectF first = sceneRect(find("pagerSymbol_0"));
        const QRectF second = sceneRect(find("pagerSymbol_1"));
        m.design("space between pager symbols", second.left() - first.right(), 30);
        const QRectF download = sceneRect(find("downloadButton"));
        m.design("e-mail button left", download.left(), 32);
        m.design("e-mail button centred", download.center().y() - toolbar.center().y(), 0);
        m.design("plants button left", sceneRect(find("showPlantsButton")).left(), 189);
        const QRectF tryButton = sceneRect(find("tryButton"));
        m.design("try button right", stage.width() - tryButton.right(), 32);
        m.design("try button centred", tryButton.center().y() - toolbar.center().y(), 0);
        QVERIFY2(m.misses.isEmpty(), qPrintable(m.misses.join("\n")));
    }
    void measurePlantsPopup()
    {
        DesignMeasure m;
        const QSizeF stage(Theme::instance()->width(), Theme::instance()->height());
        // The slider's direct parent is taken as the panel, so wrapping the slider in another item
        // would change what is measured.
        QQuickItem *panel = plants()->parentItem();
        const QRectF box = sceneRect(panel);
        m.design("panel width", box.width(), DesignMeasure::units(stage.width()) - 212);
        m.design("panel height", box.height(), DesignMeasure::units(stage.height()) - 212);
        m.design("title below the panel's top", sceneRect(overlayItem("plantsTitle")).top() - box.top(), 50);
        const QRectF slider = sceneRect(plants());
        // Sizes are nested fractions: in a panel 1000 units wide the slider takes 900, and the
        // strip inside it 95% of that, 855.
        m.design("slider width", slider.width(), DesignMeasure::units(box.width()) * 0.9);
        m.design("slider height", slider.height(), DesignMeasure::units(box.height()) * 0.5);
        m.design("slider centred across", slider.center().x() - box.center().x(), 0);
        m.design("slider centred down", slider.center().y() - box.center().y(), 0);
        const QRectF strip = sceneRect(findInVisualTree(plants(), "plantPages"));
        m.design("strip width", strip.width(), DesignMeasure::units(slider.width()) * 0.95);
        const QRectF bar = sceneRect(overlayItem("popupToolbar"));
        m.design("popup toolbar width", bar.width(), DesignMeasure::units(box.width()));
        m.design("popup toolbar along the bottom", box.bottom() - bar.bottom(), 0);
        QQuickItem *description = findInVisualTree(overlayItem("popupToolbar"), "description");
        m.design("description left", sceneRect(description).left() - box.left(), 189);
        m.design("description width", sceneRect(description).width(), 700);
        QQuickItem *tile = findInVisualTree(plants(), "plantTile");
        QVERIFY(tile);
        m.design("tile width", tile->width(), 300);
        m.design("tile resting on the strip's bottom", strip.bottom() - sceneRect(tile).bottom(), 0);
        QQuickItem *picture = findInVisualTree(tile, "plantPicture");
        // paintedSize is the area the image really covers, which can be smaller than the item when
        // the aspect ratio is kept. The two limits are therefore a box to fit into, not a size to
        // match.
        const QSizeF drawn = picture->property("paintedSize").toSizeF();
        m.atMost("picture width", drawn.width(), 200);
        m.atMost("picture height", drawn.height(), 320);
        const QRectF name = sceneRect(findInVisualTree(tile, "plantName"));
        m.design("name width", name.width(), 300);
        m.design("name height", name.height(), 120);
        m.design("space above the name", name.top() - sceneRect(picture).bottom(), 20);
        QVERIFY2(m.misses.isEmpty(), qPrintable(m.misses.join("\n")));
    }

private slots:
    void initTestCase()
    {
        // A file stands in for the camera, so that the rating journey's way to it is open.
        QImage still(640, 360, QImage::Format_RGB32);
        still.fill(QColor(0xF3, 0xEC, 0xE0));
        const QString stillFile = m_app.dataPath() + "/camera.png";
        QVERIFY(still.save(stillFile));
        // Has to be set before startAtHome() launches the app. The still lies in the app's own
        // data folder.
        qputenv("VERDANTA_CAMERA_SOURCE", stillFile.toUtf8());
        QVERIFY(m_app.startAtHome());
    }
    void cleanupTestCase() { m_app.stop(); }

    void init()
    {
        if (m_app.activeId() != QLatin1String("HomeScreen"))
            m_app.active()->raise(NavigatorScreen::GO_HOME);
        QVERIFY(m_app.waitFor("HomeScreen"));
    }

    void styleMySpaceSwipesToALookAndShowsItsPlants()
    {
        // Recording starts before the first tap, so the counts below cover this whole visit.
        LogRecorder log;
        tapItem(find("styleTile"));
        waitForLooks();
        QVERIFY(!journey()->lookAndFeelShortcut());
        QCOMPARE(journey()->space(), 0);
        QCOMPARE(find("infoText")->property("text").toString(), looks()->looks().at(0)->description());
        measureLooksScreen();
        m_app.shoot("first");

        swipeLooks(true);
        QTRY_COMPARE(looks()->pageShown(), 1);
        const QSharedPointer<Look> second = looks()->looks().at(1);
        QCOMPARE(journey()->selectedLook(), second);
        QTRY_COMPARE(find("infoText")->property("text").toString(), second->description());
        // Going forward moves the finger to the left, hence the name. The count must be exactly
        // one: a swipe logged twice fails too.
        QCOMPARE(log.matching("Style_My_Space / Swipe / Looks_Swipe_Left").size(), 1);
        QTRY_VERIFY(plantsAreOf(second.data()));
        // The page rests where a page begins.
        QQuickItem *pages = find("looksPages");
        // pageShown can change while the strip still slides; the second page is at rest when
        // contentX equals one full width.
        QTRY_COMPARE(pages->property("contentX").toDouble(), pages->width());
        m_app.shoot("second");

        // Its plants, four a page, stepped to the last page by the arrow.
        const qsizetype count = journey()->selectedPlants().length();
        openPlants();
        PlantsSlider *slider = plants();
        // Adding 3 before the whole-number division rounds up: 9 plants give 12 / 4 = 3 pages, and
        // 8 give 11 / 4 = 2.
        QCOMPARE(slider->pageCount(), int((count + 3) / 4));
        QCOMPARE(slider->currentPage(), 0);
        QCOMPARE(findInVisualTree(overlayItem("popupToolbar"), "description")->property("text").toString(),
                 second->description());
        QTRY_VERIFY(findInVisualTree(slider, "plantPicture") &&
                    findInVisualTree(slider, "plantPicture")->property("status").toInt() == 1);
        measurePlantsPopup();
        m_app.shoot("plants-first");
        // Three pages take two taps and a single page takes none. On the last page the arrow must
        // have faded out completely.
        while (slider->currentPage() + 1 < slider->pageCount())
            tapItem(overlayItem("nextArrow"));
        QCOMPARE(slider->nextOpacity(), 0.0);
        QQuickItem *strip = findInVisualTree(slider, "plantPages");
        QTRY_COMPARE(strip->property("contentX").toDouble(), strip->width() * slider->currentPage());
        m_app.shoot("plants-last");

        // The QPointer turns null when the slider is deleted, so this proves that closing destroys
        // the popup rather than hiding it.
        QPointer<QQuickItem> shown(slider);
        tapItem(overlayItem("closeButton"));
        QTRY_VERIFY(shown.isNull());
        // The event carries the look's name as Analytics::cleaned() leaves it, so the expected
        // text is built by the same function.
        QCOMPARE(log.matching("Style_My_Space / Click / Looks_" + Analytics::cleaned(second->name()) + "_Close").size(),
                 1);
        QCOMPARE(m_app.activeId(), QStringLiteral("LookAndFeelScreen"));

        // Back to the first look by its symbol on the indicator.
        tapItem(find("pagerSymbol_0"));
        QTRY_COMPARE(looks()->pageShown(), 0);
        QTRY_COMPARE(pages->property("contentX").toDouble(), 0.0);
        QCOMPARE(journey()->selectedLook(), looks()->looks().at(0));
        // A tap on the indicator is logged as a swipe as well, and going back to a lower page
        // counts as right.
        QCOMPARE(log.matching("Style_My_Space / Swipe / Looks_Swipe_Right").size(), 1);
    }

    // The looks take the finger, but not from the left edge, which goes back.
    void theLeftEdgeStillGoesBack()
    {
        tapItem(find("styleTile"));
        waitForLooks();
        const int y = window()->height() / 3;
        TouchDriver finger(window());
        // The drag begins 2 pixels from the edge and goes on in steps of 30 to the middle: in a
        // window 960 wide the last stop is at x = 470. The short waits spread the moves out over
        // time, like those of a real finger.
        finger.press(0, QPoint(2, y));
        for (int x = 20; x <= window()->width() / 2; x += 30) {
            QTest::qWait(16);
            finger.move(0, QPoint(x, y));
        }
        finger.release(0);
        QVERIFY(m_app.waitFor("HomeScreen"));
    }

    void tryingFromThePlantsPopupClosesItFirst()
    {
        tapItem(find("styleTile"));
        waitForLooks();
        openPlants();
        QPointer<QQuickItem> slider(plants());
        QStringList raised;
        bool popupGone = false;
        // Heard only while this function runs.
        QObject scope;
        // scope is declared after the variables captured by reference, so it is destroyed before
        // them and the connection ends while they are still valid.
        connect(m_app.active(), &NavigatorScreen::eventRaised, &scope, [&](const QString &event) {
            raised << event;
            // Read at the moment the event is raised. Checking after the tap would only show that
            // the popup closed at some point, not that it closed first.
            popupGone = slider.isNull() || !slider->isVisible();
        });
        QQuickItem *bar = overlayItem("popupToolbar");
        tapItem(findInVisualTree(bar, "tryButton"));
        QCOMPARE(raised, QStringList {"ChooseVisualScreen"});
        QVERIFY(popupGone);
        QVERIFY(m_app.waitFor("ChooseVisualScreen"));
    }

    void addNewPlantsLeadsToTheLooksForTheRatedSpace()
    {
        tapItem(find("rateTile"));
        QVERIFY(m_app.waitFor("ChooseSpaceScreen"));
        tapItem(find("indoorTile"));
        QVERIFY(m_app.waitFor("RoomSizeScreen"));
        tapItem(find("size-small"));
        QVERIFY(m_app.waitFor("ChoosePlantsScreen"));
        // One tap gives a total of one plant; together with the indoor tile (space 1) and the
        // small room (size 9) these are the answers checked further down.
        tapItem(find("plus-medium"));
        tapItem(find("rateButton"));
        QVERIFY(m_app.waitFor("ImproveRatingScreen"));
        tapItem(find("addPlantsButton"));
        waitForLooks();
        // The rating's answers carry on.
        QVERIFY(journey()->lookAndFeelShortcut());
        QCOMPARE(journey()->space(), 1);
        QCOMPARE(journey()->roomSize(), 9.0);
        QCOMPARE(journey()->totalPlantsCount(), 1.0);
        QCOMPARE(journey()->selectedJourney(), QStringLiteral("Rate"));
        // Only looks with two indoor plants or more.
        LookList indoor;
        // Tells an answer without looks from one that has not come yet, which the list alone could
        // not.
        bool answered = false;
        m_app.services()->database()->getLooks(
                [&](const QString &, const LookList &found) {
                    indoor = found;
                    answered = true;
                },
                1);
        QTRY_VERIFY(answered);
        QStringList expected;
        for (const auto &look : indoor) {
            // The names are gathered in the order the database returns them, so the comparison
            // covers the order on the slider as well as the selection.
            if (look->plants() >= 2)
                expected << look->name();
        }
        QStringList shown;
        for (const auto &look : looks()->looks())
            shown << look->name();
        QCOMPARE(shown, expected);
        m_app.shoot("from-rating");

        // Straight on to the camera, which the file camera source lets in.
        QStringList raised;
        QObject scope;
        connect(m_app.active(), &NavigatorScreen::eventRaised, &scope, [&](const QString &event) { raised << event; });
        tapItem(find("tryButton"));
        // In this journey the same button leads past the visual choice: entered from the home
        // screen it raises ChooseVisualScreen instead.
        QTRY_COMPARE(raised, QStringList {"CameraScreen"});
        QVERIFY(m_app.waitFor("CameraScreen"));
    }
};

QTEST_MAIN(TestLooksJourney)
#include "tst_looksjourney.moc"
