/*
 * Drives the visual choice and the camera screen through their C++ methods and checks where they
 * lead: the screen pushed, the alert or warning raised, the journey's state and the analytics
 * events. A small catalogue written to a temporary SQLite file supplies looks whose plants suit
 * one space, both or too few, and a fake capture layer supplies frames and failures on demand. The
 * database, the looks and the camera controller are set up once for the whole run. Everything a
 * single test may change is put back in init(), so a test that changes further shared state has to
 * add it there.
 */
#include "AppServices.h"
#include "CameraScreen.h"
#include "CatalogueFixture.h"
#include "ChooseVisualScreen.h"
#include "FakeCaptureService.h"
#include "FakePhotoLibrary.h"
#include "Helpers.h"
#include "LogRecorder.h"
#include "PlantEditorScreen.h"
#include "ScreenBuilder.h"
#include "Theme.h"
#include "UserPhotoProvider.h"
#include "controllers/AlertPopup.h"
#include "controllers/CameraController.h"
#include "controllers/CameraRollController.h"
#include "data/DB.h"
#include "data/SharedData.h"
#include "data/models/Plant.h"
#include "desktop/FileCameraFeed.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// The modules are linked in statically, and these imports keep their plugins in the program so
// that the engine can find them.
Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)

namespace {
using Auth = CameraService::Authorisation;

// One flat colour makes any pixel tell which picture arrived: the tests read a pixel near the
// corner, which lies well inside even the default 64 by 36.
QImage filled(const QColor &colour, const QSize &size = {64, 36})
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// Looks by how many of their plants suit each space: "Both" has three
// indoors and three outdoors, "Indoor" three indoors and two outdoors,
// "Sparse" one of each, "Indoor only" and "Outdoor only" plants for one kind
// of space and none for the other.
CatalogueFixture spacesCatalogue()
{
    // The look mask adds up the ids of the looks a plant belongs to. Fern has 3 = 1 + 2 and so is
    // in "Both" and "Indoor", while Olive has 1 and is in "Both" alone. With Fern and Ivy suiting
    // both spaces, Palm indoors and Olive outdoors, "Both" reaches three and three; "Indoor" lacks
    // Olive and stays at two outdoors.
    CatalogueFixture f;
    // id, name, look mask, indoor mask (1 indoor, 2 outdoor, 3 both)
    f.plants = {
            {1, QStringLiteral("Fern"), 3, 3},   {2, QStringLiteral("Ivy"), 3, 3},
            {3, QStringLiteral("Palm"), 3, 1},   {4, QStringLiteral("Olive"), 1, 2},
            {5, QStringLiteral("Cactus"), 4, 3}, {6, QStringLiteral("Snake plant"), 8, 1},
            {7, QStringLiteral("Pothos"), 8, 1}, {8, QStringLiteral("Agave"), 16, 2},
    };
    // The ids are single bits because the plants' masks refer to them. A further look would need
    // the next free bit, 32, and plants that carry it.
    f.looks = {
            {1, QStringLiteral("Both"), 1},          {2, QStringLiteral("Indoor"), 2},
            {4, QStringLiteral("Sparse"), 3},        {8, QStringLiteral("Indoor only"), 4},
            {16, QStringLiteral("Outdoor only"), 5},
    };
    f.filters = {{1, QStringLiteral("Low light")}};
    return f;
}
} // namespace

// The visual choice and the camera screen on their own classes, without their
// views: the catalogue decides the way, a fake capture layer hands out frames
// and failures, and the real desktop photo library answers the camera roll.
class TestCameraScreens : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    TestServices m_services;
    ScreenBuilder m_screens {m_services};
    FakeCaptureService m_capture;
    // The controller is handed the addresses of the camera service and the capture fake, so it is
    // declared after both and is destroyed before them.
    CameraController m_camera {&m_services.cameraService, &m_capture};
    LookList m_looks;

    SharedData *journey() { return &m_services.journey; }
    AppServices *services() { return AppServices::of(m_screens.engine()); }
    // Keeps the analytics entries and drops others such as "screen:CameraScreen", so that tests
    // can compare the clicks alone.
    QStringList events() const { return m_services.calls.filter("event:"); }
    UserPhotoProvider *photos() { return services()->userPhotos(); }
    FakeCameraFeed *feed() const { return m_capture.lastFeed; }

    void selectLook(const QString &name)
    {
        // The name has to be one from spacesCatalogue(). For an unknown name the loop selects
        // nothing and the comparison below fails; as QCOMPARE returns from this helper only, the
        // calling test would still run on.
        for (const QSharedPointer<Look> &look : std::as_const(m_looks))
            if (look->name() == name)
                journey()->setSelectedLook(look);
        QCOMPARE(journey()->selectedLook()->name(), name);
    }
    // A camera screen whose camera has been asked to connect.
    std::unique_ptr<CameraScreen> buildCamera()
    {
        // The screen gets its camera some time after it is built, so this runs the event loop for
        // up to five seconds. The result is null if the build failed or no camera came, which is
        // why callers check it before use.
        auto screen = m_screens.build<CameraScreen>();
        if (screen && !QTest::qWaitFor([&] { return screen->camera() != nullptr; }, 5000))
            return nullptr;
        return screen;
    }
    void deliver(const QImage &picture)
    {
        // There is a feed once a screen has asked for the camera, so buildCamera() comes first.
        // The picture is turned into a video frame the same way the file camera does it.
        QVERIFY(feed());
        feed()->deliver(FileCameraFeed::frameFrom(picture));
    }
    // The picture the screen shows for approval, as its view would ask for it.
    QImage shown(const CameraScreen &screen)
    {
        const QUrl source = screen.photoSource();
        if (source.isEmpty())
            return {};
        // The path of an image URL begins with a slash that is not part of the provider's id:
        // "/abc" has to be asked for as "abc". The empty size requests the picture unscaled.
        return photos()->requestImage(source.path().mid(1), nullptr, QSize());
    }
    QString write(const QString &name, const QByteArray &content)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        // The file is closed when this function returns, so the content is on disk before the
        // caller hands the path on. An empty path means that the file could not be opened.
        file.write(content);
        return file.fileName();
    }

private slots:
    void initTestCase()
    {
        Theme::setupStage(1920, 1080, 320, 320, QString());
        QVERIFY(m_dir.isValid());
        const QString file = m_dir.filePath(QStringLiteral("catalogue.sqlite"));
        QVERIFY(spacesCatalogue().write(file));
        // The spy is connected before init() so that the signal cannot slip by. wait() counts what
        // arrives while it runs the event loop, so the database has to report from there and not
        // from inside init().
        QSignalSpy opened(&m_services.database, &DB::databaseSetupSuccess);
        m_services.database.init(file);
        QVERIFY(opened.wait(5000));
        bool answered = false;
        // The looks come through a callback, so the test runs the event loop until it has been
        // called. They stay in m_looks for every later selectLook().
        m_services.database.getLooks([&](const QString &, const LookList &looks) {
            m_looks = looks;
            answered = true;
        });
        QTRY_VERIFY(answered);
        // The camera controller is set once and stays for all tests. The camera roll is set again
        // in init(), because some tests replace it with one of their own.
        services()->setCamera(&m_camera);
    }
    void init()
    {
        // After this the journey has no space (0), no photo and no added plants, which several
        // tests take as their starting point.
        journey()->resetData();
        m_services.cameraService.state = Auth::Authorised;
        m_services.cameraService.settingsAvailable = false;
        m_capture.supported = true;
        m_capture.granted = true;
        // One row of the error test removes the camera altogether, so it is given back here along
        // with the support and permission flags.
        m_capture.camera = CaptureService::Camera {QStringLiteral("Back camera"), 0};
        services()->setCameraRoll(&m_services.cameraRoll);
        // Cleared last, so that the list holds just what the test itself sets off.
        m_services.calls.clear();
    }

    void visualChoiceRoutesByTheLooksSpaces_data()
    {
        // Each row expects exactly one outcome: a pushed screen, an alert or the warning. An empty
        // name or false means that the signal must not come at all.
        QTest::addColumn<QString>("look");
        QTest::addColumn<bool>("ourPhoto");
        QTest::addColumn<int>("camera");
        QTest::addColumn<bool>("settings");
        QTest::addColumn<QString>("pushed");
        QTest::addColumn<QString>("alert");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("label");
        const QString own = QStringLiteral("Style, Take Your Own");
        const QString ours = QStringLiteral("Style, Use Our Photo");
        // The space question comes up when both spaces have enough plants. The rows place the
        // limit: three and three in "Both" ask, three and two in "Indoor" do not.
        QTest::newRow("our photo, both spaces: the space first")
                << "Both" << true << int(Auth::Authorised) << false << "ChooseSpaceScreen"
                << "" << false << ours;
        QTest::newRow("our photo, indoors only: the editor")
                << "Indoor" << true << int(Auth::Authorised) << false << "PlantEditorScreen"
                << "" << false << ours;
        // The camera is denied here on purpose: the template needs no permission, so the way to
        // the editor must not depend on it.
        QTest::newRow("our photo, too few anywhere: the editor")
                << "Sparse" << true << int(Auth::Denied) << false << "PlantEditorScreen"
                << "" << false << ours;
        // The camera is denied here too, yet the space question comes first; permission does not
        // matter until the space is settled.
        QTest::newRow("own photo, both spaces: the space first")
                << "Both" << false << int(Auth::Denied) << true << "ChooseSpaceScreen"
                << "" << false << own;
        QTest::newRow("own photo, allowed: the camera")
                << "Indoor" << false << int(Auth::Authorised) << false << "CameraScreen"
                << "" << false << own;
        QTest::newRow("own photo, denied, settings: the warning")
                << "Sparse" << false << int(Auth::Denied) << true << ""
                << "" << true << own;
        QTest::newRow("own photo, denied, no settings: the alert")
                << "Sparse" << false << int(Auth::Denied) << false << ""
                << "event.permissions.denied" << false << own;
        // Settings are available in this row, but a restricted camera still gives the alert and
        // not the warning that offers to go there.
        QTest::newRow("own photo, restricted: the alert") << "Indoor" << false << int(Auth::Restricted) << true << ""
                                                          << "event.permissions.error" << false << own;
    }
    void visualChoiceRoutesByTheLooksSpaces()
    {
        QFETCH(QString, look);
        QFETCH(bool, ourPhoto);
        QFETCH(int, camera);
        QFETCH(bool, settings);
        QFETCH(QString, pushed);
        QFETCH(QString, alert);
        QFETCH(bool, warning);
        QFETCH(QString, label);
        selectLook(look);
        m_services.cameraService.state = Auth(camera);
        m_services.cameraService.settingsAvailable = settings;
        // What an earlier visit left behind.
        journey()->setSelectedJourney(QStringLiteral("Rate"));
        // The shortcut starts as true so that both ways can be told apart: our photo leaves it
        // true, taking one's own has to turn it off.
        journey()->setChooseSpaceShortcut(true);
        journey()->cacheUserPhoto(filled(Qt::red));
        // With this plant and the red photo above, the checks after the tap would catch a choice
        // that carried old content into the new journey.
        auto fern = QSharedPointer<Plant>::create();
        fern->setId(1);
        journey()->addListItem(1, 2, 1, fern);

        const auto screen = m_screens.build<ChooseVisualScreen>();
        QVERIFY(screen);
        QCOMPARE(screen->title(), QStringLiteral("CHOOSE A SPACE TO STYLE"));
        QCOMPARE(m_services.calls, QStringList {"screen:ChooseVisualScreen"});
        // All three spies are connected before the tap, since part of what a tap does happens
        // before the call returns.
        QSignalSpy raised(screen.get(), &NavigatorScreen::eventRaised);
        QSignalSpy warnings(screen.get(), &JourneyScreen::permissionWarningRequested);
        QSignalSpy alerts(&m_services.alerts, &AlertPopup::requested);
        ourPhoto ? screen->useOurPhoto() : screen->takeYourOwn();

        // These checks run without waiting: the journey is cleaned up and the click reported
        // during the tap itself, and only the routing waits for the catalogue.
        QCOMPARE(journey()->selectedJourney(), QStringLiteral("Style"));
        QCOMPARE(journey()->chooseSpaceShortcutTemplate(), ourPhoto);
        // Our photo leaves the rating journey's shortcut alone: the template wins anyway.
        QCOMPARE(journey()->chooseSpaceShortcut(), ourPhoto);
        QVERIFY(!journey()->hasUserPhoto());
        QCOMPARE(journey()->countAddedItems(), 0);
        QCOMPARE(events(), QStringList {"event:Style My Space|Click|" + label});
        // The catalogue answers later.
        QTRY_VERIFY(raised.size() + warnings.size() + alerts.size() > 0);
        QCOMPARE(raised.isEmpty() ? QString() : raised.first().first().toString(), pushed);
        QCOMPARE(raised.size(), pushed.isEmpty() ? 0 : 1);
        QCOMPARE(warnings.size(), warning ? 1 : 0);
        if (warning)
            QCOMPARE(warnings.first().first().toString(),
                     QStringLiteral("Whoa there! Looks like you haven't granted us to use your camera. Do you want to "
                                    "go to settings and change that?"));
        QCOMPARE(alerts.size(), alert.isEmpty() ? 0 : 1);
        if (!alert.isEmpty()) {
            // The alert's arguments are its id, its title and its text. The id at index 0 is what
            // acknowledge() takes in the camera error test.
            QCOMPARE(alerts.first().at(1).toString(), QStringLiteral("WHOA!"));
            QCOMPARE(alerts.first().at(2).toString(),
                     QStringLiteral("We are sorry, there is a problem to connect to your camera. Be sure you have "
                                    "granted permissions to use the camera. (%1)")
                             .arg(alert));
        }
    }

    // From home no space is chosen; a look for one kind of space decides it
    // before the editor or the camera opens, so that the template, the plants
    // offered and the texts of the rating all agree with the look.
    void aLookForOneKindOfSpaceDecidesTheSpace_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<bool>("ourPhoto");
        QTest::addColumn<int>("space");
        QTest::addColumn<QString>("pushed");
        QTest::newRow("indoor only, our photo: indoors, the editor")
                << "Indoor only" << true << 1 << "PlantEditorScreen";
        QTest::newRow("indoor only, own photo: indoors, the camera") << "Indoor only" << false << 1 << "CameraScreen";
        QTest::newRow("outdoor only, our photo: outdoors, the editor")
                << "Outdoor only" << true << 2 << "PlantEditorScreen";
        QTest::newRow("outdoor only, own photo: outdoors, the camera")
                << "Outdoor only" << false << 2 << "CameraScreen";
        QTest::newRow("both, our photo: the question, no space yet") << "Both" << true << 0 << "ChooseSpaceScreen";
        QTest::newRow("both, own photo: the question, no space yet") << "Both" << false << 0 << "ChooseSpaceScreen";
    }
    void aLookForOneKindOfSpaceDecidesTheSpace()
    {
        QFETCH(QString, look);
        QFETCH(bool, ourPhoto);
        QFETCH(int, space);
        QFETCH(QString, pushed);
        selectLook(look);
        QCOMPARE(journey()->space(), 0);
        // The plants the looks screen loaded for no space.
        bool loaded = false;
        // Loading for no space first leaves plants of that state in the journey. If the choice set
        // the space without loading again, the checks on the offered plants below would run on the
        // old list.
        journey()->loadPlants([&] { loaded = true; });
        QTRY_VERIFY(loaded);
        const auto screen = m_screens.build<ChooseVisualScreen>();
        QSignalSpy raised(screen.get(), &NavigatorScreen::eventRaised);
        ourPhoto ? screen->useOurPhoto() : screen->takeYourOwn();
        QTRY_COMPARE(raised.size(), 1);
        QCOMPARE(raised.first().first().toString(), pushed);
        QCOMPARE(journey()->space(), space);
        if (space == 0)
            return;
        // The offered plants are those of that space, already loaded.
        QVERIFY(journey()->selectedPlants().length() > 0);
        for (const QSharedPointer<Plant> &plant : journey()->selectedPlants())
            QVERIFY2((plant->indoor().toInt() & space) == space, qPrintable(plant->name()));
        // The editor's blank room, the gauge's air quality and its
        // explanation are those of the space.
        const bool indoors = space == 1;
        const auto editor = m_screens.build<PlantEditorScreen>();
        QVERIFY(editor);
        const QString room = editor->photoSource().toString();
        QVERIFY2(room.endsWith(indoors ? "blank-room_indoor.jpg" : "blank-room_outdoor.jpg"), qPrintable(room));
        // Air quality is exactly 1.0 outdoors, so the comparison has to be true for space 2 and
        // false for space 1.
        QCOMPARE(m_services.rating.rating().airQuality() == 1.0, !indoors);
        QCOMPARE(Helpers::airQuality(journey()->space()).text.contains("because you're outside"), !indoors);
    }

    void aGrantInTheSettingsStillOpensTheCamera()
    {
        selectLook(QStringLiteral("Indoor"));
        m_services.cameraService.state = Auth::Denied;
        m_services.cameraService.settingsAvailable = true;
        const auto screen = m_screens.build<ChooseVisualScreen>();
        QSignalSpy raised(screen.get(), &NavigatorScreen::eventRaised);
        QSignalSpy warnings(screen.get(), &JourneyScreen::permissionWarningRequested);
        screen->takeYourOwn();
        QTRY_COMPARE(warnings.size(), 1);
        screen->openDeviceSettings();
        QCOMPARE(m_services.cameraService.settingsOpened, 1);
        // This plays the user who allows the camera in the settings and comes back. The screen is
        // pushed within this call, without a second tap on the button, so nothing has to be waited
        // for.
        m_services.cameraService.answer(Auth::Authorised);
        QCOMPARE(raised.size(), 1);
        QCOMPARE(raised.first().first().toString(), QStringLiteral("CameraScreen"));
    }

    void theTemplateButtonShowsTheLooksThumbnail()
    {
        selectLook(QStringLiteral("Both"));
        auto screen = m_screens.build<ChooseVisualScreen>();
        QString thumb = journey()->selectedLook()->thumb();
        QVERIFY(thumb.contains("{0}"));
        // The catalogue's thumbnail name holds a "{0}" placeholder, and the button is expected to
        // fill in 2. The replacement works on a local copy, so the look keeps its placeholder.
        QCOMPARE(screen->templatePicture(), thumb.replace("{0}", "2"));
        // Without a look, the blank room of the space.
        journey()->setSelectedLook(Look::none());
        journey()->setSpace(1);
        screen = m_screens.build<ChooseVisualScreen>();
        QCOMPARE(screen->templatePicture(), Theme::loadRoomTemplate(1));
    }

    void presetsShowTheirControls()
    {
        // The recorder starts before the screen is built because the change to the camera preset
        // is logged on the way up and is part of the expected lines.
        LogRecorder log;
        journey()->setSelectedAngle(true);
        const auto screen = buildCamera();
        QVERIFY(screen);
        QVERIFY(!screen->hasHomeButton());
        QVERIFY(screen->hasBackButton());
        QCOMPARE(m_services.calls, QStringList {"screen:CameraScreen"});
        // The switch shows the angle the journey holds.
        QVERIFY(journey()->selectedAngle());
        QVERIFY(screen->selectedAngle());
        QCOMPARE(screen->gridPicture(), QStringLiteral("camera-grid-corner"));
        QCOMPARE(screen->preset(), CameraScreen::PRESET_CAMERA);
        QVERIFY(screen->isCameraPresetShown());
        QCOMPARE(screen->title(), QStringLiteral("MATCH THE ANGLE OF YOUR PHOTO TO THE GRID"));
        QVERIFY(screen->cameraControlsMade());
        // The preview controls do not exist until the preset is first shown. After the capture
        // below both sets are there, since the camera's controls are kept and not thrown away.
        QVERIFY(!screen->previewControlsMade());
        // Asked for the device's full-screen size at 30 frames a second.
        QCOMPARE(feed()->asked.size, QSize(Theme::instance()->screenWidth(), Theme::instance()->screenHeight()));
        QCOMPARE(feed()->asked.fps, 30.0);

        deliver(filled(Qt::green));
        screen->capture();
        QCOMPARE(screen->preset(), CameraScreen::PRESET_PREVIEW);
        QVERIFY(screen->isPreviewPresetShown());
        QCOMPARE(screen->title(), QString());
        QVERIFY(screen->cameraControlsMade() && screen->previewControlsMade());
        // The two spaces before the preset name belong to the logged text; the lines are compared
        // as a whole.
        QCOMPARE(log.matching("[Camera] Preset change: "),
                 (QStringList {"info|[Camera] Preset change:  ui:preset:camera",
                               "info|[Camera] Preset change:  ui:preset:preview"}));
    }

    void gridSwitch_data()
    {
        QTest::addColumn<QString>("journeyWord");
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<bool>("corner");
        QTest::newRow("corner") << "Style" << QStringList {"Corner"} << true;
        QTest::newRow("corner, then flat") << "Style" << QStringList {"Corner", "Flat"} << false;
        // The second tap changes nothing on the grid but still has to be reported, so two events
        // are expected.
        QTest::newRow("flat twice") << "Style" << QStringList {"Flat", "Flat"} << false;
        QTest::newRow("rating journey, corner") << "Rate" << QStringList {"Corner"} << true;
    }
    void gridSwitch()
    {
        QFETCH(QString, journeyWord);
        QFETCH(QStringList, taps);
        QFETCH(bool, corner);
        journey()->setSelectedJourney(journeyWord);
        const auto screen = buildCamera();
        QVERIFY(screen);
        QStringList expected;
        for (const QString &tap : taps) {
            tap == "Corner" ? screen->chooseCorner() : screen->chooseFlat();
            // The journey's word goes in twice: "Rate" and "Corner" give "event:Rate My
            // Space|Click|Rate, Take Your Own, Corner".
            expected << QStringLiteral("event:%1 My Space|Click|%1, Take Your Own, %2").arg(journeyWord, tap);
        }
        QCOMPARE(screen->selectedAngle(), corner);
        QCOMPARE(journey()->selectedAngle(), corner);
        QCOMPARE(screen->gridPicture(),
                 corner ? QStringLiteral("camera-grid-corner") : QStringLiteral("camera-grid-flat"));
        QCOMPARE(events(), expected);
    }

    void captureGoBackCaptureContinue()
    {
        const auto screen = buildCamera();
        QVERIFY(screen);
        // Before the first frame there is nothing to take.
        screen->capture();
        QCOMPARE(screen->preset(), CameraScreen::PRESET_CAMERA);
        QVERIFY(!journey()->hasUserPhoto());

        deliver(filled(Qt::green));
        screen->capture();
        // The photo is kept in two places, in the journey for the editor and in the image provider
        // for the screen's preview. Both have to hold the frame just delivered.
        QCOMPARE(journey()->getUserPhoto().pixelColor(5, 5), QColor(Qt::green));
        QCOMPARE(shown(*screen).pixelColor(5, 5), QColor(Qt::green));
        QVERIFY(!screen->camera()->isConnected());
        QCOMPARE(feed()->stops, 1);
        // Remembered because going back empties the screen's source, and the old URL is needed to
        // see that the provider has let go of the picture.
        const QUrl firstPhoto = screen->photoSource();

        // GO BACK frees the rejected photo and brings the camera back.
        QSignalSpy photoChanged(screen.get(), &CameraScreen::photoChanged);
        screen->takeAgain();
        QVERIFY(photoChanged.size() >= 1);
        QVERIFY(screen->photoSource().isEmpty());
        QVERIFY(photos()->requestImage(firstPhoto.path().mid(1), nullptr, QSize()).isNull());
        QVERIFY(!journey()->hasUserPhoto());
        QVERIFY(screen->camera()->isConnected());
        QCOMPARE(feed()->starts, 1);
        QCOMPARE(screen->preset(), CameraScreen::PRESET_CAMERA);

        // The second photo has another colour, so a preview or a journey still holding the first
        // one would be noticed.
        deliver(filled(Qt::blue));
        screen->capture();
        QCOMPARE(screen->preset(), CameraScreen::PRESET_PREVIEW);
        QCOMPARE(journey()->getUserPhoto().pixelColor(5, 5), QColor(Qt::blue));
        QCOMPARE(shown(*screen).pixelColor(5, 5), QColor(Qt::blue));

        QSignalSpy raised(screen.get(), &NavigatorScreen::eventRaised);
        screen->continueToEditor();
        QCOMPARE(raised.size(), 1);
        QCOMPARE(raised.first().first().toString(), QStringLiteral("PlantEditorScreen"));
        QVERIFY(journey()->hasUserPhoto());
        const QString label = QStringLiteral("event:Style My Space|Click|Style, Take Your Own, ");
        // Four of the five entries belong to the steps with a picture. The first "Take a photo" is
        // the tap made before any frame had come: it took nothing but was reported all the same.
        QCOMPARE(events(), (QStringList {label + "Take a photo", label + "Take a photo", label + "Take again",
                                         label + "Take a photo", label + "Continue"}));
    }

    void cameraErrorsEndInTheEditorOnTheTemplate_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("word");
        // The first three failures are set up in the capture layer before the screen is built and
        // strike as it connects. The others are set off on the feed of a screen that already has
        // its camera.
        QTest::newRow("no camera support") << "unsupported"
                                           << "Not supported";
        QTest::newRow("no permission in the capture layer") << "ungranted"
                                                            << "Permissions";
        QTest::newRow("no camera") << "missing"
                                   << "Missing camera";
        QTest::newRow("unplugged while live") << "unplugged"
                                              << "Missing camera";
        QTest::newRow("refused as it opened") << "refused"
                                              << "Permissions";
        QTest::newRow("unplugged after a photo was taken again") << "unplugged again"
                                                                 << "Missing camera";
    }
    void cameraErrorsEndInTheEditorOnTheTemplate()
    {
        QFETCH(QString, failure);
        QFETCH(QString, word);
        m_capture.supported = failure != "unsupported";
        m_capture.granted = failure != "ungranted";
        if (failure == "missing")
            m_capture.camera.reset();
        // This spy has to be there before the screen is built, because the failures set up above
        // raise their alert while buildCamera() is still running.
        QSignalSpy alerts(&m_services.alerts, &AlertPopup::requested);
        const auto screen = buildCamera();
        QVERIFY(screen);
        QSignalSpy raised(screen.get(), &NavigatorScreen::eventRaised);
        if (failure.startsWith("unplugged")) {
            deliver(filled(Qt::green));
            // Here a photo is taken and rejected before the camera goes, which covers the path
            // where a picture had already been stored once.
            if (failure == "unplugged again") {
                screen->capture();
                screen->takeAgain();
            }
            feed()->unplug();
        } else if (failure == "refused") {
            feed()->refuse();
        }

        QCOMPARE(alerts.size(), 1);
        QCOMPARE(alerts.first().at(1).toString(), QStringLiteral("WHOA!"));
        QCOMPARE(alerts.first().at(2).toString(),
                 QStringLiteral("We are sorry, there is a problem to connect to your camera. Be sure you have granted "
                                "permissions to use the camera. We will use the chosen template image instead. (%1)")
                         .arg(word));
        QVERIFY(!screen->camera()->isConnected());
        // No photo of an earlier try stands in for the template.
        QVERIFY(!journey()->hasUserPhoto());
        // The alert holds the screen back: the editor is not pushed until the alert with this very
        // id has been acknowledged.
        QCOMPARE(raised.size(), 0);
        m_services.alerts.acknowledge(alerts.first().at(0).toInt());
        QCOMPARE(raised.size(), 1);
        QCOMPARE(raised.first().first().toString(), QStringLiteral("PlantEditorScreen"));
    }

    void cameraRollOutcomes_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<QString>("logged");
        QTest::newRow("canceled") << "cancel" << true << "info|[Camera Roll] Terminated";
        // This row opens no dialog: without an attached view the picker cannot show one, and the
        // attempt ends by itself. That is why "refuse" has no branch among the answers below.
        QTest::newRow("no access") << "refuse" << false << "info|[Camera Roll] Terminated";
        QTest::newRow("not a picture") << "bad" << true << "fatal|[Camera Roll] onAssetLoaded_handler error: ";
        QTest::newRow("a picture") << "good" << true << "info|[Camera] Camera roll picture loaded";
    }
    void cameraRollOutcomes()
    {
        QFETCH(QString, outcome);
        QFETCH(bool, dialog);
        QFETCH(QString, logged);
        LogRecorder log;
        DesktopPhotoPicker &picker = m_services.photoPicker;
        if (dialog)
            picker.attachView();
        // The picker is shared by all tests, so the view is detached even when a failed check
        // leaves the test early.
        auto detach = qScopeGuard([&] {
            if (dialog)
                picker.detachView();
        });
        const auto screen = buildCamera();
        QVERIFY(screen);
        QVERIFY(screen->isCameraRollSupported());
        QSignalSpy opened(&picker, &DesktopPhotoPicker::openRequested);
        screen->openCameraRoll();
        QCOMPARE(events(), QStringList {"event:Style My Space|Click|Style, Take Your Own, Camera Roll"});
        if (dialog) {
            QTRY_COMPARE(opened.size(), 1);
            QVERIFY(screen->isCameraRollOpen());
            QVERIFY(!screen->camera()->isConnected());
            // A second tap while the dialog is up does nothing.
            screen->openCameraRoll();
            QCOMPARE(opened.size(), 1);
        }
        const QImage picture = filled(Qt::magenta, {90, 60});
        if (outcome == "cancel")
            picker.cancel();
        else if (outcome == "bad")
            picker.choose(QUrl::fromLocalFile(write("notes.jpg", "no picture in here")));
        else if (outcome == "good") {
            // PNG keeps colours exactly, so the pixel can be compared with magenta. The size of 90
            // by 60 differs from the 64 by 36 of other pictures, which shows that this file was
            // the one loaded.
            QVERIFY(picture.save(m_dir.filePath("room.png")));
            picker.choose(QUrl::fromLocalFile(m_dir.filePath("room.png")));
        }

        // The roll counts as open until the chosen file has been dealt with, so its closing marks
        // the end of all four outcomes.
        QTRY_VERIFY_WITH_TIMEOUT(!screen->isCameraRollOpen(), 5000);
        QVERIFY2(!log.matching(logged).isEmpty(), qPrintable(log.lines().join('\n')));
        if (outcome == "good") {
            QCOMPARE(screen->preset(), CameraScreen::PRESET_PREVIEW);
            QCOMPARE(journey()->getUserPhoto().size(), picture.size());
            QCOMPARE(shown(*screen).pixelColor(3, 3), QColor(Qt::magenta));
            QVERIFY(!screen->camera()->isConnected());
            return;
        }
        // The screen is as it was before: live, and the button ready again.
        QCOMPARE(screen->preset(), CameraScreen::PRESET_CAMERA);
        QVERIFY(screen->camera()->isConnected());
        QVERIFY(!journey()->hasUserPhoto());
        QVERIFY(screen->photoSource().isEmpty());
    }

    void withoutAPhotoLibraryThereIsNoCameraRoll()
    {
        // Library, roll and screen are declared in this order so that they are destroyed the other
        // way round: the screen goes while the roll it uses still exists.
        FakePhotoLibrary library;
        library.supported = false;
        CameraRollController roll(&library);
        services()->setCameraRoll(&roll);
        const auto screen = buildCamera();
        QVERIFY(screen);
        QVERIFY(!screen->isCameraRollSupported());
    }

    void leavingReleasesTheCameraAndTheCameraRoll()
    {
        LogRecorder log;
        FakePhotoLibrary library;
        // With access already granted the picker opens straight away, and its count can be checked
        // right after the tap.
        library.state = PhotoLibraryService::Authorisation::Authorised;
        CameraRollController roll(&library);
        services()->setCameraRoll(&roll);
        auto screen = buildCamera();
        QVERIFY(screen);
        deliver(filled(Qt::green));
        screen->openCameraRoll();
        QCOMPARE(library.pickers, 1);
        // A QPointer turns null when its object is destroyed, so it shows the end of the feed
        // without keeping it alive.
        QPointer<FakeCameraFeed> live = feed();
        // The screen is destroyed while the picker is still open, so the roll has to be released
        // with a request still waiting for its answer.
        screen.reset();
        QVERIFY(!log.matching("[Camera Roll] Disposing...").isEmpty());
        // A late answer of the library reaches nobody.
        QSignalSpy canceled(&roll, &CameraRollController::canceled);
        emit library.pickerCanceled();
        QCOMPARE(canceled.size(), 0);
        // The feed may go a little after the screen, so this waits for it instead of checking at
        // once.
        QTRY_VERIFY(!live);
    }
};

QTEST_MAIN(TestCameraScreens)
#include "tst_camerascreens.moc"
