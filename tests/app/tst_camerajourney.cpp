#include "AppDriver.h"
#include "AppServices.h"
#include "Bootstrap.h"
#include "CameraScreen.h"
#include "ExifJpeg.h"
#include "PlantEditorScreen.h"
#include "ScreenHost.h"
#include "ScreenNavigator.h"
#include "Theme.h"
#include "TouchDriver.h"
#include "data/DB.h"
#include "data/SharedData.h"
#include "sliders/LooksSlider.h"

#include <QCameraDevice>
#include <QMediaDevices>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_AppPlugin)

namespace {
// Red, green, blue and yellow, in the same order as the points in the lists below: quarter i is
// looked for at point i.
const QList<QColor> kQuadrants = {QColor(220, 40, 40), QColor(40, 170, 60), QColor(40, 70, 210), QColor(235, 200, 40)};

// A room-sized picture in four coloured quarters (top left, top right, bottom
// left, bottom right), so that where each quarter lands shows any turn.
QImage quarteredPicture()
{
    QImage picture(640, 360, QImage::Format_RGB32);
    // The lower half adds 2 to the index and the right half adds 1: pixel (400, 100) gives 0 + 1,
    // the colour of the top right.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, kQuadrants.at((y < 180 ? 0 : 2) + (x < 320 ? 0 : 1)));
    return picture;
}

// Averages a square of 2 * radius + 1 pixels a side, 49 pixels for the default of 3, so that a
// single odd pixel does not decide. Pixels beyond the edge are left out, and if none remain the
// colour is invalid.
QColor meanColour(const QImage &image, const QPoint &centre, int radius = 3)
{
    int r = 0, g = 0, b = 0, n = 0;
    for (int y = centre.y() - radius; y <= centre.y() + radius; ++y) {
        for (int x = centre.x() - radius; x <= centre.x() + radius; ++x) {
            if (!image.rect().contains(x, y))
                continue;
            const QColor c = image.pixelColor(x, y);
            r += c.red();
            g += c.green();
            b += c.blue();
            ++n;
        }
    }
    return n ? QColor(r / n, g / n, b / n) : QColor();
}

// Near the middle of the picture, away from the edges where the camera
// screen puts its controls.
const QList<QPointF> kNearTheMiddle = {{0.4, 0.4}, {0.6, 0.4}, {0.4, 0.6}, {0.6, 0.6}};
// In each quarter where the editor shows nothing over the photo at first (the
// help bubble is in the middle, the gauge at the bottom left).
const QList<QPointF> kEditorFree = {{0.25, 0.25}, {0.65, 0.04}, {0.3, 0.85}, {0.75, 0.85}};

// Whether each quarter of the picture has its colour at its point.
QString quartersMisplaced(const QImage &image, int tolerance, const QList<QPointF> &at = kNearTheMiddle)
{
    QStringList misses;
    for (int i = 0; i < 4; ++i) {
        const QColor seen = meanColour(image, QPoint(int(image.width() * at[i].x()), int(image.height() * at[i].y())));
        const QColor want = kQuadrants.at(i);
        const int distance = std::abs(seen.red() - want.red()) + std::abs(seen.green() - want.green()) +
                             std::abs(seen.blue() - want.blue());
        if (distance > tolerance)
            misses << QStringLiteral("quarter %1: %2 instead of %3").arg(i).arg(seen.name(), want.name());
    }
    return misses.join(QStringLiteral("; "));
}
} // namespace

// The real app, offline, from the visual choice to the editor: a photo taken
// with the file camera (through the corner grid and a retake), a photo chosen
// in the real file dialog, and a desktop without a camera that ends on the
// template. VERDANTA_TEST_DEVICE runs it as another device than the phone.
class TestCameraJourney : public QObject
{
    Q_OBJECT

    QTemporaryDir m_files;
    AppDriver m_app {QStringLiteral("camera-journey")};
    QString m_cameraPicture;

    CameraScreen *camera() const { return qobject_cast<CameraScreen *>(m_app.active()); }
    SharedData *journey() const { return m_app.services()->journey(); }
    QQuickWindow *window() const { return m_app.window(); }
    QQuickItem *find(const QString &name) const { return m_app.findInWindow(name); }
    void click(const QString &name) { QVERIFY2(m_app.press(name), qPrintable(name)); }
    // "TAKE YOUR OWN", by way of the space question when the look asks for it.
    void takeYourOwn()
    {
        click("cameraButton");
        QVERIFY(QTest::qWaitFor(
                [&] {
                    return m_app.activeId() != QLatin1String("ChooseVisualScreen") && !m_app.host()->isTransitioning();
                },
                15000));
        if (m_app.activeId() == QLatin1String("ChooseSpaceScreen"))
            click("indoorTile");
        QVERIFY(m_app.waitFor("CameraScreen"));
    }
    void waitForLivePicture()
    {
        QTRY_VERIFY_WITH_TIMEOUT(camera()->camera() && camera()->camera()->image(), 5000);
        QVideoSink *sink = camera()->camera()->image();
        QTRY_VERIFY_WITH_TIMEOUT(sink->videoFrame().isValid(), 5000);
        QTRY_COMPARE(camera()->preset(), CameraScreen::PRESET_CAMERA);
    }
    // The editor on the user's photo: the journey holds the picture upright
    // and the screen shows it so.
    void checkEditorShowsThePicture(const QSize &size)
    {
        QVERIFY(m_app.waitFor(PlantEditorScreen::ID));
        auto *editor = qobject_cast<PlantEditorScreen *>(m_app.active());
        QCOMPARE(editor->photoSource().scheme(), QStringLiteral("image"));
        const QImage photo = journey()->getUserPhoto();
        QCOMPARE(photo.size(), size);
        const QString inPhoto = quartersMisplaced(photo, 60);
        QVERIFY2(inPhoto.isEmpty(), qPrintable(inPhoto));
        QQuickItem *picture = qobject_cast<QQuickItem *>(find("dropArea")->property("photo").value<QObject *>());
        QVERIFY(picture);
        QTRY_COMPARE(picture->property("status").toInt(), 1);
        QString onScreen;
        QTRY_VERIFY2((onScreen = quartersMisplaced(window()->grabWindow(), 90, kEditorFree)).isEmpty(),
                     qPrintable(onScreen));
    }

private slots:
    void initTestCase()
    {
        m_cameraPicture = m_files.filePath(QStringLiteral("room.png"));
        QVERIFY(quarteredPicture().save(m_cameraPicture));
        qputenv("VERDANTA_CAMERA_SOURCE", m_cameraPicture.toUtf8());
        qputenv("VERDANTA_CAMERA_ORIENTATION", "0");
        QVERIFY(m_app.startAtHome());
    }
    void cleanupTestCase() { m_app.stop(); }

    void init()
    {
        if (m_app.activeId() != QLatin1String("HomeScreen"))
            m_app.active()->replaceRoot(QStringLiteral("HomeScreen"));
        QVERIFY(m_app.waitFor("HomeScreen"));
        // As the user goes: "STYLE MY SPACE", a swipe to the second look, its
        // plants, and "TRY THIS LOOK IN MY SPACE" from the plants popup.
        click("styleTile");
        QVERIFY(m_app.waitFor("LookAndFeelScreen"));
        auto *looks = qobject_cast<LooksSlider *>(find("looksSlider"));
        QVERIFY(looks);
        QTRY_VERIFY(looks->pageCount() >= 2 && looks->width() > 0);
        const QRectF area = looks->mapRectToScene(QRectF(0, 0, looks->width(), looks->height()));
        const int y = int(area.center().y());
        m_app.slide(QPoint(int(area.left() + area.width() * 0.75), y),
                    QPoint(int(area.left() + area.width() * 0.25), y));
        QTRY_COMPARE(looks->pageShown(), 1);
        QTRY_COMPARE(journey()->selectedLook()->id(), looks->selectedLookObject()->id());
        click("showPlantsButton");
        QQuickItem *popupTry = nullptr;
        QTRY_VERIFY((popupTry = findInVisualTree(find("popupToolbar"), "tryButton")) && popupTry->isVisible());
        QTRY_COMPARE(shownOpacity(popupTry), 1.0);
        m_app.shoot("looks-plants");
        const QPointF centre = popupTry->mapToScene(QPointF(popupTry->width() / 2, popupTry->height() / 2));
        QTest::mouseClick(window(), Qt::LeftButton, {}, centre.toPoint());
        QVERIFY(m_app.waitFor("ChooseVisualScreen"));
    }

    void takingAPhoto()
    {
        m_app.shoot("visual-choice");
        takeYourOwn();
        waitForLivePicture();
        if (QTest::currentTestFailed())
            return;
        QString live;
        QTRY_VERIFY2((live = quartersMisplaced(window()->grabWindow(), 120)).isEmpty(), qPrintable(live));
        m_app.shoot("camera-flat");

        click("cornerButton");
        QVERIFY(journey()->selectedAngle());
        QTRY_VERIFY(find("grid")->property("source").toString().contains("camera-grid-corner"));
        // The bar comes to rest under the button chosen.
        const auto centreX = [](const QQuickItem *item) { return item->mapToScene(QPointF(item->width() / 2, 0)).x(); };
        QTRY_VERIFY(qAbs(centreX(find("gridBar")) - centreX(find("cornerButton"))) < 1);
        m_app.shoot("camera-corner");

        click("captureButton");
        QCOMPARE(camera()->preset(), CameraScreen::PRESET_PREVIEW);
        QVERIFY(journey()->hasUserPhoto());
        QTRY_COMPARE(find("photo")->property("status").toInt(), 1);
        m_app.shoot("camera-preview");

        click("goBackButton");
        QVERIFY(!journey()->hasUserPhoto());
        QVERIFY(camera()->photoSource().isEmpty());
        waitForLivePicture();
        if (QTest::currentTestFailed())
            return;
        // The corner grid stays chosen for the retake.
        QVERIFY(journey()->selectedAngle());

        click("captureButton");
        QCOMPARE(camera()->preset(), CameraScreen::PRESET_PREVIEW);
        click("continueButton");
        checkEditorShowsThePicture(quarteredPicture().size());
        if (QTest::currentTestFailed())
            return;
        QVERIFY(journey()->selectedAngle());
        m_app.shoot("editor-on-the-photo");
    }

    // However the user comes back to the camera, the switch, the grid and
    // the journey show the angle chosen before.
    void theChosenGridStaysWhenTheUserComesBack_data()
    {
        QTest::addColumn<bool>("corner");
        QTest::addColumn<QString>("route");
        for (const bool corner : {true, false}) {
            const char *angle = corner ? "corner" : "flat";
            QTest::addRow("%s, the editor's back button", angle) << corner << "backButton";
            QTest::addRow("%s, a swipe from the editor's edge", angle) << corner << "swipe";
            QTest::addRow("%s, back to the choice and TAKE YOUR OWN again", angle) << corner << "again";
        }
    }
    void theChosenGridStaysWhenTheUserComesBack()
    {
        QFETCH(bool, corner);
        QFETCH(QString, route);
        takeYourOwn();
        waitForLivePicture();
        if (QTest::currentTestFailed())
            return;
        click(corner ? "cornerButton" : "flatButton");
        QCOMPARE(journey()->selectedAngle(), corner);
        if (route == QLatin1String("again")) {
            click("backButton");
            QVERIFY(m_app.waitFor("ChooseVisualScreen"));
            takeYourOwn();
        } else {
            click("captureButton");
            click("continueButton");
            QVERIFY(m_app.waitFor(PlantEditorScreen::ID));
            if (route == QLatin1String("backButton")) {
                click("backButton");
            } else {
                m_app.swipeBack();
            }
            QVERIFY(m_app.waitFor("CameraScreen"));
        }
        waitForLivePicture();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(journey()->selectedAngle(), corner);
        QCOMPARE(camera()->selectedAngle(), corner);
        QCOMPARE(find("gridSwitch")->property("cornerActive").toBool(), corner);
        QTRY_VERIFY(find("grid")->property("source").toString().contains(corner ? "camera-grid-corner"
                                                                                : "camera-grid-flat"));
        const auto centreX = [](const QQuickItem *item) { return item->mapToScene(QPointF(item->width() / 2, 0)).x(); };
        QTRY_VERIFY(qAbs(centreX(find("gridBar")) - centreX(find(corner ? "cornerButton" : "flatButton"))) < 1);
        m_app.shoot(QStringLiteral("camera-back-%1-%2").arg(corner ? "corner" : "flat", route));
    }

    void choosingAPhotoFromTheLibrary()
    {
        // Stored sideways with the tag that says so, as a phone held upright stores it.
        const QString path = m_files.filePath(QStringLiteral("portrait.jpg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ExifJpeg::withOrientation(quarteredPicture().transformed(QTransform().rotate(-90)), 6, false));
        file.close();

        takeYourOwn();
        waitForLivePicture();
        if (QTest::currentTestFailed())
            return;
        click("cameraRollButton");
        // The real dialog: Qt's own under Xvfb, found by its attached object.
        QObject *dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
                (dialog = [&]() -> QObject * {
                    for (QObject *o : window()->findChildren<QObject *>())
                        if (QByteArray(o->metaObject()->className()).endsWith("FileDialogImplAttached"))
                            return o->parent();
                    return nullptr;
                }()) && dialog->property("visible").toBool(),
                5000);
        QVERIFY(camera()->isCameraRollOpen());
        QVERIFY(!camera()->camera()->isConnected());
        m_app.shoot("photo-dialog");
        dialog->setProperty("currentFolder", QUrl::fromLocalFile(m_files.path()));
        dialog->setProperty("selectedFile", QUrl::fromLocalFile(path));
        QMetaObject::invokeMethod(dialog, "accept");

        QTRY_COMPARE_WITH_TIMEOUT(camera()->preset(), CameraScreen::PRESET_PREVIEW, 10000);
        QVERIFY(!camera()->isCameraRollOpen());
        QTRY_COMPARE(find("photo")->property("status").toInt(), 1);
        m_app.shoot("camera-roll-preview");
        click("continueButton");
        checkEditorShowsThePicture(quarteredPicture().size());
    }

    void withoutACameraTheTemplateIsUsed()
    {
        if (!QMediaDevices::videoInputs().isEmpty())
            QSKIP("This machine has a camera of its own.");
        qunsetenv("VERDANTA_CAMERA_SOURCE");
        auto restore = qScopeGuard([this] { qputenv("VERDANTA_CAMERA_SOURCE", m_cameraPicture.toUtf8()); });
        takeYourOwn();
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(find("okButton") && find("okButton")->isVisible());
        QVERIFY(find("alertText")->property("text").toString().endsWith("(Missing camera)"));
        m_app.shoot("camera-missing");
        click("okButton");
        QVERIFY(m_app.waitFor(PlantEditorScreen::ID));
        auto *editor = qobject_cast<PlantEditorScreen *>(m_app.active());
        QVERIFY2(editor->photoSource().toString().contains("blank-room_"),
                 qPrintable(editor->photoSource().toString()));
    }
};

QTEST_MAIN(TestCameraJourney)
#include "tst_camerajourney.moc"
