/*
 * Follows a picture from the photo library to the signals of CameraRollController: turned upright
 * by its EXIF tag, kept within the texture limit, or ended by a refusal, a closed dialog or an
 * unreadable file. A test first puts a library into m_library, either the desktop one over a fake
 * picker or a fake that it answers itself. It then makes the controller, attaches an Outcomes and
 * calls choosePictures(). Desktop results are awaited in the event loop, while those of the fake
 * library are compared at once.
 */
#include "controllers/CameraRollController.h"

#include "ExifJpeg.h"
#include "FakePhotoLibrary.h"
#include "FakePhotoPicker.h"
#include "debug/Debugger.h"
#include "desktop/DesktopPhotoLibraryService.h"
#include "utils/ExifOrientation.h"
#include "utils/TextureLimit.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Auth = PhotoLibraryService::Authorisation;

namespace {
// The sides differ so that a quarter turn shows in the size: 48 by 32 becomes 32 by 48. The mark
// is shorter than half of either side, so it touches one corner only.
constexpr int WIDTH = 48;
constexpr int HEIGHT = 32;
constexpr int MARK = 12;
// Must match the logged text character by character. One row checks that it is absent, and a
// change of wording would make that check pass for nothing.
const QString LOAD_ERROR = QStringLiteral("[Camera Roll] onAssetLoaded_handler error: ");

// Wider than high with its top-left corner marked, so a turn shows where the
// corner went and a swapped width and height shows too.
QImage markedPicture()
{
    QImage picture(WIDTH, HEIGHT, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (int y = 0; y < MARK; ++y)
        for (int x = 0; x < MARK; ++x)
            picture.setPixelColor(x, y, Qt::red);
    return picture;
}

// Enough detail that most of its JPEG is picture data, not headers.
QImage detailedPicture()
{
    QImage picture(320, 240, QImage::Format_RGB32);
    // The channels change from pixel to pixel and wrap at 256, which JPEG compresses poorly.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * y) % 256, (x ^ y) % 256));
    return picture;
}

// At 16 pixels the cells line up with JPEG's 8 by 8 blocks, even where colour is stored at half
// resolution, so lossy coding hardly mixes neighbours.
constexpr int CELL = 16;
// The colours lie far apart for the nearest-colour search in cellsOf(). The closest pair, G and C,
// differs by 0 + 10 + 170 = 180 over the three channels, so a shift of less than 90 in total
// cannot change a letter. Keep that distance when adding a colour.
const QList<QPair<QChar, QColor>> kCellColours = {
        {QLatin1Char('R'), QColor(230, 30, 30)},  {QLatin1Char('G'), QColor(30, 200, 40)},
        {QLatin1Char('B'), QColor(30, 40, 230)},  {QLatin1Char('C'), QColor(30, 210, 210)},
        {QLatin1Char('M'), QColor(220, 30, 210)}, {QLatin1Char('Y'), QColor(235, 220, 30)},
};

// A picture of solid cells, one letter a cell, one text a row.
QImage cells(const QStringList &rows)
{
    // The first row sets the width, so the list must not be empty and its rows must be equally
    // long: "RC", "GM", "BY" gives 32 by 48 pixels. Use only letters from kCellColours; any other
    // leaves its cell unpainted, and a new QImage is not cleared.
    QImage picture(int(rows.first().size()) * CELL, int(rows.size()) * CELL, QImage::Format_RGB32);
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows.at(row).size(); ++column)
            for (const auto &[letter, colour] : kCellColours)
                if (letter == rows.at(row).at(column))
                    for (int y = 0; y < CELL; ++y)
                        for (int x = 0; x < CELL; ++x)
                            picture.setPixelColor(column * CELL + x, row * CELL + y, colour);
    return picture;
}

// The letters of the cells seen in a picture of columns x rows cells, by the
// nearest colour at each cell's centre; "?" for a picture of another size.
QStringList cellsOf(const QImage &picture, int columns, int rows)
{
    // The size goes into the result so that a failed comparison shows it, and no pixel outside the
    // picture is read.
    if (picture.size() != QSize(columns * CELL, rows * CELL))
        return {QStringLiteral("? %1x%2").arg(picture.width()).arg(picture.height())};
    QStringList seen;
    for (int row = 0; row < rows; ++row) {
        QString letters;
        for (int column = 0; column < columns; ++column) {
            // The centre is 8 pixels from each edge of the cell, away from colours blurred at the
            // border; column 2 is read at x = 40.
            const QColor c = picture.pixelColor(column * CELL + CELL / 2, row * CELL + CELL / 2);
            QChar nearest = QLatin1Char('?');
            // Starting at INT_MAX lets the first colour in, so each cell gets one of the known
            // letters, however far off its colour is.
            int best = INT_MAX;
            for (const auto &[letter, colour] : kCellColours) {
                const int d = std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                              std::abs(c.blue() - colour.blue());
                if (d < best) {
                    best = d;
                    nearest = letter;
                }
            }
            letters += nearest;
        }
        seen << letters;
    }
    return seen;
}

// Where the red mark of markedPicture() is expected once the picture is upright.
enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

bool isMarkedAt(const QImage &image, Corner corner)
{
    // Half the mark puts the sample near its middle. In a picture 32 wide, a mark at the right
    // covers x = 20 to 31 and is read at 32 - 1 - 6 = 25.
    const int in = MARK / 2;
    const int x = corner == Corner::TopLeft || corner == Corner::BottomLeft ? in : image.width() - 1 - in;
    const int y = corner == Corner::TopLeft || corner == Corner::TopRight ? in : image.height() - 1 - in;
    const QColor c = image.pixelColor(x, y);
    // JPEG changes the colours a little, so red is recognised by wide thresholds and not by
    // equality.
    return c.red() > 180 && c.blue() < 80;
}

// Outcome signals of the controller, in order.
struct Outcomes
{
    QStringList events;
    QImage photo;
    QImage preview;
    QList<QMetaObject::Connection> connections;

    explicit Outcomes(CameraRollController *roll)
    {
        // The name goes into events together with both pictures, so a test that has seen the event
        // can read photo and preview. A load failure is not recorded here; pictureFailed needs its
        // own spy.
        connections << QObject::connect(roll, &CameraRollController::pictureSelected,
                                        [this](const QImage &p, const QImage &v) {
                                            events << CameraRollController::EVENT_PICTURE_SELECTED;
                                            photo = p;
                                            preview = v;
                                        });
        connections << QObject::connect(roll, &CameraRollController::canceled,
                                        [this] { events << CameraRollController::EVENT_CANCELED; });
        connections << QObject::connect(roll, &CameraRollController::terminated,
                                        [this] { events << CameraRollController::EVENT_TERMINATED; });
    }
    // The lambdas write into this object, while the controller lives on until cleanup(). Without
    // the disconnect, a late signal would write into a destroyed Outcomes.
    ~Outcomes()
    {
        for (const auto &c : connections)
            QObject::disconnect(c);
    }
};
} // namespace

// Lets Corner be a column of a data table. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Corner)

class TestCameraRoll : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // If this fails, Qt Test runs none of the tests, which need the directory for their
        // picture files.
        QVERIFY(m_dir.isValid());
        Debugger::enableTrace = false;
    }
    // The log is shared by all tests, so it is emptied first; a load error found later then
    // belongs to the current row.
    void init() { Debugger::clear(); }
    void cleanup()
    {
        // The controller points to the library and the library to the picker, so they go in that
        // order. The picker may stay until the next installDesktopLibrary(), since nothing points
        // to it any more.
        m_roll.reset();
        m_library.reset();
        // The limit is global, so the one set for the huge photo must not reach the next test.
        TextureLimit::setMaxTextureSize(0);
    }

    void aPictureArrivesUprightByItsTag_data()
    {
        QTest::addColumn<quint16>("tag");
        QTest::addColumn<bool>("bigEndian");
        QTest::addColumn<QString>("tagText");
        QTest::addColumn<bool>("turnedSideways");
        QTest::addColumn<Corner>("corner");
        QTest::newRow("no tag: as stored") << quint16(0) << false << "" << false << Corner::TopLeft;
        QTest::newRow("1: as stored") << quint16(1) << false << "1" << false << Corner::TopLeft;
        QTest::newRow("3: a half turn") << quint16(3) << false << "3" << false << Corner::BottomRight;
        // The stored top-left corner moves to the top right, and the picture becomes 32 by 48.
        QTest::newRow("6: a quarter turn clockwise") << quint16(6) << false << "6" << true << Corner::TopRight;
        // Read in the wrong byte order, 6 would be 1536, which is no orientation, and the picture
        // would stay unturned.
        QTest::newRow("6 in big-endian order") << quint16(6) << true << "6" << true << Corner::TopRight;
        QTest::newRow("8: a quarter turn counter-clockwise")
                << quint16(8) << false << "8" << true << Corner::BottomLeft;
        QTest::newRow("2: mirrored left to right") << quint16(2) << false << "2" << false << Corner::TopRight;
        QTest::newRow("4: mirrored top to bottom") << quint16(4) << false << "4" << false << Corner::BottomLeft;
        // Transposing swaps x and y, which leaves the top-left corner in place; only the swapped
        // size shows the change.
        QTest::newRow("5: transposed") << quint16(5) << false << "5" << true << Corner::TopLeft;
        QTest::newRow("7: transposed the other way") << quint16(7) << false << "7" << true << Corner::BottomRight;
        // EXIF defines the orientations 1 to 8. Any other number has to read as "1" and leave the
        // picture as stored.
        QTest::newRow("65535: read as 1") << quint16(65535) << false << "1" << false << Corner::TopLeft;
        QTest::newRow("9 in big-endian order: read as 1") << quint16(9) << true << "1" << false << Corner::TopLeft;
    }
    void aPictureArrivesUprightByItsTag()
    {
        QFETCH(quint16, tag);
        QFETCH(bool, bigEndian);
        QFETCH(QString, tagText);
        QFETCH(bool, turnedSideways);
        QFETCH(Corner, corner);
        const QString path =
                write(QStringLiteral("tagged.jpg"), ExifJpeg::withOrientation(markedPicture(), tag, bigEndian));
        // Checked before the controller runs, so a tag read wrongly can be told from a picture
        // turned wrongly.
        QCOMPARE(ExifOrientation::fromFile(path), tagText);

        FakePhotoPicker *picker = installDesktopLibrary();
        picker->answer = path;
        CameraRollController *roll = controller();
        Outcomes outcomes(roll);
        roll->choosePictures();
        // Loading finishes through the event loop. The wait ends at the first event, whichever it
        // is, so its name is compared next.
        QTRY_COMPARE_WITH_TIMEOUT(outcomes.events.size(), 1, 5000);
        QCOMPARE(outcomes.events, QStringList {CameraRollController::EVENT_PICTURE_SELECTED});
        QCOMPARE(outcomes.photo.size(), turnedSideways ? QSize(HEIGHT, WIDTH) : QSize(WIDTH, HEIGHT));
        QVERIFY2(isMarkedAt(outcomes.photo, corner), "the marked corner is not where the tag puts it");
        QCOMPARE(outcomes.preview, outcomes.photo);
    }

    // Each tag against a picture drawn by hand as a camera stores it for that
    // tag: three by two cells, seen upright as
    //     R G B
    //     C M Y
    void everyTagMatchesItsHandMadeReference_data()
    {
        QTest::addColumn<quint16>("tag");
        QTest::addColumn<QStringList>("storedRows");
        QTest::newRow("1") << quint16(1) << QStringList {"RGB", "CMY"};
        // Each stored row is mirrored: BGR is seen as RGB.
        QTest::newRow("2") << quint16(2) << QStringList {"BGR", "YMC"};
        QTest::newRow("3") << quint16(3) << QStringList {"YMC", "BGR"};
        QTest::newRow("4") << quint16(4) << QStringList {"CMY", "RGB"};
        // The stored columns become the rows: R, G, B down the first column is the upright top
        // row.
        QTest::newRow("5") << quint16(5) << QStringList {"RC", "GM", "BY"};
        // Turned clockwise, the first column read from the bottom up becomes the top row: R, G, B.
        QTest::newRow("6") << quint16(6) << QStringList {"BY", "GM", "RC"};
        // The last column read from the bottom up becomes the top row: R, G, B.
        QTest::newRow("7") << quint16(7) << QStringList {"YB", "MG", "CR"};
        // Turned counter-clockwise, the last column read from the top down becomes the top row: R,
        // G, B.
        QTest::newRow("8") << quint16(8) << QStringList {"CR", "MG", "YB"};
    }
    void everyTagMatchesItsHandMadeReference()
    {
        QFETCH(quint16, tag);
        QFETCH(QStringList, storedRows);
        const QImage stored = cells(storedRows);
        const QString path = write(QStringLiteral("hand-made.jpg"), ExifJpeg::withOrientation(stored, tag));
        FakePhotoPicker *picker = installDesktopLibrary();
        picker->answer = path;
        CameraRollController *roll = controller();
        Outcomes outcomes(roll);
        roll->choosePictures();
        QTRY_COMPARE_WITH_TIMEOUT(outcomes.events.size(), 1, 5000);
        QCOMPARE(outcomes.events, QStringList {CameraRollController::EVENT_PICTURE_SELECTED});
        const QString seen = cellsOf(outcomes.photo, 3, 2).join(QLatin1Char(' '));
        // The same text is expected for all tags, so the letters tell what went wrong. Tag 8
        // turned clockwise by mistake would read "YMC BGR", and a picture not turned at all "?
        // 32x48".
        QCOMPARE(seen, QStringLiteral("RGB CMY"));
    }

    void badFilesNeverStopTheApp_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QSize>("photoSize");
        const QByteArray jpeg = ExifJpeg::encode(detailedPicture());
        QImage single(1, 1, QImage::Format_RGB32);
        single.fill(Qt::green);
        // An invalid QSize marks a file that must fail to load; the test picks its branch by it.
        QTest::newRow("not a picture") << "notes.jpg" << QByteArray("these are just words, no picture") << QSize();
        QTest::newRow("empty file") << "empty.jpg" << QByteArray() << QSize();
        QTest::newRow("truncated JPEG") << "cut.jpg" << jpeg.left(jpeg.size() * 2 / 3) << QSize();
        QTest::newRow("JPEG header only") << "header.jpg" << jpeg.left(200) << QSize();
        QTest::newRow("1 x 1 picture") << "dot.jpg" << ExifJpeg::encode(single) << QSize(1, 1);
    }
    void badFilesNeverStopTheApp()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QSize, photoSize);
        FakePhotoPicker *picker = installDesktopLibrary();
        picker->answer = write(file, content);
        CameraRollController *roll = controller();
        Outcomes outcomes(roll);
        // Set up before choosePictures(), so that no failure can slip by unseen.
        QSignalSpy failed(roll, &CameraRollController::pictureFailed);
        roll->choosePictures();
        if (photoSize.isValid()) {
            QTRY_COMPARE_WITH_TIMEOUT(outcomes.events.size(), 1, 5000);
            QCOMPARE(outcomes.photo.size(), photoSize);
            QVERIFY(!Debugger::html().contains(LOAD_ERROR));
            QCOMPARE(failed.size(), 0);
            return;
        }
        // A failed load adds nothing to the events, so the wait is for the log text instead.
        QTRY_VERIFY_WITH_TIMEOUT(Debugger::html().contains(LOAD_ERROR), 5000);
        QVERIFY(Debugger::html().contains(QStringLiteral("while loading ") + picker->answer));
        QCOMPARE(outcomes.events, QStringList {});
        // Said once, so that the camera screen can go back to the live camera.
        QCOMPARE(failed.size(), 1);

        // The library still works for the next try.
        picker->answer = write(QStringLiteral("good.jpg"), ExifJpeg::encode(markedPicture()));
        // Same controller and same Outcomes. The events were empty so far, so the one entry
        // expected can only come from the good picture.
        roll->choosePictures();
        QTRY_COMPARE_WITH_TIMEOUT(outcomes.events, QStringList {CameraRollController::EVENT_PICTURE_SELECTED}, 5000);
    }

    void aPhotoBeyondTheTextureLimitIsDecodedWithinIt()
    {
        // 12,000 by 9,000 pixels, tagged to turn: a quarter of a gigabyte decoded.
        QImage huge(12000, 9000, QImage::Format_RGB32);
        huge.fill(Qt::darkGreen);
        const QString path = write(QStringLiteral("huge.jpg"), ExifJpeg::withOrientation(huge, 6));
        // Gives back the memory of the source picture, four bytes a pixel, before the controller
        // decodes the file.
        huge = QImage();
        // Upright, the photo is 9000 by 12000. Bringing the longer side down to 4096 makes the
        // other 9000 * 4096 / 12000 = 3072.
        TextureLimit::setMaxTextureSize(4096);

        FakePhotoPicker *picker = installDesktopLibrary();
        picker->answer = path;
        CameraRollController *roll = controller();
        Outcomes outcomes(roll);
        roll->choosePictures();
        QTRY_COMPARE_WITH_TIMEOUT(outcomes.events.size(), 1, 30000);
        QCOMPARE(outcomes.events, QStringList {CameraRollController::EVENT_PICTURE_SELECTED});
        // Held no larger than the GPU can show, the same picture for showing.
        QCOMPARE(outcomes.photo.size(), QSize(3072, 4096));
        QCOMPARE(outcomes.preview.size(), QSize(3072, 4096));
    }

    void accessDecidesTheOutcome_data()
    {
        QTest::addColumn<bool>("supported");
        QTest::addColumn<Auth>("state");
        QTest::addColumn<QList<Auth>>("answers");
        QTest::addColumn<int>("accessRequests");
        QTest::addColumn<int>("pickers");
        QTest::addColumn<QStringList>("events");
        const QStringList terminated {CameraRollController::EVENT_TERMINATED};
        // Access is there already, so the picker opens without a request. No event follows,
        // because the fake picker has not reported anything yet.
        QTest::newRow("authorised: the picker")
                << true << Auth::Authorised << QList<Auth> {} << 0 << 1 << QStringList {};
        QTest::newRow("denied") << true << Auth::Denied << QList<Auth> {} << 0 << 0 << terminated;
        QTest::newRow("restricted") << true << Auth::Restricted << QList<Auth> {} << 0 << 0 << terminated;
        QTest::newRow("unknown") << true << Auth::Unknown << QList<Auth> {} << 0 << 0 << terminated;
        // The state alone would open the picker, so the missing library has to be what ends the
        // attempt.
        QTest::newRow("no library") << false << Auth::Authorised << QList<Auth> {} << 0 << 0 << terminated;
        QTest::newRow("first use, waiting for the answer")
                << true << Auth::NotDetermined << QList<Auth> {} << 1 << 0 << QStringList {};
        QTest::newRow("first use, refused")
                << true << Auth::NotDetermined << QList<Auth> {Auth::Denied} << 1 << 0 << terminated;
        QTest::newRow("first use, granted")
                << true << Auth::NotDetermined << QList<Auth> {Auth::Authorised} << 1 << 1 << QStringList {};
        // The same answer again counts as a refusal: one request and one event, with no second
        // round of asking.
        QTest::newRow("should explain, answered so again")
                << true << Auth::ShouldExplain << QList<Auth> {Auth::ShouldExplain} << 1 << 0 << terminated;
    }
    void accessDecidesTheOutcome()
    {
        QFETCH(bool, supported);
        QFETCH(Auth, state);
        QFETCH(QList<Auth>, answers);
        QFETCH(int, accessRequests);
        QFETCH(int, pickers);
        QFETCH(QStringList, events);
        auto fake = std::make_unique<FakePhotoLibrary>();
        // m_library takes the ownership; this pointer reaches the fake's own fields and stays
        // valid until cleanup().
        FakePhotoLibrary *library = fake.get();
        m_library = std::move(fake);
        library->supported = supported;
        library->state = state;

        CameraRollController *roll = controller();
        Outcomes outcomes(roll);
        roll->choosePictures();
        // Where an answer is still to come, choosePictures() must not have reported an outcome
        // yet.
        if (!answers.isEmpty())
            QCOMPARE(outcomes.events, QStringList {});
        for (Auth answer : answers)
            library->answer(answer);
        // Compared without waiting: with the fake library, events have to arrive during
        // choosePictures() or answer().
        QCOMPARE(outcomes.events, events);
        QCOMPARE(library->accessRequests, accessRequests);
        QCOMPARE(library->pickers, pickers);
    }

    void theDesktopDialogEndsInOneEvent_data()
    {
        QTest::addColumn<bool>("dialogShown");
        QTest::addColumn<QString>("event");
        // The picker's answer is left at its default, which must end as a cancellation and not as
        // a failed load.
        QTest::newRow("closed without a choice") << true << CameraRollController::EVENT_CANCELED;
        QTest::newRow("no dialog to show") << false << CameraRollController::EVENT_TERMINATED;
    }
    void theDesktopDialogEndsInOneEvent()
    {
        QFETCH(bool, dialogShown);
        QFETCH(QString, event);
        FakePhotoPicker *picker = installDesktopLibrary();
        picker->available = dialogShown;
        CameraRollController *roll = controller();
        Outcomes outcomes(roll);
        roll->choosePictures();
        QTRY_COMPARE_WITH_TIMEOUT(outcomes.events.size(), 1, 5000);
        QCOMPARE(outcomes.events, QStringList {event});
        QCOMPARE(picker->opened, dialogShown ? 1 : 0);
    }

    void choosingAgainSubscribesOnce()
    {
        FakePhotoPicker *picker = installDesktopLibrary();
        CameraRollController *roll = controller();
        Outcomes outcomes(roll);
        roll->choosePictures();
        roll->choosePictures();
        // Two dialogs must give exactly two events. If the second call connected to the library
        // again, one closed dialog would be reported more than once.
        QTRY_COMPARE_WITH_TIMEOUT(outcomes.events.size(), 2, 5000);
        QCOMPARE(picker->opened, 2);
        QCOMPARE(outcomes.events,
                 QStringList({CameraRollController::EVENT_CANCELED, CameraRollController::EVENT_CANCELED}));
    }

    void aDisposedControllerHearsNoMoreOfTheLibrary()
    {
        auto fake = std::make_unique<FakePhotoLibrary>();
        FakePhotoLibrary *library = fake.get();
        m_library = std::move(fake);
        CameraRollController *roll = controller();
        Outcomes outcomes(roll);
        roll->choosePictures();
        roll->dispose();
        // Both signals come after dispose(): the grant must not open a picker, and the
        // cancellation must not become an event.
        library->answer(Auth::Authorised);
        emit library->pickerCanceled();
        QCOMPARE(outcomes.events, QStringList {});
        QCOMPARE(library->pickers, 0);
    }

private:
    // Call it once in a test and before controller(). A second call would destroy the old picker
    // while the old library still points to it.
    FakePhotoPicker *installDesktopLibrary()
    {
        m_picker = std::make_unique<FakePhotoPicker>();
        m_library = std::make_unique<DesktopPhotoLibraryService>(m_picker.get());
        return m_picker.get();
    }

    // The controller on this test's library, made once the library is there.
    CameraRollController *controller()
    {
        // Each call replaces the controller and destroys the one before, so a test calls this once
        // and keeps the pointer.
        m_roll = std::make_unique<CameraRollController>(m_library.get());
        return m_roll.get();
    }

    // Truncating lets data rows reuse a file name. The file is closed on return, so its content is
    // written out before the path is used. A fixture that cannot be opened ends the whole run.
    QString write(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write the fixture");
        file.write(content);
        return path;
    }

    QTemporaryDir m_dir;
    // Members are destroyed from the last to the first: controller, library, picker, each before
    // the one it points to.
    std::unique_ptr<FakePhotoPicker> m_picker;
    std::unique_ptr<PhotoLibraryService> m_library;
    std::unique_ptr<CameraRollController> m_roll;
};

QTEST_MAIN(TestCameraRoll)
#include "tst_cameraroll.moc"
