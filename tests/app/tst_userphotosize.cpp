/*
 * Pushes a 12,000 by 9,000 photo through the camera screen and checks its size at two points: in
 * the journey once the preview shows, and in the editor's view once that has loaded it. The photo
 * enters either through the picker or through a camera fed from a file, and both ways share the
 * later checks. The stage, the texture limit and the camera source are process-wide, so they are
 * set before the services and screens are built and put back after each row.
 */
#include "AppServices.h"
#include "CameraScreen.h"
#include "ExifJpeg.h"
#include "PlantEditorScreen.h"
#include "ScreenBuilder.h"
#include "Theme.h"
#include "controllers/CameraController.h"
#include "data/SharedData.h"
#include "editor/DropArea.h"
#include "utils/TextureLimit.h"

#include <QQuickItem>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)

// A camera's full-size photo, taken by either way into the journey, reaches
// the editor's photo no larger than it takes to cover the stage at the
// device's pixel size, and never beyond the GPU's texture limit.
class TestUserPhotoSize : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_landscape;
    QString m_portrait;

    // Returns the path on success and an empty string when opening or writing fails, which
    // initTestCase turns into a failure before a row runs.
    static QString write(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return {};
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // 12,000 by 9,000 pixels: grey, so that making it stays cheap.
        QImage huge(12000, 9000, QImage::Format_Grayscale8);
        huge.fill(90);
        m_landscape = write(m_dir.filePath(QStringLiteral("landscape.jpg")), ExifJpeg::withOrientation(huge, 0));
        // Stored sideways and tagged to be turned a quarter clockwise.
        m_portrait = write(m_dir.filePath(QStringLiteral("portrait.jpg")), ExifJpeg::withOrientation(huge, 6));
        QVERIFY(!m_landscape.isEmpty() && !m_portrait.isEmpty());
    }
    void cleanup()
    {
        Theme::resetForTesting();
        TextureLimit::setMaxTextureSize(0);
        qunsetenv("VERDANTA_CAMERA_SOURCE");
    }

    void aCameraPhotoReachesTheEditorAtTheStagesPixels_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("os");
        QTest::addColumn<bool>("portrait");
        QTest::addColumn<int>("textureLimit");
        // The photo is scaled by the larger of the two side ratios, so it covers the screen. For
        // 1920x1080 these are 1920/12000 = 0.16 and 1080/9000 = 0.12; 0.16 gives 1920x1440.
        QTest::addColumn<QSize>("expected");
        const QSize phone(1920, 1080), dense(2560, 1440), iPad(2048, 1536);
        const QString android = QStringLiteral("Android"), ios = QStringLiteral("iPad");
        QTest::newRow("camera roll, 1920x1080@320")
                << "roll" << phone << 320 << android << false << 0 << QSize(1920, 1440);
        QTest::newRow("camera roll, 2560x1440@480")
                << "roll" << dense << 480 << android << false << 0 << QSize(2560, 1920);
        QTest::newRow("camera roll, 2048x1536@264") << "roll" << iPad << 264 << ios << false << 0 << QSize(2048, 1536);
        // The tag makes the photo 9,000 by 12,000, so the width decides: 1920/9000 scales the
        // height to 2560.
        QTest::newRow("camera roll, tagged upright")
                << "roll" << phone << 320 << android << true << 0 << QSize(1920, 2560);
        // Covering 2560x1440 would take 2560x1920. The limit of 2048 shortens the longer side, and
        // the other follows in proportion to 1536.
        QTest::newRow("camera roll, small GPU")
                << "roll" << dense << 480 << android << false << 2048 << QSize(2048, 1536);
        QTest::newRow("file camera, 1920x1080@320")
                << "camera" << phone << 320 << android << false << 0 << QSize(1920, 1440);
        QTest::newRow("file camera, 2560x1440@480")
                << "camera" << dense << 480 << android << false << 0 << QSize(2560, 1920);
        QTest::newRow("file camera, 2048x1536@264")
                << "camera" << iPad << 264 << ios << false << 0 << QSize(2048, 1536);
    }
    void aCameraPhotoReachesTheEditorAtTheStagesPixels()
    {
        QFETCH(QString, way);
        QFETCH(QSize, screen);
        QFETCH(int, dpi);
        QFETCH(QString, os);
        QFETCH(bool, portrait);
        QFETCH(int, textureLimit);
        QFETCH(QSize, expected);
        Theme::setupStage(screen.width(), screen.height(), dpi, dpi, os);
        QCOMPARE(Theme::instance()->stagePixels(), screen);
        // A limit of 0 in a row means that the GPU should not matter: 16384 is well above the
        // sizes expected here.
        TextureLimit::setMaxTextureSize(textureLimit > 0 ? textureLimit : 16384);
        if (way == "camera")
            qputenv("VERDANTA_CAMERA_SOURCE", m_landscape.toUtf8());

        TestServices services;
        ScreenBuilder screens(services);
        services.photoPicker.attachView();
        // A failed check returns early, so the guard detaches the view on that path too, while the
        // services still exist.
        auto detach = qScopeGuard([&] { services.photoPicker.detachView(); });
        auto camera = screens.build<CameraScreen>();
        QVERIFY(camera);
        QTRY_VERIFY_WITH_TIMEOUT(camera->camera() != nullptr, 5000);
        if (way == "roll") {
            camera->openCameraRoll();
            QTRY_VERIFY_WITH_TIMEOUT(camera->isCameraRollOpen(), 5000);
            services.photoPicker.choose(QUrl::fromLocalFile(portrait ? m_portrait : m_landscape));
        } else {
            // The shutter, once the file camera's first frame is there.
            QTRY_VERIFY_WITH_TIMEOUT((camera->capture(), camera->preset() == CameraScreen::PRESET_PREVIEW), 20000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(camera->preset(), CameraScreen::PRESET_PREVIEW, 20000);
        QCOMPARE(services.journey.getUserPhoto().size(), expected);
        // The camera screen is gone before the editor is built, so the photo has to come through
        // the shared services.
        camera.reset();

        // The editor's photo as its view loads it.
        auto editor = screens.build<PlantEditorScreen>();
        QVERIFY(editor);
        QQmlComponent component(screens.engine());
        component.setData("import Verdanta\nDropAreaView {}\n", QUrl());
        std::unique_ptr<QObject> area(component.create());
        QVERIFY2(area, qPrintable(component.errorString()));
        auto *photo = area->findChild<QQuickItem *>(QStringLiteral("photo"));
        QVERIFY(photo);
        area->setProperty("photoSource", editor->photoSource());
        // Status 1 is Image.Ready in Qt Quick.
        QTRY_COMPARE(photo->property("status").toInt(), 1);
        // The view asks for the stage's size, while the loaded picture may be larger on one side
        // because it covers the stage: 1920x1080 asked, 1920x1440 loaded.
        QCOMPARE(photo->property("sourceSize").toSize(), screen);
        QCOMPARE(QSize(qRound(photo->implicitWidth()), qRound(photo->implicitHeight())), expected);
    }
};

QTEST_MAIN(TestUserPhotoSize)
#include "tst_userphotosize.moc"
