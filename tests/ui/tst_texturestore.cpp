/*
 * Checks the texture store and the classes around it against pictures it writes itself.
 * PictureFolder saves white PNG files and a small coloured atlas into a temporary folder. Most
 * tests then call loadInto, which empties the shared store and waits until a folder has loaded,
 * and look at sizes, colours or which object still holds pixels. The store, the Assets object and
 * the Theme stage live on from test to test, so a test that changes them relies on the next load,
 * or has to put the old state back itself.
 */
#include "AssetImageProvider.h"
#include "AssetTextureFactory.h"
#include "Assets.h"
#include "TextureStore.h"
#include "Theme.h"
#include "utils/AppPaths.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QSGTexture>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// A picture folder made on the spot: single pictures and a small atlas.
class PictureFolder
{
public:
    explicit PictureFolder(const QString &path) : m_dir(path) { QDir().mkpath(path); }
    void add(const QString &name, QSize size)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QVERIFY(image.save(m_dir.filePath(name + ".png")));
    }
    // Frames in rows of two with a pixel of air between, each its own colour.
    void addAtlas(const QString &atlas, const QStringList &frames, QSize frame)
    {
        // The sum is halved as an integer, so an odd last frame still gets a row: three frames
        // give (3 + 1) / 2 = 2 rows, and frames of 20x10 then make a sheet of 42x22.
        const int rows = int(frames.size() + 1) / 2;
        QImage sheet(2 * (frame.width() + 1), rows * (frame.height() + 1), QImage::Format_ARGB32);
        sheet.fill(Qt::transparent);
        QJsonObject description;
        for (int i = 0; i < frames.size(); ++i) {
            // The column is i % 2 and the row i / 2, each step one pixel larger than the frame.
            // Frame 2 of 20x10 starts at (0, 11).
            const QRect r((i % 2) * (frame.width() + 1), (i / 2) * (frame.height() + 1), frame.width(), frame.height());
            // QRect::bottom() and right() name the last pixel inside the rectangle, hence <=. With
            // < the last row and column of each frame would stay transparent.
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    sheet.setPixelColor(x, y, frameColour(i));
            description.insert(frames[i], QJsonArray {r.x(), r.y(), r.width(), r.height()});
        }
        QVERIFY(sheet.save(m_dir.filePath(atlas + ".png")));
        QFile file(m_dir.filePath(atlas + ".atlas.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is flushed and closed when it goes out of scope here, so the description is on
        // disk before a store reads the folder.
        file.write(QJsonDocument(QJsonObject {{"frames", description}}).toJson());
    }

    // Hues lie 90 degrees apart and fromHsv accepts them up to 359, so indexes 0 to 3 give valid,
    // distinct colours.
    static QColor frameColour(int i) { return QColor::fromHsv(i * 90, 255, 255); }

private:
    QDir m_dir;
};

class TestTextureStore : public QObject
{
    Q_OBJECT
    QTemporaryDir m_root;
    // Declared before m_assets, which takes its address: members are built in this order and
    // destroyed in reverse, so the store outlives its user.
    TextureStore m_store;
    Assets m_assets {&m_store};

    // Replaces whatever the store held with the folder for one scale. A double of 1.0 is formatted
    // as "1", which gives the folder name "1x".
    void loadInto(double assetScale)
    {
        m_store.clear();
        // The spy has to exist before loading starts, or an early signal would go uncounted.
        QSignalSpy finished(&m_store, &TextureStore::finished);
        m_store.loadFolder(m_root.filePath(QStringLiteral("assets/images/%1x").arg(assetScale)), assetScale);
        // wait() runs the event loop for up to five seconds and counts only signals that arrive
        // meanwhile, so this relies on finished being sent after loadFolder has returned.
        QVERIFY(finished.wait(5000));
    }

private slots:
    void initTestCase()
    {
        // Textures are made and dropped here, on the test's own thread.
        qputenv("QSG_RENDER_LOOP", "basic");
        // btn-wide exists in both folders, here at half the pixel size it has in 2x, so both
        // describe one picture of 200x100 design units.
        PictureFolder one(m_root.filePath("assets/images/1x"));
        one.add("btn-wide", {100, 50});
        one.add("bg-rounded", {60, 60});
        // Listed out of name order: intro-02 has index 0 on the sheet, intro-00 index 1 and
        // intro-01 index 2. The colour checks below depend on these places.
        one.addAtlas("intro", {"intro-02", "intro-00", "intro-01"}, {20, 10});
        PictureFolder two(m_root.filePath("assets/images/2x"));
        two.add("btn-wide", {200, 100});
        // This stage gives a scale factor of 800 / 1920, about 0.4167, which the sizing tests
        // below work with.
        Theme::setupStage(800, 480, 160, 160, QString());
    }

    void picturesMeasureDesignUnitsAtBothScales_data()
    {
        QTest::addColumn<double>("assetScale");
        QTest::newRow("1x folder, factor 0.5") << 1.0;
        QTest::newRow("2x folder") << 2.0;
    }
    void picturesMeasureDesignUnitsAtBothScales()
    {
        QFETCH(double, assetScale);
        loadInto(assetScale);
        // Pixels are divided by the folder's factor: 100x50 / 0.5 is 200x100, and the 2x picture
        // counts as it is.
        QCOMPARE(m_store.designSize("btn-wide"), QSizeF(200, 100));
    }

    // Covers how a missing width or height is filled in. Sizes are scaled to the stage and rounded
    // up, so 200 design units become 84 (83.3 before rounding); passing false as the last argument
    // leaves them in design units.
    void imageSizing()
    {
        loadInto(1);
        Assets *a = &m_assets;
        const double w = a->textureWidth("btn-wide"), h = a->textureHeight("btn-wide");
        QCOMPARE(w, double(Theme::scale(200)));
        QCOMPARE(a->imageSize("btn-wide"), QSizeF(w, h));
        // With the width alone, the height follows from the picture's 2:1 shape: 42 wide gives 21
        // high.
        const QSizeF widthOnly = a->imageSize("btn-wide", 100);
        QCOMPARE(widthOnly.width(), double(Theme::scale(100)));
        QCOMPARE(widthOnly.height(), widthOnly.width() / 2);
        // With both given, the picture's own shape no longer matters and the result is square.
        QCOMPARE(a->imageSize("btn-wide", 100, 100), QSizeF(Theme::scale(100), Theme::scale(100)));
        QCOMPARE(a->textureWidth("btn-wide", 0, false), 200.0);
        QCOMPARE(a->textureWidth("btn-wide", 50, false), 100.0);
        QCOMPARE(a->textureHeight("btn-wide", 100, false), 50.0);
        // An unknown name gives the default QSizeF, which is invalid (-1 by -1) and so differs
        // from a real size of zero.
        QCOMPARE(a->imageSize("missing"), QSizeF());
    }

    void nineSliceUsesThirdsUnlessAllFourAreGiven()
    {
        loadInto(1);
        Assets *a = &m_assets;
        // Borders are asked for in stage units but returned in picture pixels, so each expected
        // value is divided by k.
        const double k = a->pointsPerPixel("bg-rounded");
        const double third = std::round(a->textureWidth("bg-rounded") / 3);
        const double natural = a->textureWidth("bg-rounded");
        // The border is rounded before the middle is worked out, so the three parts still add up
        // to the whole. A natural width of 50 would give 17 + 16 + 17.
        const QRectF thirds(third / k, third / k, (natural - 2 * third) / k, (natural - 2 * third) / k);
        QCOMPARE(a->scale9Borders("bg-rounded"), thirds);
        // Three of the four values do not count as a full set and are ignored.
        QCOMPARE(a->scale9Borders("bg-rounded", 5, 5, 5), thirds);
        // The order is left, top, right, bottom: 5 + 7 = 12 comes off the width and 6 + 8 = 14 off
        // the height.
        QCOMPARE(a->scale9Borders("bg-rounded", 5, 6, 7, 8),
                 QRectF(5 / k, 6 / k, (natural - 12) / k, (natural - 14) / k));
    }

    void sequencesComeInNameOrderAndAtlasesCanGo()
    {
        loadInto(1);
        QCOMPARE(m_assets.getTextures("intro-"), QStringList({"intro-00", "intro-01", "intro-02"}));
        QCOMPARE(m_store.atlases(), QStringList({"intro"}));
        // Takes away the atlas with its frames but leaves single pictures alone. The next loadInto
        // brings the atlas back for later tests.
        m_assets.removeAtlas("intro");
        QVERIFY(m_assets.getTextures("intro-").isEmpty());
        QVERIFY(m_store.contains("btn-wide"));
    }

    void atlasPicturesShowTheirOwnPartOfTheSheet_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::newRow("first row, left") << "intro-02" << 0;
        QTest::newRow("first row, right") << "intro-00" << 1;
        QTest::newRow("second row") << "intro-01" << 2;
    }
    void atlasPicturesShowTheirOwnPartOfTheSheet()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        loadInto(1);
        const QImage picture = m_store.image(name);
        QCOMPARE(picture.size(), QSize(20, 10));
        const QColor expected = PictureFolder::frameColour(index);
        // The corners are the first pixels to go wrong: a cut shifted by one pixel would pick up
        // the transparent gap or miss the frame's edge.
        for (const QPoint corner : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 9), QPoint(19, 9)})
            QCOMPARE(picture.pixelColor(corner).rgb(), expected.rgb());
    }

    void aPictureStillShownOutlivesItsRemovedAtlas()
    {
        loadInto(1);
        // The copy held here must keep its pixels alive by itself, since the store drops the atlas
        // on the next line.
        const QImage shown = m_store.image("intro-01");
        m_assets.removeAtlas("intro");
        QVERIFY(!m_store.contains("intro-01"));
        QCOMPARE(shown.pixelColor(10, 5).rgb(), PictureFolder::frameColour(2).rgb());
    }

    void aPictureForTheScreenDoesNotKeepItsSheet()
    {
        loadInto(1);
        const QImage shown = m_store.ownImage("intro-01");
        QCOMPARE(shown.size(), QSize(20, 10));
        // Rows of its own width: its own pixels, not a window on the 41-pixel-wide sheet.
        QCOMPARE(shown.bytesPerLine(), qsizetype(20 * 4));
        QCOMPARE(shown.pixelColor(19, 9).rgb(), PictureFolder::frameColour(2).rgb());
        // A single picture has no sheet to be cut from, so ownImage hands out the same pixel
        // buffer. constBits() is used because bits() would detach the image and make the addresses
        // differ.
        QCOMPARE(m_store.ownImage("btn-wide").constBits(), m_store.image("btn-wide").constBits());
    }

    void singlePicturesAreDecodedWhenFirstAskedFor()
    {
        // The order of the checks matters: sizes are asked for first and must not trigger
        // decoding, then image() does. The atlas frame already has its pixels after loading.
        loadInto(1);
        QVERIFY(!m_store.holdsPixels("btn-wide"));
        QVERIFY(m_store.holdsPixels("intro-00"));
        QCOMPARE(m_store.pixelSize("btn-wide"), QSize(100, 50));
        // Points per pixel is the scaled width over the pixel width, here 84 / 100 = 0.84.
        QCOMPARE(m_assets.pointsPerPixel("btn-wide"), m_assets.textureWidth("btn-wide") / 100);
        QVERIFY(!m_store.holdsPixels("btn-wide"));
        QCOMPARE(m_store.image("btn-wide").pixelColor(99, 49).rgb(), QColor(Qt::white).rgb());
        QVERIFY(m_store.holdsPixels("btn-wide"));
    }

    void handedOverPicturesComeBackWhenAskedForAgain_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("storeKeepsPixels");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("single file") << "btn-wide" << false << QColor(Qt::white).rgb();
        // Decoding one frame again would mean the whole sheet.
        QTest::newRow("atlas picture") << "intro-01" << true << PictureFolder::frameColour(2).rgb();
    }
    void handedOverPicturesComeBackWhenAskedForAgain()
    {
        QFETCH(QString, name);
        QFETCH(bool, storeKeepsPixels);
        QFETCH(QRgb, colour);
        loadInto(1);
        const QSize size = m_store.pixelSize(name);
        PictureSource source;
        // Gives the pixels away and fills source with what is needed to decode the picture again.
        // For a single file the store then holds no pixels but still knows its name and size.
        const QImage handed = m_store.handOver(name, &source);
        QCOMPARE(handed.size(), size);
        QCOMPARE(handed.bytesPerLine(), qsizetype(size.width() * 4));
        QCOMPARE(m_store.holdsPixels(name), storeKeepsPixels);
        QVERIFY(m_store.contains(name));
        QCOMPARE(m_store.designSize(name), QSizeF(size) * 2);
        // The braces evaluate from left to right before the loop starts, so image() is the first
        // to need the pixels back. handOver also accepts a null source.
        for (const QImage &again :
             {m_store.image(name), m_store.ownImage(name), m_store.handOver(name, nullptr), source.decode()}) {
            QCOMPARE(again.size(), size);
            QCOMPARE(again.pixelColor(size.width() - 1, size.height() - 1).rgb(), colour);
        }
    }

    void texturesLetTheirPixelsGoOnceMade_data()
    {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("natural size") << QSize() << QSize(100, 50);
        QTest::newRow("asked smaller") << QSize(10, 5) << QSize(10, 5);
    }
    void texturesLetTheirPixelsGoOnceMade()
    {
        QFETCH(QSize, requested);
        QFETCH(QSize, expected);
        loadInto(1);
        QQuickWindow window;
        window.resize(40, 40);
        QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
        window.show();
        // A first frame must have been drawn, because createTexture needs the window's scene graph
        // to be running.
        QVERIFY(swapped.wait(5000));

        AssetImageProvider provider(&m_store);
        QSize size;
        // The caller owns the factory. Both it and the textures below are declared after the
        // window, so they are destroyed before it.
        std::unique_ptr<QQuickTextureFactory> factory(provider.requestTexture("btn-wide", &size, requested));
        QVERIFY(factory);
        // Reports the picture's full size even when a smaller one was requested; the factory's own
        // size follows the request.
        QCOMPARE(size, QSize(100, 50));
        QCOMPARE(factory->textureSize(), expected);
        auto *own = qobject_cast<AssetTextureFactory *>(factory.get());
        QVERIFY(own && own->holdsPixels());
        // The pixels were handed over to the factory, so they are not held twice.
        QVERIFY(!m_store.holdsPixels("btn-wide"));

        std::unique_ptr<QSGTexture> texture(factory->createTexture(&window));
        QVERIFY(texture);
        QCOMPARE(texture->textureSize(), expected);
        QVERIFY(!own->holdsPixels());
        // A second window, or graphics made anew, still gets the picture.
        const QImage again = factory->image();
        QCOMPARE(again.size(), expected);
        QCOMPARE(again.pixelColor(0, 0).rgb(), QColor(Qt::white).rgb());
        std::unique_ptr<QSGTexture> second(factory->createTexture(&window));
        QVERIFY(second);
        QCOMPARE(second->textureSize(), expected);
    }

    void anUnknownPictureGivesNoTexture()
    {
        loadInto(1);
        AssetImageProvider provider(&m_store);
        // Starts as a non-empty size, so the last check proves that the provider wrote to it.
        QSize size(1, 1);
        QVERIFY(!provider.requestTexture("no-such-picture", &size, QSize()));
        QVERIFY(size.isEmpty());
    }

    void loadingReportsEveryFileAndFinishesOnce()
    {
        m_store.clear();
        // Both spies are set before loadFolder, which is why this test does not go through
        // loadInto.
        QSignalSpy progress(&m_store, &TextureStore::progress);
        QSignalSpy finished(&m_store, &TextureStore::finished);
        m_store.loadFolder(m_root.filePath("assets/images/1x"), 1);
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(progress.count(), 3); // two pictures and the atlas
        double last = 0;
        for (const QList<QVariant> &report : std::as_const(progress)) {
            // Starting from 0, each report must be strictly larger than the one before, so neither
            // a zero nor a repeated value passes.
            QVERIFY(report.at(0).toDouble() > last);
            last = report.at(0).toDouble();
        }
        QCOMPARE(last, 1.0);
        QVERIFY(m_store.contains("btn-wide") && m_store.contains("bg-rounded") && m_store.contains("intro-00"));
    }

    void progressBecomesLoadingThenLoaded()
    {
        Assets *a = &m_assets;
        QSignalSpy loading(a, &Assets::loading);
        QSignalSpy loaded(a, &Assets::loaded);
        for (double p : {0.25, 0.5, 1.0})
            a->reportProgress(p);
        // A fraction below 1 is sent on as a percentage (0.25 becomes 25), while 1.0 sends loaded
        // in place of a third loading.
        QCOMPARE(loading.count(), 2);
        QCOMPARE(loading.at(0).at(0).toDouble(), 25.0);
        QCOMPARE(loading.at(1).at(0).toDouble(), 50.0);
        QCOMPARE(loaded.count(), 1);
    }

    void displayObjectsAreSavedAtDevicePixels()
    {
        // setupStage has no effect on a stage that is already set, so it is reset first, and again
        // below to give back the shared 800x480 stage.
        Theme::resetForTesting();
        Theme::setupStage(2048, 1536, 264, 160, "iPad");
        // This stage has two device pixels per unit: 100.5 * 2 = 201 and 50 * 2 = 100.
        QCOMPARE(Assets::displayObjectPixelSize(QSizeF(100.5, 50)), QSize(201, 100));
        Theme::resetForTesting();
        Theme::setupStage(800, 480, 160, 160, QString());
    }
};

// The class with Q_OBJECT is declared in a source file, so its generated .moc has to be included
// after it for the test to link.
QTEST_MAIN(TestTextureStore)
#include "tst_texturestore.moc"
