/*
 * Drives CameraController from connection through live frames to a captured photo, and checks the
 * events it reports on the way. Some tests run it on the desktop services, with a picture or video
 * file named in the environment as the camera; others use fakes to set device lists, permissions
 * and sudden loss. A controller made with the services acts as a factory: its live() hands out the
 * controller that is connected and captured from. The last test leaves the controller aside and
 * checks how a capture format is chosen.
 */
#include "controllers/CameraController.h"

#include "ExifJpeg.h"
#include "FakeCameraService.h"
#include "FakeCaptureService.h"
#include "MjpegAvi.h"
#include "debug/Debugger.h"
#include "desktop/DesktopCameraService.h"
#include "desktop/DesktopCaptureService.h"
#include "desktop/FileCameraFeed.h"
#include "desktop/PhotoLoader.h"
#include "platform/CaptureFormatChoice.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtTest>

namespace {
const QColor MARK = Qt::red;
const QColor FIELD = Qt::blue;
constexpr int PICTURE_WIDTH = 40;
constexpr int PICTURE_HEIGHT = 24;

// Wider than high, so a swapped width and height shows; its top-left corner
// is marked so a turn shows where that corner went.
QImage markedPicture()
{
    QImage picture(PICTURE_WIDTH, PICTURE_HEIGHT, QImage::Format_RGB32);
    picture.fill(FIELD);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            picture.setPixelColor(x, y, MARK);
    return picture;
}

// Enough detail that most of its JPEG is picture data, not headers.
QImage detailedPicture()
{
    QImage picture(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * y) % 256, (x ^ y) % 256));
    return picture;
}

// Uses thresholds rather than the exact red, since JPEG and video coding shift colours slightly.
// The blue field fails on both counts.
bool isMark(const QImage &image, QPoint at)
{
    const QColor c = image.pixelColor(at);
    return c.red() > 200 && c.blue() < 60;
}

// Keeps the signals as event names in the order they arrive. Comparing the whole list therefore
// catches an extra, missing or misplaced event, not just the absence of one.
struct EventLog
{
    QStringList events;

    void watch(CameraController &camera)
    {
        QObject::connect(&camera, &CameraController::cameraInitialized,
                         [this] { events << CameraController::EVENT_CAMERA_INITIALIZED; });
        QObject::connect(&camera, &CameraController::cameraNotSupported,
                         [this] { events << CameraController::EVENT_NOT_SUPPORTED; });
        QObject::connect(&camera, &CameraController::permissionsFailed,
                         [this] { events << CameraController::EVENT_PERMISSIONS_ERROR; });
        QObject::connect(&camera, &CameraController::cameraMissing,
                         [this] { events << CameraController::EVENT_MISSING_CAMERA; });
        QObject::connect(&camera, &CameraController::captureSucceeded,
                         [this] { events << CameraController::EVENT_CAPTURE_SUCCESS; });
    }
};
} // namespace

class TestCameraController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_picturePath = m_dir.filePath(QStringLiteral("room.png"));
        // PNG is lossless, so the mark keeps its exact edges and a test can look at the very
        // corner pixel.
        QVERIFY(markedPicture().save(m_picturePath));
    }
    // Environment variables belong to the whole process, so without this a file camera or a turn
    // set by one row would carry over into the next.
    void cleanup()
    {
        qunsetenv("VERDANTA_CAMERA_SOURCE");
        qunsetenv("VERDANTA_CAMERA_ORIENTATION");
    }

    void theFileCameraTurnsTheCapturedFrameUpright_data()
    {
        QTest::addColumn<QString>("sensor");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QSize>("size");
        // Where the mark, at the top left of the sensor's picture, must end up in the upright
        // photo.
        QTest::addColumn<QPoint>("markedCorner");
        const QSize landscape(PICTURE_WIDTH, PICTURE_HEIGHT);
        const QSize portrait(PICTURE_HEIGHT, PICTURE_WIDTH);
        QTest::newRow("sensor 0: as it is") << "0" << 0 << landscape << QPoint(0, 0);
        QTest::newRow("sensor 90: as it is") << "90" << 0 << landscape << QPoint(0, 0);
        // A counter-clockwise quarter turn makes 40x24 into 24x40 and takes the top-left corner to
        // the bottom left, which is (0, 39).
        QTest::newRow("sensor 180: a quarter turn counter-clockwise")
                << "180" << 90 << portrait << QPoint(0, PICTURE_WIDTH - 1);
        // The size stays 40x24 and the top-left corner goes to the bottom right, (39, 23). The
        // size alone could not tell this from no turn at all.
        QTest::newRow("sensor 270: a half turn")
                << "270" << 180 << landscape << QPoint(PICTURE_WIDTH - 1, PICTURE_HEIGHT - 1);
        QTest::newRow("sensor not a quarter: as 0") << "45" << 0 << landscape << QPoint(0, 0);
    }
    void theFileCameraTurnsTheCapturedFrameUpright()
    {
        QFETCH(QString, sensor);
        QFETCH(int, rotation);
        QFETCH(QSize, size);
        QFETCH(QPoint, markedCorner);
        qputenv("VERDANTA_CAMERA_SOURCE", m_picturePath.toUtf8());
        qputenv("VERDANTA_CAMERA_ORIENTATION", sensor.toUtf8());

        QVideoSink preview;
        QSignalSpy frames(&preview, &QVideoSink::videoFrameChanged);
        CameraController &camera = *live(&preview);
        EventLog log;
        log.watch(camera);
        camera.connect();
        // Compared straight after connect(), with no event loop in between, so the event has to be
        // sent during the call.
        QCOMPARE(log.events, QStringList {CameraController::EVENT_CAMERA_INITIALIZED});
        QCOMPARE(camera.orientation(), rotation);
        QVERIFY(frames.wait(5000));
        // The live frame itself is the sensor's picture; the preview turns it.
        QCOMPARE(preview.videoFrame().size(), QSize(PICTURE_WIDTH, PICTURE_HEIGHT));

        camera.capture();
        QCOMPARE(log.events.last(), CameraController::EVENT_CAPTURE_SUCCESS);
        const QImage photo = camera.bmd();
        QCOMPARE(photo.size(), size);
        QVERIFY2(isMark(photo, markedCorner), "the marked corner is not where the turn puts it");
        // The corner diagonally across must be field: for the quarter turn with its mark at (0,
        // 39) that is (23, 0). This rules out a photo that is red all over.
        const QPoint opposite(size.width() - 1 - markedCorner.x(), size.height() - 1 - markedCorner.y());
        QVERIFY(!isMark(photo, opposite));
    }

    void aVideoFileCameraPlaysIntoThePreview()
    {
        const QString path = m_dir.filePath(QStringLiteral("walkthrough.avi"));
        QFile video(path);
        QVERIFY(video.open(QIODevice::WriteOnly));
        // Three equal frames at 10 per second, so the mark sits in the same place whichever frame
        // is captured.
        video.write(MjpegAvi::write({markedPicture(), markedPicture(), markedPicture()}, 10));
        video.close();
        qputenv("VERDANTA_CAMERA_SOURCE", path.toUtf8());
        qputenv("VERDANTA_CAMERA_ORIENTATION", "270");

        QVideoSink preview;
        QSignalSpy frames(&preview, &QVideoSink::videoFrameChanged);
        CameraController &camera = *live(&preview);
        EventLog log;
        log.watch(camera);
        camera.connect();
        // Decoding runs on the event loop, so the test polls until a frame has reached the sink;
        // only then is there something to capture.
        QTRY_VERIFY_WITH_TIMEOUT(preview.videoFrame().isValid(), 10000);
        camera.capture();
        QCOMPARE(log.events,
                 QStringList({CameraController::EVENT_CAMERA_INITIALIZED, CameraController::EVENT_CAPTURE_SUCCESS}));
        const QImage photo = camera.bmd();
        QCOMPARE(photo.size(), QSize(PICTURE_WIDTH, PICTURE_HEIGHT));
        // After the half turn the 4 by 4 mark covers x 36 to 39 and y 20 to 23. The point (38, 22)
        // lies inside it, away from the outermost pixels.
        QVERIFY(isMark(photo, QPoint(PICTURE_WIDTH - 2, PICTURE_HEIGHT - 2)));
        // Ends playback while the local sink still exists.
        camera.disconnect();
    }

    void theOrientationOutlivesAReconnection()
    {
        qputenv("VERDANTA_CAMERA_SOURCE", m_picturePath.toUtf8());
        FakeCameraService cameras;
        // The file camera is listed second and by its file's name. Taking the first entry instead
        // would give 0 rather than 180, since a sensor at 90 needs no turn.
        cameras.cameras = {{QStringLiteral("Front camera"), 90}, {QStringLiteral("File camera room.png"), 270}};
        // The factory is a temporary and is gone after this line; the controller it returned lives
        // on by itself. The fake service is declared earlier, so it outlives that controller.
        std::unique_ptr<CameraController> camera = CameraController(&cameras, &m_capture).live(nullptr, 960, 540);
        camera->connect();
        QCOMPARE(camera->orientation(), 180);

        // A device list that no longer names the camera leaves the turn found.
        cameras.cameras = {{QStringLiteral("Front camera"), 90}};
        camera->disconnect();
        // The second call checks that disconnecting a camera that is already disconnected does no
        // harm.
        camera->disconnect();
        QVERIFY(!camera->isConnected());
        camera->connect();
        QVERIFY(camera->isConnected());
        // The new list has no entry for this camera, so 180 can only be the turn kept from the
        // first connection.
        QCOMPARE(camera->orientation(), 180);
    }

    void aCaptureBeforeTheFirstFrameGivesNoPhoto()
    {
        qputenv("VERDANTA_CAMERA_SOURCE", m_picturePath.toUtf8());
        CameraController &camera = *live(nullptr);
        EventLog log;
        log.watch(camera);
        // Two captures come too early: this one before any connection, the next after connect()
        // but before the event loop has run to deliver a frame. Neither may report success or
        // leave a photo.
        camera.capture();
        camera.connect();
        camera.capture();
        QCOMPARE(log.events, QStringList {CameraController::EVENT_CAMERA_INITIALIZED});
        QVERIFY(camera.bmd().isNull());
    }

    void aFileCameraThatCannotBeReadIsMissing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        // Empty content means that the file is not written at all, so the path leads nowhere.
        QTest::newRow("no such file") << "gone.png" << QByteArray();
        QTest::newRow("not a picture") << "notes.png" << QByteArray("just some words");
        QTest::newRow("a video that does not play") << "clip.mp4" << QByteArray("no frames in here at all");
    }
    void aFileCameraThatCannotBeReadIsMissing()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        const QString path = m_dir.filePath(file);
        if (!content.isEmpty()) {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
        }
        qputenv("VERDANTA_CAMERA_SOURCE", path.toUtf8());
        CameraController &camera = *live(nullptr);
        EventLog log;
        log.watch(camera);
        camera.connect();
        // The camera first reports that it is initialized, and the failure to read the file
        // follows. The test waits for two events before comparing, so it doesn't stop at the
        // first.
        QTRY_COMPARE_WITH_TIMEOUT(log.events.size(), 2, 5000);
        QCOMPARE(log.events,
                 QStringList({CameraController::EVENT_CAMERA_INITIALIZED, CameraController::EVENT_MISSING_CAMERA}));
        QVERIFY(!camera.isConnected());
    }

    // The decoder would show the missing part grey; the photo library refuses
    // such a file, and a file camera made of it is a missing camera.
    void aCutOffJpegIsRefusedAsThePhotoLibraryRefusesIt_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("refused");
        // Encoded once, so the cut rows are true prefixes of the row that must be accepted.
        const QByteArray jpeg = ExifJpeg::encode(detailedPicture());
        QTest::newRow("whole JPEG: a camera") << jpeg << false;
        QTest::newRow("cut at two thirds") << jpeg.left(jpeg.size() * 2 / 3) << true;
        // A JPEG closes with a two-byte end marker. Dropping just those bytes leaves the picture
        // data whole, so this is the smallest damage that has to be noticed.
        QTest::newRow("end marker cut off") << jpeg.left(jpeg.size() - 2) << true;
        QTest::newRow("headers only") << jpeg.left(200) << true;
    }
    void aCutOffJpegIsRefusedAsThePhotoLibraryRefusesIt()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, refused);
        const QString path = m_dir.filePath(QStringLiteral("shot.jpg"));
        // Each row writes to the same path, so the old content is cut away first; otherwise a
        // short row could keep the tail of a longer one.
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(content);
        // Closing flushes the buffered bytes. Without it the loader could see a whole JPEG as a
        // cut one.
        out.close();
        const QString libraryError = PhotoLoader::load(path).error;
        // Besides checking the library, this makes sure that a refused row has a message. The
        // search in the log at the end would succeed for an empty string and prove nothing.
        QCOMPARE(libraryError.isEmpty(), !refused);
        qputenv("VERDANTA_CAMERA_SOURCE", path.toUtf8());
        // Clears what earlier rows logged, so the message found later belongs to this one.
        Debugger::clear();

        QVideoSink preview;
        CameraController &camera = *live(&preview);
        EventLog log;
        log.watch(camera);
        camera.connect();
        if (!refused) {
            QTRY_VERIFY_WITH_TIMEOUT(preview.videoFrame().isValid(), 5000);
            camera.capture();
            QCOMPARE(camera.bmd().size(), detailedPicture().size());
            camera.disconnect();
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(log.events.size(), 2, 5000);
        QCOMPARE(log.events,
                 QStringList({CameraController::EVENT_CAMERA_INITIALIZED, CameraController::EVENT_MISSING_CAMERA}));
        QVERIFY(!camera.isConnected());
        // Nothing was shown, nothing can be captured, and the log says why in
        // the photo library's words.
        QVERIFY(!preview.videoFrame().isValid());
        camera.capture();
        QVERIFY(camera.bmd().isNull());
        QVERIFY2(Debugger::html().contains(libraryError), qPrintable(Debugger::html()));
    }

    void theCaptureLayerDecidesWhetherTheCameraOpens_data()
    {
        // The rows with a refusal each switch off a single condition and leave the other two on,
        // so the event can be traced to that condition.
        QTest::addColumn<bool>("supported");
        QTest::addColumn<bool>("granted");
        QTest::addColumn<bool>("hasCamera");
        QTest::addColumn<QString>("event");
        QTest::newRow("no camera support") << false << true << true << CameraController::EVENT_NOT_SUPPORTED;
        QTest::newRow("no permission") << true << false << true << CameraController::EVENT_PERMISSIONS_ERROR;
        QTest::newRow("no camera") << true << true << false << CameraController::EVENT_MISSING_CAMERA;
        QTest::newRow("a camera") << true << true << true << CameraController::EVENT_CAMERA_INITIALIZED;
    }
    void theCaptureLayerDecidesWhetherTheCameraOpens()
    {
        QFETCH(bool, supported);
        QFETCH(bool, granted);
        QFETCH(bool, hasCamera);
        QFETCH(QString, event);
        FakeCaptureService fake;
        FakeCaptureService *capture = &fake;
        capture->supported = supported;
        capture->granted = granted;
        if (!hasCamera)
            capture->camera.reset();
        // The size and rate differ from the 960 by 540 used in the other tests, so the check on
        // the feed shows that they were passed through.
        std::unique_ptr<CameraController> made = CameraController(&m_cameras, capture).live(nullptr, 2048, 1536, 24);
        CameraController &camera = *made;
        EventLog log;
        log.watch(camera);
        camera.connect();
        // The list must hold this one event: a refusal comes instead of the initialized event, not
        // after it.
        QCOMPARE(log.events, QStringList {event});
        const bool opened = event == CameraController::EVENT_CAMERA_INITIALIZED;
        QCOMPARE(camera.isConnected(), opened);
        // The fake fills lastFeed only when it is asked to open a camera, so a null pointer shows
        // that a refused connection never got that far.
        QCOMPARE(!capture->lastFeed.isNull(), opened);
        if (opened) {
            QCOMPARE(capture->lastFeed->asked.size, QSize(2048, 1536));
            QCOMPARE(capture->lastFeed->asked.fps, 24.0);
        }
    }

    void aCameraLostWhileLiveLeavesNoFrozenPicture_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("event");
        QTest::newRow("unplugged") << false << CameraController::EVENT_MISSING_CAMERA;
        QTest::newRow("refused by the system") << true << CameraController::EVENT_PERMISSIONS_ERROR;
    }
    void aCameraLostWhileLiveLeavesNoFrozenPicture()
    {
        QFETCH(bool, refused);
        QFETCH(QString, event);
        FakeCaptureService fake;
        FakeCaptureService *capture = &fake;
        QVideoSink preview;
        std::unique_ptr<CameraController> made = CameraController(&m_cameras, capture).live(&preview, 960, 540);
        CameraController &camera = *made;
        EventLog log;
        log.watch(camera);
        camera.connect();
        // The controller's side owns the feed. A QPointer turns null when the feed is destroyed,
        // which lets the end of the test check for that without keeping it alive.
        QPointer<FakeCameraFeed> feed = capture->lastFeed;
        QVERIFY(feed);
        // A frame has to be showing before the loss, or the empty preview checked afterwards would
        // prove nothing.
        feed->deliver(FileCameraFeed::frameFrom(markedPicture()));
        QVERIFY(preview.videoFrame().isValid());

        refused ? feed->refuse() : feed->unplug();
        QCOMPARE(log.events, QStringList({CameraController::EVENT_CAMERA_INITIALIZED, event}));
        QVERIFY(!camera.isConnected());
        // The sink must have been given an empty frame; left alone, it would go on holding the
        // last picture.
        QVERIFY(!preview.videoFrame().isValid());
        camera.capture();
        // The count stays at two, so capturing from a lost camera reports neither a success nor a
        // second failure.
        QCOMPARE(log.events.size(), 2);
        // Polling runs the event loop, so the feed may be deleted at once or by a deferred delete.
        QTRY_VERIFY(feed.isNull());
    }

    void theNearestFormatAtTheRate_data()
    {
        using F = CaptureFormatChoice::Format;
        QTest::addColumn<QList<F>>("formats");
        QTest::addColumn<QSize>("wanted");
        // An index into the row's format list, or -1 when there is nothing to choose from. Each
        // format gives its size, then its lowest and highest frame rate.
        QTest::addColumn<int>("chosen");
        const QList<F> webcam {{{640, 480}, 5, 30}, {{1280, 720}, 5, 30}, {{1920, 1080}, 5, 30}};
        QTest::newRow("full HD screen: full HD") << webcam << QSize(1920, 1080) << 2;
        QTest::newRow("tablet screen: the nearest, larger") << webcam << QSize(2048, 1536) << 2;
        // 640x480 is 160 off in width and exact in height, while 1280x720 is 480 and 240 off, so
        // index 0 wins.
        QTest::newRow("small screen: the small mode") << webcam << QSize(800, 480) << 0;
        // The rate comes before the size: the full HD mode stops at 5 frames per second and 30 are
        // wanted, so the smaller mode at index 1 is chosen.
        QTest::newRow("the exact size only at 5 fps loses")
                << QList<F> {{{1920, 1080}, 1, 5}, {{1280, 720}, 15, 30}} << QSize(1920, 1080) << 1;
        // No mode reaches 30, so the rate stops counting and the size alone decides. A slow camera
        // is still given a format.
        QTest::newRow("nothing at the rate: the nearest anyway")
                << QList<F> {{{640, 480}, 1, 10}, {{1920, 1080}, 1, 10}} << QSize(1920, 1080) << 1;
        // Both sizes are 40 off in width and 40 off in height from 1000x580. The larger one is
        // listed second, so taking the first match would fail.
        QTest::newRow("a tie goes to the larger")
                << QList<F> {{{960, 540}, 30, 30}, {{1040, 620}, 30, 30}} << QSize(1000, 580) << 1;
        QTest::newRow("no formats") << QList<F> {} << QSize(1920, 1080) << -1;
    }
    void theNearestFormatAtTheRate()
    {
        QFETCH(QList<CaptureFormatChoice::Format>, formats);
        QFETCH(QSize, wanted);
        QFETCH(int, chosen);
        QCOMPARE(CaptureFormatChoice::nearest(formats, wanted, 30), chosen);
    }

private:
    // A live camera on the desktop's services, kept until the next one.
    CameraController *live(QVideoSink *image)
    {
        // The new controller is made before the assignment destroys the old one. A reference from
        // an earlier call is no longer valid after this.
        m_live = m_devices.live(image, 960, 540);
        return m_live.get();
    }

    // The order of these members matters: the services come before the factory that holds their
    // addresses, and the live camera comes after both. Destruction runs in reverse, so the camera
    // goes while the services it was made with still exist.
    DesktopCameraService m_cameras;
    DesktopCaptureService m_capture;
    CameraController m_devices {&m_cameras, &m_capture};
    std::unique_ptr<CameraController> m_live;
    QTemporaryDir m_dir;
    QString m_picturePath;
};

QTEST_MAIN(TestCameraController)
#include "tst_cameracontroller.moc"
