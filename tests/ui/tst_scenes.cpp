/*
 * Checks the path from a plant catalogue to finished look photos: reading the database, choosing a
 * room, sizing the plants, placing them on the floor and covering them with furniture.
 * initTestCase loads the real scene manifest but writes its own small catalogue and plant pictures
 * to a temporary folder, and the composing tests share the cutouts loaded there. The built-picture
 * tests look at the installed assets instead, so they depend on a build having been made. Several
 * data functions take their rows from the manifest or the built catalogue, so the number of cases
 * follows that content.
 */
#include "CatalogueReader.h"
#include "LookComposer.h"
#include "PlantCutout.h"
#include "PlantSizeScale.h"
#include "SceneBuild.h"
#include "SceneChooser.h"
#include "SceneManifest.h"
#include "SceneRenderer.h"

#include <QImageReader>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// One flat grey stands in for the room, so a pixel of another colour proves that something was
// painted there.
const QColor kBackground(0x80, 0x80, 0x80);

QString builtAssets()
{
    // Taken from the environment at run time, so the same test binary can be pointed at another
    // installed build.
    return QDir(qEnvironmentVariable("VERDANTA_INSTALL_DIR")).filePath(QStringLiteral("assets"));
}

// The texture store loads both formats, so a picture may be either.
QString pictureAt(const QString &folder, int scale, const QString &name)
{
    // The .jpg is tried first and wins if both exist. An empty result means neither was found, and
    // callers check for that before measuring. For scale 2 and "bg-indoor" the path ends in
    // images/2x/bg-indoor.jpg.
    for (const char *ext : {".jpg", ".png"}) {
        const QString path =
                QStringLiteral("%1/%2/%3x/%4%5").arg(builtAssets(), folder).arg(scale).arg(name, QLatin1String(ext));
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

QSize pixelSize(const QString &path)
{
    // Asks the reader for the size without decoding the pixels. A file it cannot read gives an
    // invalid size, which fails the comparison.
    return QImageReader(path).size();
}

// A plant picture as the catalogue draws them: transparent, the plant in its
// pot bottom-aligned, a faint contact shadow under the pot.
QImage fixturePlant(const QSizeF &foliage, const QColor &leaves)
{
    QImage image(274, 344, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before painting or the
    // transparent surroundings would be noise.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The shadow is painted first so that the pot covers its upper half. It stays translucent,
    // which lets the cutout code meet a contact shadow like a real picture's.
    p.setBrush(QColor(0x3a, 0x2a, 0x1c, 60));
    p.drawEllipse(QPointF(137, 334), 70, 8);
    p.setBrush(QColor(0xc8, 0x74, 0x4e));
    p.drawRect(QRectF(97, 262, 80, 72));
    p.setBrush(leaves);
    // The foliage ends at row 266, four rows below the pot's rim at 262, so no gap opens between
    // them. With a height of 250 it starts at row 16, with 120 at row 146.
    p.drawEllipse(QRectF(137 - foliage.width() / 2, 266 - foliage.height(), foliage.width(), foliage.height()));
    return image;
}

bool exec(QSqlQuery &query, const QString &sql)
{
    // Logs the statement with its error and returns false, so that callers can chain statements
    // with && and stop at the first failure.
    if (!query.exec(sql)) {
        qWarning() << sql << query.lastError().text();
        return false;
    }
    return true;
}

// The catalogue's tables as the app reads them; plant `look` and `indoor` are text masks.
bool createCatalogue(const QString &path, const QList<QStringList> &plants, const QList<QStringList> &looks)
{
    // The inner block ends the lives of the database handle and the query before removeDatabase()
    // runs; Qt warns that the connection is still in use if either is left. The named connection
    // keeps the default one untouched.
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery q(db);
        ok = ok &&
             exec(q, QStringLiteral("CREATE TABLE plants (id REAL, name TEXT, file TEXT, angles REAL, updated TEXT, "
                                    "genus TEXT, species TEXT, description TEXT, look TEXT, size TEXT, indoor TEXT, "
                                    "filters INTEGER, popup TEXT)"));
        ok = ok &&
             exec(q, QStringLiteral("CREATE TABLE looks (id REAL, name TEXT, file TEXT, thumb TEXT, description TEXT, "
                                    "updated TEXT, position INTEGER)"));
        // A plant row must bring exactly five strings in this order: name, file, look, size,
        // indoor. The id comes first and is counted from 1; angles, updated and filters are
        // constants.
        q.prepare(QStringLiteral("INSERT INTO plants (id, name, file, angles, updated, look, size, indoor, filters) "
                                 "VALUES (?, ?, ?, 0, '1', ?, ?, ?, 1)"));
        // Testing ok in the loop condition stops at the first failed insert, so a later success
        // cannot hide it. After exec() the next addBindValue() starts again at the first
        // placeholder.
        for (int i = 0; ok && i < plants.size(); ++i) {
            q.addBindValue(double(i + 1));
            for (const QString &value : plants[i])
                q.addBindValue(value);
            ok = q.exec();
        }
        q.prepare(QStringLiteral("INSERT INTO looks (id, name, file, thumb, description, updated, position) "
                                 "VALUES (?, ?, ?, ?, ?, '1', ?)"));
        for (int i = 0; ok && i < looks.size(); ++i) {
            // The look's id comes in as text, and SQLite turns it into a number because the column
            // is REAL. The position is the row's index in the list, so list order is display
            // order.
            for (const QString &value : looks[i])
                q.addBindValue(value);
            q.addBindValue(i);
            ok = q.exec();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    return ok;
}
} // namespace

class TestScenes : public QObject
{
    Q_OBJECT

private:
    // Holds the fixture pictures and the databases the tests write; the folder is deleted together
    // with this object.
    QTemporaryDir m_dir;
    SceneManifest m_manifest;
    CatalogueReader m_catalogue;
    // Keyed by the plant's file name, so plants that share a picture share one cutout.
    QHash<QString, PlantCutout> m_cutouts;

    // Returns null for an unknown id, which callers check before use.
    const CatalogueLook *look(qint64 id) const
    {
        for (const CatalogueLook &l : m_catalogue.looks()) {
            if (l.id == id)
                return &l;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Must happen before the tests that build their rows from the scenes. Qt Test calls the
        // data functions after initTestCase, so the manifest is filled by then.
        QVERIFY2(m_manifest.load(QStringLiteral(VERDANTA_SCENES_SOURCE_DIR "/scenes.json")),
                 qPrintable(m_manifest.error()));

        const QString plants = m_dir.filePath(QStringLiteral("plants"));
        QVERIFY(QDir().mkpath(plants));
        // Two opposite shapes, one tall and narrow and one low and wide, so that placement is
        // tried with both proportions.
        QVERIFY(fixturePlant(QSizeF(110, 250), QColor(0x2f, 0x5d, 0x3a)).save(plants + QStringLiteral("/tall.png")));
        QVERIFY(fixturePlant(QSizeF(250, 120), QColor(0x9d, 0xb6, 0x8c)).save(plants + QStringLiteral("/round.png")));

        // name, file, look mask, size, indoor mask
        QList<QStringList> rows = {
                {QStringLiteral("Tall fig"), QStringLiteral("tall.png"), QStringLiteral("5"), QStringLiteral("3"),
                 QStringLiteral("1")},
                {QStringLiteral("Round fern"), QStringLiteral("round.png"), QStringLiteral("1"), QStringLiteral("1"),
                 QStringLiteral("3")},
                {QStringLiteral("Olive"), QStringLiteral("tall.png"), QStringLiteral("6"), QStringLiteral("3"),
                 QStringLiteral("2")},
                {QStringLiteral("Lavender"), QStringLiteral("round.png"), QStringLiteral("2"), QStringLiteral("2"),
                 QStringLiteral("2")},
        };
        // Look 4 has more plants than any scene has spots.
        for (int i = 0; i < 9; ++i)
            rows.append({QStringLiteral("Crowd %1").arg(i),
                         i % 2 ? QStringLiteral("tall.png") : QStringLiteral("round.png"), QStringLiteral("4"),
                         QString::number(1 + i % 3), QStringLiteral("3")});
        // Look ids are 1, 2 and 4 because a plant's look mask is read as bits. Mask 5 is 4 + 1 and
        // puts the fig in looks 1 and 4; mask 6 puts the olive in 2 and 4. Look 4 therefore has
        // the nine crowd plants plus these two, eleven in all.
        const QList<QStringList> looks = {
                {QStringLiteral("1"), QStringLiteral("Indoor pair"), QStringLiteral("look-one"),
                 QStringLiteral("look-one-thumb"), QStringLiteral("")},
                {QStringLiteral("2"), QStringLiteral("Outdoor pair"), QStringLiteral("look-two"),
                 QStringLiteral("look-two-thumb"), QStringLiteral("")},
                {QStringLiteral("4"), QStringLiteral("Crowd"), QStringLiteral("look-four"),
                 QStringLiteral("look-four-thumb"), QStringLiteral("")},
        };
        const QString db = m_dir.filePath(QStringLiteral("catalogue.sqlite"));
        QVERIFY(createCatalogue(db, rows, looks));
        QVERIFY2(m_catalogue.read(db), qPrintable(m_catalogue.error()));
        // Each picture is loaded once here, after it was saved above, and looked up by name later.
        for (const QString &file : {QStringLiteral("tall.png"), QStringLiteral("round.png")}) {
            PlantCutout cutout;
            QVERIFY2(cutout.load(QDir(plants).filePath(file)), qPrintable(cutout.error()));
            m_cutouts.insert(file, cutout);
        }
    }

    void builtPictureAtBothScales_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("designSize");
        // A tile is half the canvas wide and just as high, so two stand side by side on it.
        const QSize tile(960, 1080), canvas(1920, 1080);
        QTest::newRow("home style tile") << "images"
                                         << "bg-style-space" << tile;
        QTest::newRow("home rate tile") << "images"
                                        << "bg-rate-space" << tile;
        QTest::newRow("indoor tile") << "images"
                                     << "bg-indoor" << tile;
        QTest::newRow("outdoor tile") << "images"
                                      << "bg-outdoor" << tile;
        QTest::newRow("indoor blank room") << "images/blanks"
                                           << "blank-room_indoor" << canvas;
        QTest::newRow("outdoor blank room") << "images/blanks"
                                            << "blank-room_outdoor" << canvas;
    }
    void builtPictureAtBothScales()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QSize, designSize);
        const QString at2x = pictureAt(folder, 2, name);
        const QString at1x = pictureAt(folder, 1, name);
        // A missing picture is reported by name here, before its size is compared.
        QVERIFY2(!at2x.isEmpty(), qPrintable(name + QStringLiteral(" is missing at 2x")));
        QVERIFY2(!at1x.isEmpty(), qPrintable(name + QStringLiteral(" is missing at 1x")));
        // A 2x picture's pixel size is its size in design units; 1x is exactly half.
        QCOMPARE(pixelSize(at2x), designSize);
        // Doubling the small size instead of halving the large one keeps odd sizes from slipping
        // through: 961 halved in integers would match 480, but 480 doubled does not match 961.
        QCOMPARE(pixelSize(at1x) * 2, pixelSize(at2x));
    }

    void builtLookPhotoAtBothScales_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("designSize");
        const QString db = QDir(builtAssets()).filePath(QStringLiteral("database.sqlite"));
        CatalogueReader built;
        // Without a built catalogue one row with an empty name is added, and the test turns that
        // into a skip with a reason rather than a failure.
        if (!QFileInfo::exists(db) || !built.read(db)) {
            QTest::newRow("no catalogue built") << QString() << QSize();
            return;
        }
        for (const CatalogueLook &l : built.looks()) {
            QTest::newRow(qPrintable(l.file)) << l.file << QSize(1920, 1080);
            // A look may use one file as both photo and thumbnail. It then gets just the photo's
            // row, since one picture cannot meet both expected sizes.
            if (l.thumb != l.file)
                QTest::newRow(qPrintable(l.thumb)) << l.thumb << QSize(960, 1080);
        }
    }
    void builtLookPhotoAtBothScales()
    {
        QFETCH(QString, name);
        QFETCH(QSize, designSize);
        if (name.isEmpty())
            QSKIP("this build has no catalogue yet");
        const QString at2x = pictureAt(QStringLiteral("images/looks"), 2, name);
        const QString at1x = pictureAt(QStringLiteral("images/looks"), 1, name);
        // pictureAt() would also accept a .png, so the extension is checked separately: look
        // photos have to be JPEG.
        QVERIFY2(!at2x.isEmpty() && at2x.endsWith(QLatin1String(".jpg")), qPrintable(name));
        QVERIFY2(!at1x.isEmpty() && at1x.endsWith(QLatin1String(".jpg")), qPrintable(name));
        QCOMPARE(pixelSize(at2x), designSize);
        QCOMPARE(pixelSize(at1x) * 2, pixelSize(at2x));
    }

    void lookHasOnlyItsOwnPlants_data()
    {
        QTest::addColumn<qint64>("lookId");
        QTest::addColumn<QStringList>("plants");
        QTest::newRow("look 1: masks 5 and 1, not 2 or 6") << qint64(1) << QStringList {"Round fern", "Tall fig"};
        QTest::newRow("look 2: masks 6 and 2, not 5") << qint64(2) << QStringList {"Lavender", "Olive"};
    }
    void lookHasOnlyItsOwnPlants()
    {
        QFETCH(qint64, lookId);
        QFETCH(QStringList, plants);
        const CatalogueLook *l = look(lookId);
        QVERIFY(l);
        QStringList names;
        for (const CataloguePlant &p : l->plants)
            names << p.name;
        // Order counts as well. The fixture inserts the fig before the fern and the olive before
        // the lavender, yet the expected lists are alphabetical.
        QCOMPARE(names, plants);
    }

    void composerStandsEveryPlantOnTheFloor_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<qint64>("lookId");
        for (const SceneSpec &scene : m_manifest.scenes()) {
            // The pair is chosen to suit the scene, look 2 outdoors and look 1 indoors. Look 4
            // goes to both kinds to test crowding.
            QTest::addRow("%s, two plants", qPrintable(scene.name)) << scene.name << qint64(scene.isOutdoor() ? 2 : 1);
            QTest::addRow("%s, more plants than spots", qPrintable(scene.name)) << scene.name << qint64(4);
        }
    }
    void composerStandsEveryPlantOnTheFloor()
    {
        QFETCH(QString, scene);
        QFETCH(qint64, lookId);
        const SceneSpec *spec = m_manifest.scene(scene);
        const CatalogueLook *l = look(lookId);
        QVERIFY(spec && l);
        // The scale is built from the sizes of the whole catalogue, not of this look, because a
        // size can depend on the others beside it.
        const PlantSizeScale scale(m_catalogue.sizes());
        QList<PlantCutout> cutouts;
        QList<double> heights;
        for (const CataloguePlant &p : l->plants) {
            // Both lists follow the order of the look's plants, and a placement's plant index
            // points into all three. Skipping an entry in one would give plants the wrong height
            // or name.
            cutouts << m_cutouts.value(p.file);
            heights << scale.metres(p.size);
        }
        QImage background(m_manifest.canvas(), QImage::Format_RGB32);
        background.fill(kBackground);

        LookComposer composer(*spec);
        const QImage photo = composer.compose(background, cutouts, heights);
        QCOMPARE(photo.size(), m_manifest.canvas());
        const QList<PlantPlacement> placed = composer.placements();
        // Even a look with more plants than the scene has spots must get them all placed; none may
        // be dropped.
        QCOMPARE(placed.size(), l->plants.size());

        const QRectF picture(QPointF(0, 0), QSizeF(m_manifest.canvas()));
        QSet<int> seen;
        double lastBottom = 0;
        for (const PlantPlacement &p : placed) {
            const QString what = QStringLiteral("%1 at %2,%3 %4x%5")
                                         .arg(l->plants[p.plant].name)
                                         .arg(p.rect.x())
                                         .arg(p.rect.y())
                                         .arg(p.rect.width())
                                         .arg(p.rect.height());
            // Together with the equal counts, the set shows that no plant is placed twice while
            // another is left out.
            seen.insert(p.plant);
            QVERIFY2(picture.contains(p.rect), qPrintable(what + QStringLiteral(" leaves the picture")));
            // A plant stands on the bottom centre of its rectangle, and this point is what the
            // floor checks and the perspective use.
            const QPointF base(p.rect.center().x(), p.rect.bottom());
            QVERIFY2(base.y() >= spec->floorLine && base.y() <= picture.bottom(),
                     qPrintable(what + QStringLiteral(" does not stand on the floor band")));
            QVERIFY2(spec->floor.containsPoint(base, Qt::OddEvenFill),
                     qPrintable(what + QStringLiteral(" stands off the floor")));
            // The looks screen covers the photo over a 178-unit toolbar: on a 16:9
            // screen the rows below 991 are cut off, and the pots must not be.
            QVERIFY2(base.y() <= 991, qPrintable(what + QStringLiteral(" stands where the looks screen cuts it off")));
            // Sized by the perspective where it stands, never taller than the plant is.
            const double shown = p.rect.height() / spec->pixelsPerMetre(base.y());
            // The height is turned back into metres at the plant's own depth: 300 pixels where a
            // metre takes 200 is 1.5 m. A plant may be shrunk to fit but must not exceed its
            // class; the 0.01 allows for rounding.
            QVERIFY2(shown <= heights[p.plant] + 0.01,
                     qPrintable(what + QStringLiteral(" is taller than its size class")));
            QVERIFY2(shown >= 0.2, qPrintable(what + QStringLiteral(" is too small to see")));
            // Drawn farthest first, so nearer plants overlap farther ones.
            QVERIFY(p.rect.bottom() >= lastBottom);
            lastBottom = p.rect.bottom();
            // The plant was really painted where it was placed (its pot is solid at the bottom centre).
            const QPoint pot(int(base.x()), int(base.y() - p.rect.height() * 0.1));
            // The point lies a tenth of the height above the base. A nearer plant may cover it,
            // which still differs from the grey, so the check holds for overlapping plants.
            QVERIFY2(photo.pixelColor(pot) != kBackground, qPrintable(what + QStringLiteral(" was not drawn")));
        }
        QCOMPARE(seen.size(), l->plants.size());

        // The thumbnail is a crop of the photo, so it must lie wholly inside it at exactly the
        // tile size. An even x halves to a whole pixel at 1x, for example 482 to 241.
        const QRect thumb = LookComposer::thumbnailRect(placed, photo.size(), QSize(960, 1080));
        QVERIFY(QRect(QPoint(0, 0), photo.size()).contains(thumb));
        QCOMPARE(thumb.size(), QSize(960, 1080));
        QCOMPARE(thumb.x() % 2, 0);
    }

    void furnitureInFrontCoversThePlant_data()
    {
        // Where the piece's footprint reaches, relative to the plant's base, and
        // which part of the plant's width it spans.
        QTest::addColumn<double>("footprintBelowBase");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<bool>("coversLeft");
        QTest::addColumn<bool>("coversRight");
        // A positive distance puts the footprint lower in the picture, which is nearer the viewer,
        // so the piece has to hide the plant. The last row spans the right half alone, so the
        // sample at 0.3 of the width stays clear while the one at 0.7 is covered.
        QTest::newRow("piece in front covers the plant") << 40.0 << 0.0 << 1.0 << true << true;
        QTest::newRow("piece behind stays behind") << -40.0 << 0.0 << 1.0 << false << false;
        QTest::newRow("piece in front of the right half covers only it") << 40.0 << 0.5 << 1.0 << false << true;
    }
    void furnitureInFrontCoversThePlant()
    {
        QFETCH(double, footprintBelowBase);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(bool, coversLeft);
        QFETCH(bool, coversRight);
        // A copy, so that the changed spots and occluders do not reach the manifest the other
        // tests use.
        SceneSpec spec = *m_manifest.scene(QStringLiteral("living-room"));
        spec.spots = {spec.spots.first()};
        QImage background(m_manifest.canvas(), QImage::Format_RGB32);
        background.fill(kBackground);
        const QList<PlantCutout> plants {m_cutouts.value(QStringLiteral("tall.png"))};
        // Where the lone plant will stand, and a red piece of furniture over its pot.
        LookComposer probe(spec);
        // A first run finds out where the plant will stand, since the furniture is laid out
        // relative to it. The real run must repeat the same inputs for the position to hold.
        probe.compose(background, plants, {PlantSizeScale::kMedium});
        const QRectF plant = probe.placements().first().rect;
        // The piece covers the lowest 30 % of the plant and sticks out 50 pixels on either side,
        // which the last check of this test needs.
        const QRectF piece(plant.left() - 50, plant.bottom() - plant.height() * 0.3, plant.width() + 100,
                           plant.height() * 0.3);
        const double x0 = plant.left() + plant.width() * from, x1 = plant.left() + plant.width() * to;
        const double front = plant.bottom() + footprintBelowBase;
        // The footprint is a strip 30 pixels deep that ends at front. With +40 it runs from 10 to
        // 40 pixels below the plant's base, with -40 from 70 to 40 above it, so it never straddles
        // the base.
        spec.occluders = {{QStringLiteral("item-red"), piece,
                           QPolygonF({QPointF(x0, front - 30), QPointF(x1, front - 30), QPointF(x1, front),
                                      QPointF(x0, front)})}};
        QImage red(m_manifest.canvas(), QImage::Format_ARGB32_Premultiplied);
        red.fill(Qt::transparent);
        // The temporary painter ends with this statement, so the image is no longer being painted
        // on when the composer asks for it.
        QPainter(&red).fillRect(piece, Qt::red);

        // The composer fetches a piece's picture by id through this function; other ids get a null
        // image.
        LookComposer composer(spec,
                              [&](const QString &id) { return id == QLatin1String("item-red") ? red : QImage(); });
        const QImage photo = composer.compose(background, plants, {PlantSizeScale::kMedium});
        QVERIFY2(!photo.isNull(), qPrintable(composer.error()));
        // Furniture must not move the plant, or the sample points below would no longer lie on it.
        QCOMPARE(composer.placements().first().rect, plant);
        const int y = int(piece.center().y());
        QCOMPARE(photo.pixelColor(int(plant.left() + plant.width() * 0.3), y) == QColor(Qt::red), coversLeft);
        QCOMPARE(photo.pixelColor(int(plant.left() + plant.width() * 0.7), y) == QColor(Qt::red), coversRight);
        // Only the plant is covered again: beside it the scene shows as it was.
        QCOMPARE(photo.pixelColor(int(plant.left()) - 30, y), kBackground);
    }

    void sceneFurnitureMatchesItsOccluder_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("id");
        for (const SceneSpec &scene : m_manifest.scenes()) {
            for (const Occluder &o : scene.occluders)
                QTest::addRow("%s %s", qPrintable(scene.name), qPrintable(o.id)) << scene.name << o.id;
        }
    }
    void sceneFurnitureMatchesItsOccluder()
    {
        QFETCH(QString, scene);
        QFETCH(QString, id);
        const SceneSpec *spec = m_manifest.scene(scene);
        const Occluder *occluder = nullptr;
        for (const Occluder &o : spec->occluders)
            occluder = o.id == id ? &o : occluder;
        SceneRenderer renderer;
        const QImage piece = renderer.renderElement(spec->svgPath, m_manifest.canvas(), id);
        QVERIFY2(!piece.isNull(), qPrintable(renderer.error()));
        // The piece is drawn inside its bounds and nothing else is: no room, no floor shadow.
        const QRect inside = occluder->bounds.toAlignedRect().adjusted(-2, -2, 2, 2);
        int solid = 0, stray = 0;
        // Every third pixel in both directions is looked at, one in nine, which keeps the run
        // short on a full canvas.
        for (int y = 0; y < piece.height(); y += 3) {
            for (int x = 0; x < piece.width(); x += 3) {
                if (qAlpha(piece.pixel(x, y)) > 0)
                    (inside.contains(x, y) ? solid : stray) += 1;
            }
        }
        // An empty rendering would have no stray pixels either, so some solid ones are required as
        // well.
        QVERIFY(solid > 0);
        QCOMPARE(stray, 0);
    }

    void sceneForLook_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("indoor");
        QTest::addColumn<QString>("scene");
        // The look is outdoor (2) and still gets the living room, so a room fixed by file name
        // goes before the space. In the third row a kitchen keyword loses because the look is
        // outdoor.
        QTest::newRow("room fixed in the manifest") << "urban-jungle"
                                                    << "Anything" << 2 << "living-room";
        QTest::newRow("keyword of a room of its space") << "new-a"
                                                        << "Balcony herbs" << 2 << "balcony";
        QTest::newRow("keyword of the other space is ignored") << "new-b"
                                                               << "Kitchen pots" << 2 << "balcony";
        QTest::newRow("no keyword: first room of its space") << "new-c"
                                                             << "Plain" << 1 << "living-room";
    }
    void sceneForLook()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QFETCH(int, indoor);
        QFETCH(QString, scene);
        CatalogueLook l;
        l.file = file;
        l.name = name;
        // Both plants have the same indoor mask, so the look's space is not in doubt.
        l.plants = {CataloguePlant {1, QStringLiteral("A"), QStringLiteral("a.png"), QStringLiteral("1"), indoor},
                    CataloguePlant {2, QStringLiteral("B"), QStringLiteral("b.png"), QStringLiteral("2"), indoor}};
        // A new chooser for each row starts without any rooms used, so the result does not depend
        // on the rows before it.
        SceneChooser chooser(m_manifest);
        QCOMPARE(chooser.choose(l), scene);
    }

    void looksWithoutAFixedRoomTakeTurns()
    {
        // Without keywords the least used room of the space comes next, so
        // new looks are spread over the rooms rather than piled into one.
        SceneChooser chooser(m_manifest);
        CatalogueLook l;
        // The look has no name and so no keyword, and its indoor plant limits the choice to indoor
        // rooms.
        l.plants = {CataloguePlant {1, QStringLiteral("A"), QStringLiteral("a.png"), QStringLiteral("1"), 1}};
        QSet<QString> rooms;
        int indoorRooms = 0;
        for (const SceneSpec &s : m_manifest.scenes())
            indoorRooms += s.isOutdoor() ? 0 : 1;
        // The same chooser is asked once per indoor room, with a new file name each time. As many
        // different answers as rooms means each was used exactly once before a repeat.
        for (int i = 0; i < indoorRooms; ++i) {
            l.file = QStringLiteral("new-%1").arg(i);
            rooms.insert(chooser.choose(l));
        }
        QCOMPARE(rooms.size(), indoorRooms);
    }

    void twoLooksWritingOnePictureFailTheBuild()
    {
        const QString db = m_dir.filePath(QStringLiteral("clash.sqlite"));
        // Look A's photo and look B's thumbnail are both called "same" and would both be written
        // as same.jpg. The plant's mask 3 puts it in both looks, so neither is empty.
        QVERIFY(createCatalogue(
                db,
                {{QStringLiteral("Fern"), QStringLiteral("round.png"), QStringLiteral("3"), QStringLiteral("1"),
                  QStringLiteral("1")}},
                {{QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("same"), QStringLiteral("a-thumb"),
                  QString()},
                 {QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("same"), QString()}}));
        SceneBuild build;
        const QString out = m_dir.filePath(QStringLiteral("clash-assets"));
        QVERIFY(!build.run(
                {QStringLiteral(VERDANTA_SCENES_SOURCE_DIR), out, db, m_dir.filePath(QStringLiteral("plants"))}));
        // The error must name the shared picture; a build that failed for another reason would not
        // pass.
        QVERIFY2(build.error().contains(QLatin1String("same.jpg")), qPrintable(build.error()));
    }

    void catalogueRefusesNamesThatAreNotPlainFiles_data()
    {
        QTest::addColumn<QString>("plantFile");
        QTest::addColumn<QString>("lookFile");
        QTest::addColumn<bool>("accepted");
        // The refused rows change one of the two names and leave the other plain, so a refusal can
        // be traced to that name.
        QTest::newRow("plain names") << "fern.png"
                                     << "look-a" << true;
        QTest::newRow("plant climbing out") << "../../etc/fern.png"
                                            << "look-a" << false;
        QTest::newRow("plant in a folder") << "sub/fern.png"
                                           << "look-a" << false;
        QTest::newRow("look photo climbing out") << "fern.png"
                                                 << "../look-a" << false;
        QTest::newRow("hidden look photo") << "fern.png"
                                           << ".look-a" << false;
        QTest::newRow("absolute look photo") << "fern.png"
                                             << "/tmp/look-a" << false;
    }
    void catalogueRefusesNamesThatAreNotPlainFiles()
    {
        QFETCH(QString, plantFile);
        QFETCH(QString, lookFile);
        QFETCH(bool, accepted);
        // Each row gets its own file, named after its tag, such as
        // names-plant-climbing-out.sqlite. A reused file would fail, since its tables would exist
        // already.
        const QString db = m_dir.filePath(QStringLiteral("names-%1.sqlite")
                                                  .arg(QTest::currentDataTag())
                                                  .replace(QLatin1Char(' '), QLatin1Char('-')));
        QVERIFY(createCatalogue(
                db,
                {{QStringLiteral("Fern"), plantFile, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}},
                {{QStringLiteral("1"), QStringLiteral("A"), lookFile, QStringLiteral("look-a-thumb"), QString()}}));
        CatalogueReader reader;
        // One bad name refuses the whole catalogue. No picture is created for these rows, yet the
        // plain names are accepted, so reading judges the names and not the files.
        QCOMPARE(reader.read(db), accepted);
    }

    void missingCatalogueIsAnError()
    {
        CatalogueReader reader;
        const QString db = m_dir.filePath(QStringLiteral("absent.sqlite"));
        // SQLite by default creates a database file that is not there and would then show an empty
        // catalogue. The reader has to report an error instead.
        QVERIFY(!reader.read(db));
        QVERIFY(!QFileInfo::exists(db)); // not created empty either
    }

    void sizeClassHeight_data()
    {
        QTest::addColumn<QStringList>("catalogue");
        QTest::addColumn<QString>("size");
        QTest::addColumn<double>("metres");
        // The same size text can mean different things depending on the sizes around it: with
        // classes 1 to 3 a number is a class, while in the second list it is ranked among the
        // rest.
        const QStringList classes {"1", "2", "3"};
        const QStringList centimetres {"10", "20", "30", "40", "50", "60"};
        QTest::newRow("class 1 is small") << classes << "1" << PlantSizeScale::kSmall;
        QTest::newRow("class 3 is large") << classes << "3" << PlantSizeScale::kLarge;
        QTest::newRow("word, any case") << classes << "Large" << PlantSizeScale::kLarge;
        QTest::newRow("letter s") << classes << "s" << PlantSizeScale::kSmall;
        // Of the six values 10 to 60, the lowest third is 10 and 20, the middle 30 and 40, the top
        // 50 and 60.
        QTest::newRow("lowest third of other numbers") << centimetres << "20" << PlantSizeScale::kSmall;
        QTest::newRow("middle third of other numbers") << centimetres << "30" << PlantSizeScale::kMedium;
        QTest::newRow("top third of other numbers") << centimetres << "60" << PlantSizeScale::kLarge;
        // A size that cannot be read falls back to medium rather than failing, so a plant with an
        // odd entry can still be placed.
        QTest::newRow("unreadable size stands medium") << classes << "?" << PlantSizeScale::kMedium;
    }
    void sizeClassHeight()
    {
        QFETCH(QStringList, catalogue);
        QFETCH(QString, size);
        QFETCH(double, metres);
        QCOMPARE(PlantSizeScale(catalogue).metres(size), metres);
    }
};

// Supplies main() with an application object and runs the private slots in order of declaration.
// The moc file is included after it because the Q_OBJECT class is defined in this source and not
// in a header.
QTEST_MAIN(TestScenes)
#include "tst_scenes.moc"
