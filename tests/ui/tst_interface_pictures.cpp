// The interface pictures that the asset build renders into build/assets/images:
// every name the screens ask for, at both resolutions, in the shapes the
// screens rely on (tintable white art, cleanly stretching nine-slices, the
// gauge rings, the intro atlas and the pictures opened by path).
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <cmath>

namespace {
// Read from the environment at run time; with the variable unset, the path is relative to the
// working directory.
QString imagesDir()
{
    return QDir(qEnvironmentVariable("VERDANTA_INSTALL_DIR")).filePath(QStringLiteral("assets/images"));
}

// Scale 2 and "logo" give "2x/logo.png" below the images folder.
QString picturePath(int scale, const QString &name)
{
    return QStringLiteral("%1/%2x/%3.png").arg(imagesDir()).arg(scale).arg(name);
}

// A missing file gives a null image, which conversion leaves null, so callers check isNull().
// ARGB32 is not premultiplied: a half-transparent white pixel still reads as 255 in its colours.
QImage picture(int scale, const QString &name)
{
    return QImage(picturePath(scale, name)).convertToFormat(QImage::Format_ARGB32);
}

// A missing or malformed file ends as an empty object, so the failure shows up where the caller
// compares the frame names.
QJsonObject atlasFrames(int scale, const QString &atlas)
{
    QFile file(QStringLiteral("%1/%2x/%3.atlas.json").arg(imagesDir()).arg(scale).arg(atlas));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("frames")).toObject();
}

// The array holds x, y, width and height. Absent entries read as 0, so a missing frame becomes an
// empty rectangle, which no sheet contains.
QRect rectOf(const QJsonValue &value)
{
    const QJsonArray r = value.toArray();
    return QRect(r.at(0).toInt(), r.at(1).toInt(), r.at(2).toInt(), r.at(3).toInt());
}

// Names without folder or extension; each becomes a row of everyNameAtBothScales. A name added
// here must exist in both the 1x and the 2x folder.
const QStringList kPictures = {
        QStringLiteral("bg-callout-arrow"),
        QStringLiteral("bg-rating-small"),
        QStringLiteral("bg-rating-tooltip"),
        QStringLiteral("bg-rounded"),
        QStringLiteral("bg-tooltip-right-arrow"),
        QStringLiteral("btn-add"),
        QStringLiteral("btn-add-items"),
        QStringLiteral("btn-add-plants"),
        QStringLiteral("btn-arrow-prev"),
        QStringLiteral("btn-arrow-next"),
        QStringLiteral("btn-back"),
        QStringLiteral("btn-camera-roll"),
        QStringLiteral("btn-close"),
        QStringLiteral("btn-download"),
        QStringLiteral("btn-drag-cancel"),
        QStringLiteral("btn-drag-duplicate"),
        QStringLiteral("btn-drag-mirror"),
        QStringLiteral("btn-drag-move"),
        QStringLiteral("btn-drag-ok"),
        QStringLiteral("btn-dropdown"),
        QStringLiteral("btn-undo"),
        QStringLiteral("btn-redo"),
        QStringLiteral("btn-facebook"),
        QStringLiteral("btn-grid-corner"),
        QStringLiteral("btn-grid-flat"),
        QStringLiteral("btn-home"),
        QStringLiteral("btn-i"),
        QStringLiteral("btn-leafs"),
        QStringLiteral("btn-leafs-add"),
        QStringLiteral("btn-like"),
        QStringLiteral("btn-next"),
        QStringLiteral("btn-pager"),
        QStringLiteral("btn-pager-selected"),
        QStringLiteral("btn-pinch-bottom"),
        QStringLiteral("btn-pinch-top"),
        QStringLiteral("btn-plant-small"),
        QStringLiteral("btn-plant-medium"),
        QStringLiteral("btn-plant-large"),
        QStringLiteral("btn-refresh"),
        QStringLiteral("btn-remove"),
        QStringLiteral("btn-search"),
        QStringLiteral("btn-share"),
        QStringLiteral("btn-shoot"),
        QStringLiteral("btn-space-indoor-s"),
        QStringLiteral("btn-space-indoor-m"),
        QStringLiteral("btn-space-indoor-l"),
        QStringLiteral("btn-space-outdoor-s"),
        QStringLiteral("btn-space-outdoor-m"),
        QStringLiteral("btn-space-outdoor-l"),
        QStringLiteral("btn-tick"),
        QStringLiteral("btn-tutorial"),
        QStringLiteral("camera-grid-corner"),
        QStringLiteral("camera-grid-flat"),
        QStringLiteral("ico-air"),
        QStringLiteral("ico-air-big"),
        QStringLiteral("ico-air_wellbeing"),
        QStringLiteral("ico-brightness-high"),
        QStringLiteral("ico-brightness-low"),
        QStringLiteral("ico-camera"),
        QStringLiteral("ico-checkbox"),
        QStringLiteral("ico-checkbox-checked"),
        QStringLiteral("ico-email"),
        QStringLiteral("ico-heart"),
        QStringLiteral("ico-heart-big"),
        QStringLiteral("ico-info"),
        QStringLiteral("ico-leafs"),
        QStringLiteral("ico-paintbrush"),
        QStringLiteral("ico-picture"),
        QStringLiteral("ico-question"),
        QStringLiteral("ico-user"),
        QStringLiteral("ico-warning"),
        QStringLiteral("logo"),
        QStringLiteral("loading"),
        QStringLiteral("rating-air"),
        QStringLiteral("rating-air-full"),
        QStringLiteral("rating-wellbeing"),
        QStringLiteral("rating-wellbeing-full"),
};
} // namespace

// Reads the built files directly and needs no window. Tests that depend on pixels load through
// picture(); those that need just the dimensions use QImageReader, which can take them from the
// file's header.
class TestInterfacePictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A failure here skips the remaining tests, so an unbuilt folder gives one clear message
        // and not a failure per picture.
        QVERIFY2(QDir(imagesDir()).exists(),
                 qPrintable(imagesDir() + QStringLiteral(" is missing; build verdanta_assets")));
    }

    void everyNameAtBothScales_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : kPictures)
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyNameAtBothScales()
    {
        QFETCH(QString, name);
        // An unreadable or missing file gives an invalid size, caught by the checks below.
        const QSize big = QImageReader(picturePath(2, name)).size();
        const QSize small = QImageReader(picturePath(1, name)).size();
        QVERIFY2(big.isValid(), "missing from 2x");
        QVERIFY2(small.isValid(), "missing from 1x");
        // The store reports both as the same design size only if 1x is exactly half.
        QCOMPARE(big.width() % 2, 0);
        // The doubling check below already implies even sides; testing them first tells odd-sized
        // 2x art apart from a 1x picture of the wrong size.
        QCOMPARE(big.height() % 2, 0);
        // A 96 by 64 picture at 2x needs one of exactly 48 by 32 at 1x.
        QCOMPARE(small * 2, big);
    }

    // The app tints these by multiplying their colours: anything but white would
    // come out as a different shade of the tint.
    void tintedPicturesAreWhiteOnTransparent_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name :
             {"btn-back", "btn-home", "btn-close", "btn-tick", "btn-next", "btn-search", "btn-share", "bg-rounded",
              "bg-callout-arrow", "ico-checkbox", "ico-checkbox-checked", "ico-user", "ico-email"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void tintedPicturesAreWhiteOnTransparent()
    {
        QFETCH(QString, name);
        for (int scale : {1, 2}) {
            const QImage image = picture(scale, name);
            QVERIFY(!image.isNull());
            int opaque = 0;
            for (int y = 0; y < image.height(); ++y) {
                // The cast holds because picture() returns ARGB32, where every pixel is one QRgb.
                const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
                for (int x = 0; x < image.width(); ++x) {
                    // Fully transparent pixels show nothing, so their stored colour does not
                    // matter.
                    if (qAlpha(row[x]) == 0)
                        continue;
                    // Counts pixels that are at all visible, faint edges included.
                    ++opaque;
                    // Lets a channel fall up to 5 levels short of 255.
                    QVERIFY2(qRed(row[x]) >= 250 && qGreen(row[x]) >= 250 && qBlue(row[x]) >= 250,
                             qPrintable(QStringLiteral("%1x pixel %2,%3 is not white").arg(scale).arg(x).arg(y)));
                }
            }
            // Without this a fully transparent picture would pass, as the loop would have skipped
            // every pixel.
            QVERIFY2(opaque > 0, "the picture is empty");
        }
    }

    // A nine-slice stretches the middle third: every column of it must be the
    // same, and every row of it, or the stretch smears the art.
    void nineSlicesStretchCleanly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("bg-rounded") << QStringLiteral("bg-rounded");
        QTest::newRow("bg-tooltip-right-arrow") << QStringLiteral("bg-tooltip-right-arrow");
    }
    void nineSlicesStretchCleanly()
    {
        QFETCH(QString, name);
        for (int scale : {1, 2}) {
            const QImage image = picture(scale, name);
            QVERIFY(!image.isNull());
            // A width of 64 gives a third of 21 and a last of 41, so columns 21 to 41 form the
            // middle. The same numbers serve for the rows, which makes the corners square.
            const int third = int(std::lround(image.width() / 3.0));
            // Leaves at least one row below the middle band; for a third of 21 that means 43 rows
            // or more.
            QVERIFY(image.height() >= 2 * third + 1);
            const int last = 2 * third - 1;
            // Column "third" is the reference, so the comparison starts one further on. It runs
            // over the full height because the top and bottom edges are stretched sideways too.
            for (int x = third + 1; x <= last; ++x)
                for (int y = 0; y < image.height(); ++y)
                    QVERIFY2(image.pixel(x, y) == image.pixel(third, y),
                             qPrintable(QStringLiteral("%1x column %2 differs at row %3").arg(scale).arg(x).arg(y)));
            // The same check turned round: middle rows against row "third", over the full width,
            // since the side edges are stretched downwards.
            for (int y = third + 1; y <= last; ++y)
                for (int x = 0; x < image.width(); ++x)
                    QVERIFY2(image.pixel(x, y) == image.pixel(x, third),
                             qPrintable(QStringLiteral("%1x row %2 differs at column %3").arg(scale).arg(y).arg(x)));
        }
    }

    void gaugeRingsNestAndFillInTheScoreColours_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("2x") << 2;
        QTest::newRow("1x") << 1;
    }
    void gaugeRingsNestAndFillInTheScoreColours()
    {
        QFETCH(int, scale);
        const QImage outer = picture(scale, QStringLiteral("rating-wellbeing-full"));
        const QImage inner = picture(scale, QStringLiteral("rating-air-full"));
        QVERIFY(!outer.isNull() && !inner.isNull());
        // The empty and the filled ring must match in size, or one laid over the other would not
        // line up.
        QCOMPARE(outer.size(), picture(scale, QStringLiteral("rating-wellbeing")).size());
        QCOMPARE(inner.size(), picture(scale, QStringLiteral("rating-air")).size());
        QVERIFY(inner.width() < outer.width());

        // Both fills are solid in their colour where the ring is drawn: on the
        // centre line, inside the band at the top of each ring.
        const int oc = outer.width() / 2, ic = inner.width() / 2;
        // For a picture 320 pixels square this samples (160, 20), a sixteenth of the way down.
        const QColor wellbeing = outer.pixelColor(oc, outer.height() / 16);
        const QColor air = inner.pixelColor(ic, inner.height() / 16);
        // The mask drops the alpha byte so that the colour is compared by itself; the opacity has
        // its own checks below.
        QCOMPARE(wellbeing.rgb() & 0xffffff, QRgb(0xa9a335));
        QCOMPARE(air.rgb() & 0xffffff, QRgb(0xa2cfdb));
        QCOMPARE(wellbeing.alpha(), 255);
        QCOMPARE(air.alpha(), 255);

        // Centred in the outer ring, the inner picture's top edge falls inside
        // the outer ring's hole, not on the outer ring.
        const int innerTop = (outer.width() - inner.width()) / 2;
        // With an outer width of 320 and an inner one of 240, the inner picture starts at row 40
        // and row 41 is tested. Widths stand in for heights here and in the centre checks below,
        // which takes the pictures to be square.
        QCOMPARE(qAlpha(outer.pixel(oc, innerTop + 1)), 0);
        QCOMPARE(qAlpha(outer.pixel(oc, oc)), 0);
        QCOMPARE(qAlpha(inner.pixel(ic, ic)), 0);
    }

    // The loading wipe cuts the picture at its column 132: the mark is drawn
    // so that nothing straddles that column.
    void loadingMarkSplitsAtTheWipeColumn()
    {
        // Loaded by its own path because this copy lies directly in the images folder, while
        // picture() looks in the 1x and 2x folders.
        const QImage image =
                QImage(imagesDir() + QStringLiteral("/loading.png")).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!image.isNull());
        // Makes sure that column 132 exists before its pixels are read.
        QVERIFY(image.width() > 132);
        int left = 0, right = 0;
        for (int y = 0; y < image.height(); ++y) {
            // Alpha below 16 of 255 is let through, so a faint trace in the column does not fail
            // the test.
            QVERIFY2(qAlpha(image.pixel(132, y)) < 16, qPrintable(QStringLiteral("row %1 crosses the cut").arg(y)));
            // The condition picks which counter grows, and the comparison adds 0 or 1 to it.
            // Column 132 falls to the right-hand side but adds nothing, as its alpha was just
            // found to be below 16.
            for (int x = 0; x < image.width(); ++x)
                (x < 132 ? left : right) += qAlpha(image.pixel(x, y)) > 128;
        }
        // An empty picture would also leave the column clear, so there must be solid pixels on
        // both sides of it.
        QVERIFY(left > 0 && right > 0);
    }

    void picturesByPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("gradient.png") << QStringLiteral("gradient.png");
        QTest::newRow("loading.png") << QStringLiteral("loading.png");
    }
    void picturesByPath()
    {
        QFETCH(QString, path);
        // Loaded without picture(), whose conversion to ARGB32 would give any image an alpha
        // channel and make the check below meaningless.
        const QImage image(imagesDir() + QLatin1Char('/') + path);
        QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(" is missing or unreadable")));
        QVERIFY(image.hasAlphaChannel());
    }

    void cameraGridsCoverTheDesignCanvas()
    {
        // Checking 2x is enough: both names are in kPictures, so everyNameAtBothScales already
        // holds their 1x versions to 960 by 540.
        for (const char *name : {"camera-grid-corner", "camera-grid-flat"})
            QCOMPARE(QImageReader(picturePath(2, QString::fromLatin1(name))).size(), QSize(1920, 1080));
    }

    void introIsOneAtlasOfEighteenFramesInNameOrder_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("2x") << 2;
        QTest::newRow("1x") << 1;
    }
    void introIsOneAtlasOfEighteenFramesInNameOrder()
    {
        QFETCH(int, scale);
        const QJsonObject frames = atlasFrames(scale, QStringLiteral("intro"));
        QStringList expected;
        // Padded to two digits, from intro-00 to intro-17, so that sorting as text matches the
        // numeric order; unpadded, intro-10 would come before intro-2.
        for (int i = 0; i < 18; ++i)
            expected << QStringLiteral("intro-%1").arg(i, 2, 10, QLatin1Char('0'));
        QStringList names = frames.keys();
        names.sort();
        // Whole lists are compared, so a surplus frame fails just as a missing one does.
        QCOMPARE(names, expected);

        const QSize sheet = QImageReader(picturePath(scale, QStringLiteral("intro"))).size();
        QVERIFY(sheet.isValid());
        // Serves as the reference size for the other frames.
        const QRect first = rectOf(frames.value(expected.first()));
        for (const QString &name : expected) {
            const QRect r = rectOf(frames.value(name));
            // An empty rectangle is never contained, so a frame without usable numbers fails here
            // too.
            QVERIFY2(QRect(QPoint(0, 0), sheet).contains(r),
                     qPrintable(name + QStringLiteral(" lies outside the sheet")));
            // One size for all frames, so the intro's cover fit holds for every frame.
            QCOMPARE(r.size(), first.size());
        }
        // Compares the two sheets with each other, so one row is enough. The first frame can speak
        // for the rest because each row has its own sheet's frames checked for equal size.
        if (scale == 1) {
            const QRect big = rectOf(atlasFrames(2, QStringLiteral("intro")).value(expected.first()));
            QCOMPARE(first.size() * 2, big.size());
        }
    }
};

// QImage and QColor work without a GUI application, so the test can run where there is no display.
QTEST_GUILESS_MAIN(TestInterfacePictures)
#include "tst_interface_pictures.moc"
