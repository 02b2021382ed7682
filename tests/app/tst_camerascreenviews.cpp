/*
 * Runs the visual choice and camera screens in a real window, at two device sizes, and checks
 * their geometry, texts, colours and reactions to clicks. A test function first sets Theme up from
 * its data row, then puts the journey or the fake camera into the wanted state, shows one QML view
 * on the shared stage and measures the items it finds there by name. Positions are read in scene
 * points and, where a design length is expected, divided by Theme's scale factor. What loads or
 * moves in its own time is polled with a timeout before it is compared or photographed. The
 * services and the stage live as long as the test object, so state set in one test is still there
 * in the next unless it is put back.
 */
#include "Assets.h"
#include "CameraScreen.h"
#include "Screenshot.h"
#include "TestServices.h"
#include "Theme.h"
#include "ViewStage.h"
#include "VisualTree.h"
#include "components/ToggleGridButtonGroup.h"
#include "data/SharedData.h"
#include "data/models/ImagePaths.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <cmath>
#include <limits>

// With statically linked QML modules nothing else refers to the plugin classes, so the linker
// could drop them and the QML imports would fail at run time. These macros create that reference.
Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)

namespace {
// One simulated display: its full size in pixels, one dpi used for both axes, and the os string
// handed to Theme, which is empty for the first device.
struct Device
{
    unsigned width;
    unsigned height;
    double dpi;
    QString os;
};

// The key becomes the row name in the test output and carries half the pixel size: 1920 x 1080 is
// listed as 960x540, 2048 x 1536 as 1024x768.
const QList<std::pair<const char *, Device>> kDevices = {
        {"960x540", {1920, 1080, 320, QString()}},
        {"1024x768", {2048, 1536, 264, QStringLiteral("iPad")}},
};

// The column names and types must match the QFETCH calls in setUpDevice, and the values are
// streamed in the order of the columns. QtTest aborts on a type mismatch, so changing a Device
// field means changing the column and the fetch too.
void addDeviceRows()
{
    QTest::addColumn<unsigned>("fullWidth");
    QTest::addColumn<unsigned>("fullHeight");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QString>("os");
    for (const auto &[name, d] : kDevices)
        QTest::newRow(name) << d.width << d.height << d.dpi << d.os;
}
} // namespace

// The visual choice and the camera screen as the user sees them at each
// device, the camera being a room picture played by the file camera: the
// layout measured in design units, with a screenshot of every preset and grid.
class TestCameraScreenViews : public QObject
{
    Q_OBJECT

    TestServices m_services;
    // Built from m_services, so it must stay declared after it: members are constructed in order
    // of declaration and destroyed in reverse, which lets the stage go before the services it was
    // given.
    ViewStage m_stage {m_services};

    // Call this first in a test function, before a view is shown, because the expected lengths are
    // worked out from Theme. QFETCH reads the current data row, so it works only in tests whose
    // _data function defines these four columns.
    void setUpDevice()
    {
        QFETCH(unsigned, fullWidth);
        QFETCH(unsigned, fullHeight);
        QFETCH(double, dpi);
        QFETCH(QString, os);
        Theme::resetForTesting();
        Theme::setupStage(fullWidth, fullHeight, dpi, dpi, os);
    }
    // Forms the suffix of the screenshot names from Theme's own size, so pictures of the two
    // devices do not overwrite each other as long as those sizes differ.
    QString device() const
    {
        return QStringLiteral("%1x%2").arg(Theme::instance()->width()).arg(Theme::instance()->height());
    }

    QQuickItem *item(const QString &name) const { return m_stage.item(name); }
    // The returned text is empty on success; otherwise the tests print it as the reason for the
    // failure.
    QString show(const QString &view) { return m_stage.showScreen(view); }
    // Maps the item's own box through its parents' positions and scales, so rectangles of items
    // from different branches of the tree can be compared with each other.
    static QRectF sceneRect(const QQuickItem *item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    // Strips the touch margin that surrounds a button's picture. hitMargin is the total for two
    // opposite sides, so half is taken off each: a button 120 points wide with a hitMargin of 20
    // gives a picture 100 wide, inset by 10.
    static QRectF pictureRect(const QQuickItem *button)
    {
        const qreal margin = button->property("hitMargin").toReal() / 2;
        return sceneRect(button).adjusted(margin, margin, -margin, -margin);
    }
    // Grabs the window as it is at this moment, so pictures must have loaded and animations ended
    // before the call.
    void shoot(const QString &name)
    {
        saveScreenshot(m_stage.window()->grabWindow(), QStringLiteral("%1-%2").arg(name, device()));
    }
    // Sends the click to the window at the target's centre instead of calling the item, so it
    // passes through normal event delivery and an item lying on top would receive it.
    void click(const QQuickItem *target)
    {
        QTest::mouseClick(m_stage.window(), Qt::LeftButton, {}, sceneRect(target).center().toPoint());
    }
    // Waits until the live picture shows frames of the file camera.
    bool waitForLivePicture(CameraScreen *screen)
    {
        // Right after a screen is shown its camera or the camera's sink may still be null, so both
        // are awaited before the sink is dereferenced. Each of the two waits may take up to ten
        // seconds.
        if (!QTest::qWaitFor([&] { return screen->camera() && screen->camera()->image(); }, 10000))
            return false;
        QVideoSink *sink = screen->camera()->image();
        return QTest::qWaitFor([&] { return sink->videoFrame().isValid(); }, 10000);
    }

    // Lengths in design units; each is rounded up to a whole point, so a sum may be a point off.
    struct Measure
    {
        // Deviations are collected rather than failed at once, so one run reports them together.
        // Nothing fails by itself: the caller has to check that this list is empty.
        QStringList misses;
        void design(const QString &what, qreal points, double designUnits)
        {
            // One point of rounding, plus a little for floating-point error, converted to design
            // units. At a scale factor of 0.5 the tolerance is 2.02 units: for an expected 40, 21
            // points measure 42 and pass, while 22 points measure 44 and are listed.
            const double tolerance = 1.01 / Theme::instance()->scaleFactor();
            const double measured = points / Theme::instance()->scaleFactor();
            if (std::abs(measured - designUnits) > tolerance)
                misses << QStringLiteral("%1: %2 design units, expected %3")
                                  .arg(what)
                                  .arg(measured, 0, 'f', 1)
                                  .arg(designUnits);
        }
    };

private slots:
    void initTestCase()
    {
        // This stage serves the set-up only; the tests replace it through setUpDevice.
        Theme::setupStage(1920, 1080, 320, 320, QString());
        // Every look picture is the shipped one.
        ImagePaths::setShippedVersionSource([] { return std::optional<double>(std::numeric_limits<double>::max()); });
        // The spy must be connected before load() is called. wait() counts only signals that
        // arrive after it has started.
        QSignalSpy loaded(&m_services.assets, &Assets::loaded);
        m_services.assets.load();
        QVERIFY(loaded.wait(10000));
        // A room the camera "sees": the shipped blank living room.
        const QString room =
                qEnvironmentVariable("VERDANTA_INSTALL_DIR") + "/assets/images/blanks/2x/blank-room_indoor.jpg";
        QVERIFY2(QFile::exists(room), qPrintable(room));
        // Set before any test shows a camera screen, and it stays in force for the whole process.
        qputenv("VERDANTA_CAMERA_SOURCE", room.toUtf8());
    }
    // Runs after the last test, while the services and the application object still exist.
    void cleanupTestCase() { m_stage.clear(); }

    void visualChoiceLayout_data() { addDeviceRows(); }
    void visualChoiceLayout()
    {
        setUpDevice();
        DB &database = m_services.database;
        QSignalSpy opened(&database, &DB::databaseSetupSuccess);
        // The database outlives a data row, so only the first row to find it closed opens it.
        // Waiting for the signal again on an open database would run into the timeout.
        if (!database.isOpen()) {
            database.init(qEnvironmentVariable("VERDANTA_INSTALL_DIR") + "/assets/database.sqlite");
            QVERIFY(opened.wait(10000));
        }
        LookList looks;
        database.getLooks([&](const QString &, const LookList &found) { looks = found; }, 1);
        // The looks arrive through a callback; this macro keeps the event loop running until it
        // has filled the list.
        QTRY_VERIFY_WITH_TIMEOUT(!looks.isEmpty(), 10000);
        m_services.journey.setSelectedLook(looks.at(0));
        const QString shown = show(QStringLiteral("ChooseVisualScreenView.qml"));
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
        const QSizeF stage(Theme::instance()->width(), Theme::instance()->height());
        QQuickItem *ours = item("templateButton");
        QQuickItem *own = item("cameraButton");
        QVERIFY(ours && own);
        const QRectF left = sceneRect(ours);
        const QRectF right = sceneRect(own);
        QCOMPARE(left.topLeft(), QPointF(0, 0));
        QCOMPARE(right.left(), left.right());
        QCOMPARE(right.right(), stage.width());
        // An odd stage width cannot be halved into whole points: 1025 would give 512 and 513, so a
        // difference of one is accepted.
        QVERIFY(std::abs(left.width() - right.width()) <= 1);
        QCOMPARE(left.height(), stage.height());
        QCOMPARE(right.height(), stage.height());
        QCOMPARE(ours->property("text").toString(), QStringLiteral("use our photo"));
        QCOMPARE(own->property("text").toString(), QStringLiteral("Take Your Own"));
        QCOMPARE(ours->property("fontSize").toInt(), 33);
        QCOMPARE(own->property("fontSize").toInt(), 33);
        QVERIFY(ours->property("gradient").toBool());
        // Both pictures drawn: the look's thumbnail and the camera's own.
        for (QQuickItem *button : {ours, own}) {
            // The picture is the first Image among the children of the button's first child, so a
            // change to that nesting breaks the search. The class is matched by name because
            // QQuickImage is a private Qt class.
            QQuickItem *picture = nullptr;
            for (QQuickItem *child : button->childItems().first()->childItems())
                if (child->inherits("QQuickImage") && !picture)
                    picture = child;
            QVERIFY(picture);
            // Status 1 is Image.Ready. A missing file would end in Image.Error and fail here after
            // the timeout.
            QTRY_COMPARE_WITH_TIMEOUT(picture->property("status").toInt(), 1, 10000);
        }
        QCOMPARE(item("headerTitle")->property("text").toString(), QStringLiteral("CHOOSE A SPACE TO STYLE"));
        shoot(QStringLiteral("visual-choice"));
    }

    // A refused camera that the settings can give back: the question over the choice.
    void deniedCameraAsksToOpenTheSettings_data() { addDeviceRows(); }
    void deniedCameraAsksToOpenTheSettings()
    {
        setUpDevice();
        // A reference to the fake shared by the whole test object, so what is set here would leak
        // into later rows and tests.
        FakeCameraService &camera = m_services.cameraService;
        camera.state = CameraService::Authorisation::Denied;
        camera.settingsAvailable = true;
        // Failed QVERIFY and QCOMPARE checks return from the function at once; the guard puts the
        // camera back on those paths as well.
        auto restore = qScopeGuard([&] {
            camera.state = CameraService::Authorisation::NotDetermined;
            camera.settingsAvailable = false;
        });
        // A look that goes straight on to the camera, not to the space question.
        LookList looks;
        // This test does not open the database itself. It relies on visualChoiceLayout, which is
        // declared earlier, therefore runs earlier, and makes sure it is open.
        m_services.database.getLooks([&](const QString &, const LookList &found) { looks = found; }, 1);
        QTRY_VERIFY_WITH_TIMEOUT(!looks.isEmpty(), 10000);
        bool found = false;
        // Tries the looks one by one until the first callback answers. answer stays 0 while the
        // count is pending, then becomes 1 or 2 depending on the callback. The loop stops at the
        // first 1, which leaves that look selected in the journey for the screen shown next.
        for (int i = 0; i < looks.length() && !found; ++i) {
            m_services.journey.setSelectedLook(looks.at(i));
            int answer = 0;
            m_services.journey.countPlantsInSpaces([&] { answer = 1; }, [&] { answer = 2; });
            QTRY_VERIFY_WITH_TIMEOUT(answer != 0, 10000);
            found = answer == 1;
        }
        QVERIFY2(found, "every look of the catalogue suits both spaces");
        const QString shown = show(QStringLiteral("ChooseVisualScreenView.qml"));
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
        click(item("cameraButton"));
        QQuickItem *yes = nullptr;
        // The assignment sits inside the polled condition, so the search is repeated until the
        // button exists and is visible. It starts at the window's content item because Qt Quick
        // places a popup's items in the window's overlay, not below the screen that declares it.
        QTRY_VERIFY_WITH_TIMEOUT(
                (yes = findInVisualTree(m_stage.window()->contentItem(), "yesButton")) && yes->isVisible(), 10000);
        QQuickItem *no = findInVisualTree(m_stage.window()->contentItem(), "noButton");
        QVERIFY(no && no->isVisible());
        QObject *popup = nullptr;
        // A Popup is a QObject but not an Item, so it is looked up among the object children
        // instead of in the visual tree. inherits() also accepts types derived from it, and the
        // last match is kept.
        for (QObject *child : m_stage.root()->findChildren<QObject *>())
            if (child->inherits("QQuickPopup"))
                popup = child;
        QVERIFY(popup);
        QCOMPARE(popup->property("message").toString(),
                 QStringLiteral("Whoa there! Looks like you haven't granted us to use your camera. Do you want to go "
                                "to settings and change that?"));
        // Faded in.
        QTRY_COMPARE_WITH_TIMEOUT(popup->property("opacity").toReal(), 1.0, 10000);
        shoot(QStringLiteral("visual-choice-denied"));
        // YES opens the settings and leaves the question up; NO closes it.
        click(yes);
        // Compared without waiting: the simulated click has been delivered by the time click()
        // returns.
        QCOMPARE(camera.settingsOpened, 1);
        QVERIFY(yes->isVisible());
        click(no);
        // Polled because a closing popup may play an exit transition before its items leave the
        // visual tree.
        QTRY_VERIFY_WITH_TIMEOUT(!findInVisualTree(m_stage.window()->contentItem(), "noButton"), 10000);
        // The next device row expects a count of exactly 1 again.
        camera.settingsOpened = 0;
    }

    // "I'm photographing a..." over a bright room: medium weight, a shadow
    // on its glyphs, and no dotted line of either grid through it.
    void theGridQuestionReadsClearOfTheGrid_data()
    {
        // addDeviceRows cannot be reused here, since it also adds rows, and those would have no
        // value for the corner column. Both devices are crossed with both grids, giving four rows
        // such as "960x540, flat grid".
        QTest::addColumn<unsigned>("fullWidth");
        QTest::addColumn<unsigned>("fullHeight");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<QString>("os");
        QTest::addColumn<bool>("corner");
        for (const auto &[name, d] : kDevices)
            for (const bool corner : {false, true})
                QTest::addRow("%s, %s grid", name, corner ? "corner" : "flat")
                        << d.width << d.height << d.dpi << d.os << corner;
    }
    // Judges the rendered pixels, not just properties: one item at a time is hidden and the grabs
    // with and without it are compared. This depends on the camera source being a still picture,
    // so that the hidden item is the only thing that changes between two grabs.
    void theGridQuestionReadsClearOfTheGrid()
    {
        setUpDevice();
        QFETCH(bool, corner);
        // Chosen before the view is shown, so the screen opens with this grid and no click on the
        // switch is needed.
        m_services.journey.setSelectedAngle(corner);
        const QString shown = show(QStringLiteral("CameraScreenView.qml"));
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
        auto *screen = qobject_cast<CameraScreen *>(m_stage.root());
        QVERIFY(screen);
        QVERIFY(waitForLivePicture(screen));
        QTRY_COMPARE_WITH_TIMEOUT(screen->preset(), CameraScreen::PRESET_CAMERA, 10000);
        QQuickItem *grid = item("grid");
        // The grid's picture must be loaded before the grabs, or it would be missing from both.
        QTRY_COMPARE_WITH_TIMEOUT(grid->property("status").toInt(), 1, 10000);
        QCOMPARE(grid->property("source").toString().contains("camera-grid-corner"), corner);

        QQuickItem *question = item("gridQuestion");
        const QFont font = question->property("font").value<QFont>();
        QVERIFY2(font.weight() >= QFont::Medium, qPrintable(QString::number(font.weight())));
        // The same frame with and without the grid: nothing of it in the
        // question's box, and its lines elsewhere.
        QQuickWindow *window = m_stage.window();
        // Scene rectangles are in points but a grabbed image is in device pixels. toAlignedRect
        // rounds outwards so that no edge pixel is lost: at a ratio of 2, a box from 10.25 with
        // width 100.5 spans 20.5 to 221.5 and becomes 20 to 222.
        const qreal ratio = window->effectiveDevicePixelRatio();
        const QRect box =
                QRectF(sceneRect(question).topLeft() * ratio, sceneRect(question).size() * ratio).toAlignedRect();
        QTRY_VERIFY(window->grabWindow().size().isValid());
        const QImage withGrid = window->grabWindow();
        grid->setVisible(false);
        const QImage withoutGrid = window->grabWindow();
        grid->setVisible(true);
        // Counts the pixels whose red, green and blue differences add up to more than 24: 8 in
        // each channel is still ignored, 9 in each counts. The area must lie inside the image.
        // QRect's bottom() and right() are the last pixels within it, hence the <= in the loops.
        const auto differing = [&](const QRect &area) {
            int count = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QColor a = withGrid.pixelColor(x, y);
                    const QColor b = withoutGrid.pixelColor(x, y);
                    if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) >
                        24)
                        ++count;
                }
            return count;
        };
        QCOMPARE(differing(box), 0);
        // Guards the check above, which a grid that was not drawn at all would also pass.
        QVERIFY2(differing(withGrid.rect()) > 100, "the grid draws nothing at all");

        // A shadow on the glyphs: with the question shown, part of its box is
        // clearly darker than the room alone, and the glyphs themselves white.
        question->setVisible(false);
        // The grid is visible again in this grab and in the next, so they differ only by the
        // question.
        const QImage bare = window->grabWindow();
        question->setVisible(true);
        const QImage withText = window->grabWindow();
        // Grey levels run from 0 to 255. Over a room pixel of 200 the shown pixel must fall below
        // 160 to count as darker. No pixel counts twice: a darker one is below 215 at most, a
        // white one above 235.
        int darker = 0;
        int white = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const int shown = qGray(withText.pixel(x, y));
                if (shown < qGray(bare.pixel(x, y)) - 40)
                    ++darker;
                if (shown > 235)
                    ++white;
            }
        const int area = box.width() * box.height();
        // At least a twentieth of the box must be darkened and a hundredth white. For a box of 400
        // x 50 pixels that means more than 1000 and more than 200.
        QVERIFY2(darker > area / 20, qPrintable(QStringLiteral("%1 of %2 pixels darkened").arg(darker).arg(area)));
        QVERIFY2(white > area / 100, qPrintable(QStringLiteral("%1 of %2 pixels white").arg(white).arg(area)));
        shoot(QStringLiteral("camera-question-%1").arg(corner ? "corner" : "flat"));
    }

    void cameraLayout_data() { addDeviceRows(); }
    // Follows one screen through its states in a fixed order: live picture with the flat grid,
    // corner grid, captured photo, and back to the live picture. Each part starts from the state
    // the previous one left, so the parts cannot be reordered.
    void cameraLayout()
    {
        setUpDevice();
        // A new journey: the switch starts on the flat wall.
        m_services.journey.setSelectedAngle(false);
        // Paired with detachView in the guard below, which also runs when a check fails and
        // returns early.
        m_services.photoPicker.attachView();
        auto detach = qScopeGuard([&] { m_services.photoPicker.detachView(); });
        const QString shown = show(QStringLiteral("CameraScreenView.qml"));
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
        auto *screen = qobject_cast<CameraScreen *>(m_stage.root());
        QVERIFY(screen);
        QVERIFY(waitForLivePicture(screen));
        QTRY_COMPARE_WITH_TIMEOUT(screen->preset(), CameraScreen::PRESET_CAMERA, 10000);
        const QSizeF stage(Theme::instance()->width(), Theme::instance()->height());
        // Added to the expected distances from the left and right edges, so it counts as design
        // units here; distances from the bottom do not include it.
        const int side = Theme::sideOffset();
        // Comes before the measurements because they dereference these items without checking
        // them.
        for (const QString name : {"grid", "cameraRollButton", "gridSwitch", "captureButton", "cornerButton",
                                   "flatButton", "gridBar", "gridQuestion"})
            QVERIFY2(item(name) && item(name)->isVisible(), qPrintable(name));
        QVERIFY(!item("previewControls")->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(item("grid")->property("status").toInt(), 1, 10000);

        Measure m;
        QCOMPARE(sceneRect(item("grid")), QRectF(QPointF(0, 0), stage));
        // The design distance runs to the picture, not to the larger touch area, hence pictureRect
        // here and sceneRect for the buttons below.
        const QRectF shutter = pictureRect(item("captureButton"));
        m.design("capture picture from the right", stage.width() - shutter.right(), 40 + side);
        m.design("capture picture off the vertical centre", shutter.center().y() - stage.height() / 2, 0);
        const QRectF roll = sceneRect(item("cameraRollButton"));
        m.design("camera roll from the left", roll.left(), 30 + side);
        m.design("camera roll from the bottom", stage.height() - roll.bottom(), 30);
        const QRectF grid = sceneRect(item("gridSwitch"));
        m.design("grid switch from the right", stage.width() - grid.right(), 30 + side);
        m.design("grid switch from the bottom", stage.height() - grid.bottom(), 30);
        const QRectF question = sceneRect(item("gridQuestion"));
        const QRectF corner = sceneRect(item("cornerButton"));
        const QRectF flat = sceneRect(item("flatButton"));
        m.design("question to corner", corner.left() - question.right(), 50);
        m.design("corner to flat", flat.left() - corner.right(), 50);
        m.design("question centred on the buttons", question.center().y() - corner.center().y(), 0);
        // Both buttons hold an item called "icon", so the search starts inside the button
        // concerned.
        QQuickItem *cornerIcon = findInVisualTree(item("cornerButton"), "icon");
        QQuickItem *flatIcon = findInVisualTree(item("flatButton"), "icon");
        m.design("corner icon height", cornerIcon->height(), 107);
        m.design("flat icon height", flatIcon->height(), 107);
        // The button is 20 units wider than its icon, both sides taken together.
        m.design("corner touch margin", corner.width() - cornerIcon->width(), 20);
        m.design("question text size", item("gridQuestion")->property("font").value<QFont>().pixelSize(), 39);
        QCOMPARE(item("gridQuestion")->property("color").value<QColor>(), QColor(Qt::white));
        QQuickItem *bar = item("gridBar");
        m.design("bar width", bar->width(), 87);
        m.design("bar height", bar->height(), 10);
        m.design("bar under the icons", sceneRect(bar).top() - sceneRect(flatIcon).bottom(), 15);
        // The bar slides to its place, so its centre is polled until it is within one point of the
        // active button's.
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(sceneRect(bar).center().x() - flat.center().x()) < 1, 10000);
        QVERIFY2(m.misses.isEmpty(), qPrintable(m.misses.join("\n")));
        QCOMPARE(item("cameraRollButton")->property("shownLabel").toString(), QStringLiteral("CHOOSE PHOTO"));
        QCOMPARE(item("headerTitle")->property("text").toString(),
                 QStringLiteral("MATCH THE ANGLE OF YOUR PHOTO TO THE GRID"));
        QVERIFY(!screen->header()->findChild<QQuickItem *>("homeButton")->isVisible());
        shoot(QStringLiteral("camera-flat"));

        // The corner grid: the bar slides under "Corner".
        const QString flatGrid = item("grid")->property("source").toString();
        click(item("cornerButton"));
        // The screen, the switch and the grid's picture each reflect the chosen angle, and they
        // are checked separately so that one falling out of step is noticed. true stands for the
        // corner.
        QVERIFY(screen->selectedAngle());
        QVERIFY(qobject_cast<ToggleGridButtonGroup *>(item("gridSwitch"))->isCornerActive());
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(sceneRect(bar).center().x() - corner.center().x()) < 1, 10000);
        QVERIFY(item("grid")->property("source").toString() != flatGrid);
        QVERIFY(item("grid")->property("source").toString().contains("camera-grid-corner"));
        QTRY_COMPARE_WITH_TIMEOUT(item("grid")->property("status").toInt(), 1, 10000);
        shoot(QStringLiteral("camera-corner"));

        // Capture: the photo and the two ways on.
        click(item("captureButton"));
        QCOMPARE(screen->preset(), CameraScreen::PRESET_PREVIEW);
        QVERIFY(!item("cameraControls")->isVisible());
        QQuickItem *photo = item("photo");
        QVERIFY(photo->isVisible());
        // The item is visible at once, but its picture may still be loading; the implicit size
        // used below is known only when it is ready.
        QTRY_COMPARE_WITH_TIMEOUT(photo->property("status").toInt(), 1, 10000);
        QCOMPARE(sceneRect(photo), QRectF(QPointF(0, 0), stage));
        // Shown at the window's pixel size, whatever the photo's own.
        const qreal ratio = m_stage.window()->effectiveDevicePixelRatio();
        const QSizeF decoded(photo->implicitWidth(), photo->implicitHeight());
        // The smaller of the two ratios tells how far the decoded photo covers the window's
        // pixels; 1 means it just covers them. For a stage of 960 x 540 at ratio 2, a photo
        // decoded at 1920 x 1280 gives min(1, 1.19) = 1 and passes, while 4000 x 3000 gives 2.08
        // and fails as needlessly large. Below 1 the photo would be stretched.
        const qreal cover =
                qMin(decoded.width() / (stage.width() * ratio), decoded.height() / (stage.height() * ratio));
        QVERIFY2(std::abs(cover - 1) < 0.01,
                 qPrintable(QStringLiteral("decoded at %1 x %2").arg(decoded.width()).arg(decoded.height())));
        const QRectF back = sceneRect(item("goBackButton"));
        const QRectF next = sceneRect(item("continueButton"));
        // A fresh list for the preview, as m has already been checked.
        Measure p;
        p.design("GO BACK from the left", back.left(), 30 + side);
        p.design("GO BACK from the bottom", stage.height() - back.bottom(), 30);
        p.design("CONTINUE from the right", stage.width() - next.right(), 30 + side);
        p.design("CONTINUE from the bottom", stage.height() - next.bottom(), 30);
        QVERIFY2(p.misses.isEmpty(), qPrintable(p.misses.join("\n")));
        QCOMPARE(item("goBackButton")->property("color").value<QColor>(), Theme::COLOR_BLACK);
        QCOMPARE(item("goBackButton")->property("labelColor").value<QColor>(), QColor(Qt::white));
        QCOMPARE(item("headerTitle")->property("text").toString(), QString());
        shoot(QStringLiteral("camera-preview"));

        // GO BACK: the live camera again.
        click(item("goBackButton"));
        QTRY_COMPARE_WITH_TIMEOUT(screen->preset(), CameraScreen::PRESET_CAMERA, 10000);
        QVERIFY(item("cameraControls")->isVisible());
        QVERIFY(!item("photo")->isVisible());
        // Going back must also drop the captured photo, not merely hide it.
        QVERIFY(screen->photoSource().isEmpty());
    }
};

QTEST_MAIN(TestCameraScreenViews)
#include "tst_camerascreenviews.moc"
