#include "Screenshot.h"
#include "controllers/CameraController.h"
#include "desktop/DesktopCameraService.h"
#include "desktop/DesktopCaptureService.h"

#include <QQmlEngine>
#include <QQuickView>
#include <QTemporaryDir>
#include <QVideoSink>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Links the statically built QML module into this program, so that the engine can find it under
// qrc:/qt/qml.
Q_IMPORT_QML_PLUGIN(VerdantaPlugin)

namespace {
enum class Quarter { TopLeft, TopRight, BottomLeft, BottomRight };

// Wider than high, with its top-left quarter marked: the preview covers a
// square, so only whole quarters are sure to stay in view.
QImage markedPicture()
{
    QImage picture(80, 48, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // 40 by 24 is exactly half of 80 by 48 each way, so the red fills one whole quarter.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x)
            picture.setPixelColor(x, y, Qt::red);
    return picture;
}

// Samples one pixel in the middle of the quarter, away from edges that scaling may blur: in a shot
// 200 wide, x is 50 on the left and 150 on the right. The limits leave room for colour shifts in
// video conversion, while blue, black and white all fail.
bool isMarked(const QImage &shot, Quarter quarter)
{
    const bool left = quarter == Quarter::TopLeft || quarter == Quarter::BottomLeft;
    const bool top = quarter == Quarter::TopLeft || quarter == Quarter::TopRight;
    const QColor c = shot.pixelColor(shot.width() * (left ? 1 : 3) / 4, shot.height() * (top ? 1 : 3) / 4);
    return c.red() > 180 && c.blue() < 80;
}
} // namespace

// Lets Quarter be used as a test data column. The macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Quarter)

class TestCameraPreview : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_picture = m_dir.filePath(QStringLiteral("room.png"));
        QVERIFY(markedPicture().save(m_picture));
        qputenv("VERDANTA_CAMERA_SOURCE", m_picture.toUtf8());
    }
    void theLivePictureIsTurnedLikeTheCapture_data()
    {
        QTest::addColumn<QString>("sensor");
        QTest::addColumn<Quarter>("marked");
        QTest::newRow("sensor 0: as it is") << "0" << Quarter::TopLeft;
        QTest::newRow("sensor 90: as it is") << "90" << Quarter::TopLeft;
        QTest::newRow("sensor 180: a quarter turn counter-clockwise") << "180" << Quarter::BottomLeft;
        QTest::newRow("sensor 270: a half turn") << "270" << Quarter::BottomRight;
    }
    void theLivePictureIsTurnedLikeTheCapture()
    {
        QFETCH(QString, sensor);
        QFETCH(Quarter, marked);
        qputenv("VERDANTA_CAMERA_ORIENTATION", sensor.toUtf8());
        std::unique_ptr<CameraController> live = m_devices.live(nullptr, 200, 200);
        CameraController &camera = *live;

        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setInitialProperties({{QStringLiteral("camera"), QVariant::fromValue(&camera)}});
        view.setSource(QUrl::fromLocalFile(QStringLiteral(CAMERA_QML_DIR "/PreviewHarness.qml")));
        QVERIFY2(view.status() == QQuickView::Ready, qPrintable(view.errors().value(0).toString()));
        QVERIFY(camera.image());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QSignalSpy frames(camera.image(), &QVideoSink::videoFrameChanged);
        camera.connect();
        QVERIFY(camera.isConnected());
        QVERIFY(frames.wait(5000));
        QTRY_VERIFY_WITH_TIMEOUT(isMarked(view.grabWindow(), marked), 5000);
        const QImage shot = view.grabWindow();
        saveScreenshot(shot, QStringLiteral("camera-preview-sensor-") + sensor);
        for (Quarter other : {Quarter::TopLeft, Quarter::TopRight, Quarter::BottomLeft, Quarter::BottomRight})
            QCOMPARE(isMarked(shot, other), other == marked);

        // A camera that goes leaves no frozen picture behind.
        camera.disconnect();
        QTRY_VERIFY_WITH_TIMEOUT(!isMarked(view.grabWindow(), marked), 5000);
    }

private:
    DesktopCameraService m_cameras;
    DesktopCaptureService m_capture;
    CameraController m_devices {&m_cameras, &m_capture};
    QTemporaryDir m_dir;
    QString m_picture;
};

QTEST_MAIN(TestCameraPreview)
#include "tst_camerapreview.moc"
