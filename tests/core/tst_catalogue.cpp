// Checks the shipped catalogue (assets/database.sqlite and its pictures)
// through the app's own reads, DB and CatalogueStatement, and its models'
// picture paths, so that a content edit that breaks a journey (a look without
// plants, a mask bit no look owns, a missing picture, a stamp that sends the
// app to downloaded content) fails here rather than on a phone.
#include "ModelNames.h"
#include "QueryReply.h"

#include "controllers/AlertPopup.h"
#include "data/DB.h"
#include "data/DbVersion.h"
#include "data/models/Filter.h"
#include "data/models/ImagePaths.h"
#include "data/models/Item.h"
#include "data/models/Look.h"
#include "data/models/Plant.h"
#include "utils/AppPaths.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {
// Plant and object cut-outs must match this size exactly, as cutOutProblem() compares for
// equality. Look pictures are not held to it.
const QSize kPictureSize(411, 516);

bool isOneBit(qint64 value)
{
    // Subtracting one clears the lowest set bit and sets those below it, so one bit leaves
    // nothing: 8 & 7 is 0 and passes, 6 & 5 is 4 and fails. The test for a positive value comes
    // first because 0 would pass the mask test too.
    return value > 0 && (value & (value - 1)) == 0;
}

// Puts the whole list of names into a failure message, so that an ordering fault can be seen in
// its context.
QString plantsWhere(const QString &what, const PlantList &plants)
{
    return what + QStringLiteral(": ") + names(plants).join(QStringLiteral(", "));
}
} // namespace

// initTestCase() reads the whole catalogue once into the member lists, and the other tests compare
// narrower reads, model values and picture files with them. Qt Test calls the _data functions
// after initTestCase(), which is why they can build their rows from those lists. The tests leave
// the members unchanged, so they do not depend on each other's order.
class TestCatalogue : public QObject
{
    Q_OBJECT

    AlertPopup m_alerts;
    // Takes the address of m_alerts, which must stay declared above it: members are built in
    // declaration order and destroyed in reverse.
    DB m_db {&m_alerts};
    LookList m_looks;
    PlantList m_plants;
    ItemList m_items;
    FilterList m_filters;
    double m_version = 0;
    // Union of all look ids, and below it of all filter ids. A plant mask with a bit outside its
    // union points at a row that does not exist.
    qint64 m_lookBits = 0;
    qint64 m_filterBits = 0;

    // Turns the callback read into a plain call by waiting for the reply. A failure ends the whole
    // run through qFatal, since QVERIFY returns without a value and so cannot be used in a
    // function that has a result.
    PlantList findPlants(double look, int space, bool angle)
    {
        QueryReply<PlantList> reply;
        m_db.findPlants(look, reply.callback(), space, angle);
        if (!reply.wait() || !reply.error.isEmpty())
            qFatal("findPlants(%g, %d, %d) failed: %s", look, space, int(angle), qPrintable(reply.error));
        return reply.result;
    }
    LookList getLooks(int space)
    {
        QueryReply<LookList> reply;
        m_db.getLooks(reply.callback(), space);
        if (!reply.wait() || !reply.error.isEmpty())
            qFatal("getLooks(%d) failed: %s", space, qPrintable(reply.error));
        return reply.result;
    }
    ItemList getItems(bool angle)
    {
        QueryReply<ItemList> reply;
        m_db.getItems(reply.callback(), angle);
        if (!reply.wait() || !reply.error.isEmpty())
            qFatal("getItems(%d) failed: %s", int(angle), qPrintable(reply.error));
        return reply.result;
    }
    // Common root for the path checks: a picture that resolves outside it was not taken from the
    // shipped assets.
    static QString assets() { return AppPaths::installDir() + QStringLiteral("/assets"); }

    // A plant or object picture: a cut-out standing on the ground near the
    // bottom edge, transparent at the top corners and clear of the sides.
    static QString cutOutProblem(const QString &file)
    {
        // Returns the first problem found, or an empty string when the picture passes. The null
        // and size checks must come first, because the pixel reads below need coordinates that lie
        // inside the image.
        const QImage image(file);
        if (image.isNull())
            return QStringLiteral("missing or unreadable");
        if (image.size() != kPictureSize)
            return QStringLiteral("%1x%2 pixels").arg(image.width()).arg(image.height());
        if (!image.hasAlphaChannel() || qAlpha(image.pixel(0, 0)) != 0 ||
            qAlpha(image.pixel(image.width() - 1, 0)) != 0)
            return QStringLiteral("not transparent at the top corners");
        // Searches upwards from the bottom edge, in every second column, for a pixel with alpha
        // above 200; fainter ones do not count as solid. The break leaves only the inner loop, so
        // the outer condition on lowest ends the search. A picture without a solid pixel keeps -1
        // and fails the next check.
        int lowest = -1;
        for (int y = image.height() - 1; y >= 0 && lowest < 0; --y)
            for (int x = 0; x < image.width(); x += 2)
                if (qAlpha(image.pixel(x, y)) > 200) {
                    lowest = y;
                    break;
                }
        // With 516 rows the limit is 464.4, so a lowest solid row of 464 fails and 465 passes.
        if (lowest <= image.height() * 0.9)
            return QStringLiteral("lowest solid row %1").arg(lowest);
        // Samples every third row of the first and last columns. Alpha below 40 is tolerated, so a
        // faint edge does not count as touching.
        for (int y = 0; y < image.height(); y += 3)
            if (qAlpha(image.pixel(0, y)) >= 40 || qAlpha(image.pixel(image.width() - 1, y)) >= 40)
                return QStringLiteral("touches a side at row %1").arg(y);
        return {};
    }

private slots:
    // Qt Test runs this before the other tests and skips them if it fails. The version is read
    // straight from the file and handed to ImagePaths before the database is opened and any model
    // is read.
    void initTestCase()
    {
        const QString file = assets() + QStringLiteral("/database.sqlite");
        QVERIFY2(QFileInfo::exists(file), qPrintable(file + " is missing; build the verdanta_assets target"));
        const DbVersion::Lookup version = DbVersion::lookUp(file);
        QCOMPARE(version.outcome, DbVersion::Lookup::Outcome::Read);
        m_version = version.value;
        // The lambda reads m_version through this each time it is called, so it depends on the
        // test object staying alive.
        ImagePaths::setShippedVersionSource([this] { return std::optional<double>(m_version); });

        // Both spies must be connected before init(), or a signal sent during that call would be
        // missed.
        QSignalSpy opened(&m_db, &DB::databaseSetupSuccess);
        QSignalSpy failed(&m_db, &DB::databaseSetupError);
        m_db.init();
        // Waiting for either signal lets a setup error end the wait at once instead of using up
        // the five seconds. The next check then tells success from failure and prints the reason.
        QVERIFY(QTest::qWaitFor([&] { return !opened.isEmpty() || !failed.isEmpty(); }, 5000));
        QVERIFY2(!opened.isEmpty(), qPrintable(m_db.setupError()));
        // Opening some database is not enough: it must be the shipped file, or the later tests
        // would judge other content.
        QCOMPARE(m_db.fileName(), file);

        // Look 0 and space 0 ask for no bits, and a true angle lets every plant through, so this
        // is the widest read. The other plant reads are checked as subsets of it.
        m_plants = findPlants(0, 0, true);
        m_looks = getLooks(0);
        m_items = getItems(true);
        QueryReply<FilterList> filters;
        m_db.getFilters(filters.callback());
        QVERIFY(filters.wait() && filters.error.isEmpty());
        m_filters = filters.result;
        // Empty lists would let the loops in the later tests pass without checking anything.
        QVERIFY(!m_plants.isEmpty() && !m_looks.isEmpty() && !m_items.isEmpty() && !m_filters.isEmpty());
        // Ids are cast to an integer because bits cannot be combined on them as they come. Ids 1,
        // 2 and 4 would give the union 7.
        for (const auto &look : std::as_const(m_looks))
            m_lookBits |= static_cast<qint64>(look->id());
        for (const auto &filter : std::as_const(m_filters))
            m_filterBits |= static_cast<qint64>(filter->id());
    }

    // Shipped rows must be older than the file's version, or the models look
    // for their pictures in downloaded content; shipped objects carry no stamp.
    void shippedRowsAreOlderThanTheCatalogue()
    {
        // The 'f' format prints the version in full in the failure message; the default format
        // would cut it to six significant digits.
        QVERIFY2(m_version > 1.6e9, qPrintable(QString::number(m_version, 'f', 0)));
        for (const auto &plant : std::as_const(m_plants))
            QVERIFY2(!ImagePaths::isNewer(plant->updated()), qPrintable(plant->name()));
        for (const auto &look : std::as_const(m_looks))
            QVERIFY2(!ImagePaths::isNewer(look->updated()), qPrintable(look->name()));
        for (const auto &item : std::as_const(m_items))
            QVERIFY2(!item->hasUpdated(), qPrintable(item->name()));
    }

    // Every look owns one bit of the plants' look mask, has a place of its own
    // in the looks screen, and has enough plants to be shown there.
    void everyLookOwnsABitAndHasPlants()
    {
        QSet<qint64> ids;
        QSet<QString> files;
        for (const auto &look : std::as_const(m_looks)) {
            const qint64 id = static_cast<qint64>(look->id());
            QVERIFY2(isOneBit(id), qPrintable(look->name()));
            QVERIFY2(!ids.contains(id), qPrintable(look->name()));
            ids.insert(id);
            QVERIFY2(!files.contains(look->storedFile()), qPrintable(look->name()));
            files.insert(look->storedFile());
            QVERIFY(!look->description().isEmpty());
            // Any space and any angle, matching the getLooks(0) read that filled m_looks, so both
            // reads must arrive at the same count.
            const PlantList plants = findPlants(look->id(), 0, true);
            QCOMPARE(look->plants(), double(plants.length()));
            QVERIFY2(plants.length() > 1, qPrintable(look->name() + " would not be shown"));

            QueryReply<QSharedPointer<Look>> byId;
            m_db.getLook(look->id(), byId.callback());
            // The result is tested for null before its name is read, since a lookup can answer
            // without finding a row.
            QVERIFY(byId.wait());
            QVERIFY(byId.result);
            QCOMPARE(byId.result->name(), look->name());
        }
        // Id 0 stands for "no look" and never names a row.
        QueryReply<QSharedPointer<Look>> none;
        // The callback must still arrive for id 0, only with a null result.
        m_db.getLook(0, none.callback());
        QVERIFY(none.wait());
        QVERIFY(!none.result);
    }

    void plantRowsAreWellFormed()
    {
        // Lower-case words and digits joined by single hyphens: "aloe-vera-2.png" matches, while
        // "Aloe.png" and "aloe--vera.png" do not.
        static const QRegularExpression pngName(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)*\\.png$"));
        static const QRegularExpression markup(QStringLiteral("[<>&]"));
        QSet<QString> files;
        QSet<double> ids;
        // Counts towards the share checked after the loop, which must be above zero and under a
        // fifth: of 50 plants, 9 without a popup pass and 10 fail.
        int withoutPopup = 0;
        for (const auto &plant : std::as_const(m_plants)) {
            const QByteArray what = plant->name().toUtf8();
            QVERIFY2(!ids.contains(plant->id()), what.constData());
            ids.insert(plant->id());
            QVERIFY2(pngName.match(plant->storedFile()).hasMatch(), what.constData());
            QVERIFY2(!files.contains(plant->storedFile()), what.constData());
            files.insert(plant->storedFile());
            // Every bit of the masks belongs to a look or a filter.
            const qint64 look = plant->look().toLongLong();
            // Masking with the complement leaves the bits no look owns. With looks 1, 2 and 4, a
            // mask of 5 leaves 0 and passes, while 9 leaves 8 and fails. Text that is not a number
            // converts to 0 and is rejected as well.
            QVERIFY2(look != 0 && (look & ~m_lookBits) == 0, what.constData());
            // A two-bit mask kept as text: 1 is indoor, 2 is outdoor and 3 is both. A value of 0
            // would hide the plant from both spaces.
            QVERIFY2(QStringList({"1", "2", "3"}).contains(plant->indoor()), what.constData());
            QVERIFY2(plant->filters() != 0 && (plant->filters() & ~m_filterBits) == 0, what.constData());
            QVERIFY2(QStringList({"1", "2", "3"}).contains(plant->size()), what.constData());
            QVERIFY2(plant->angles() == 0 || plant->angles() == 1, what.constData());
            QVERIFY2(!plant->genus().isEmpty() && !plant->species().isEmpty(), what.constData());
            QVERIFY2(!plant->description().isEmpty(), what.constData());
            // Captions and popups are shown as HTML.
            for (const QString &text : {plant->name(), plant->description(), plant->popup()})
                QVERIFY2(!markup.match(text).hasMatch(), what.constData());
            if (plant->popup().isEmpty())
                ++withoutPopup;
        }
        // A few plants ship without a popup, so that case stays exercised.
        QVERIFY2(withoutPopup > 0 && withoutPopup * 5 < m_plants.length(), "a few plants have no information popup");
    }

    void filtersAndObjectsAreWellFormed()
    {
        QSet<qint64> ids;
        for (const auto &filter : std::as_const(m_filters)) {
            // Each filter needs a bit of its own, since plants store their filters as a mask and a
            // shared bit could not tell two filters apart.
            const qint64 id = static_cast<qint64>(filter->id());
            QVERIFY2(isOneBit(id) && !ids.contains(id), qPrintable(filter->name()));
            ids.insert(id);
            QVERIFY(!filter->name().isEmpty());
            // A filter nobody matches would empty the editor's list.
            QVERIFY2(!DB::filterPlants(m_plants, *filter).isEmpty(), qPrintable(filter->name()));
        }
        static const QRegularExpression pngName(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)*\\.png$"));
        // File names need to be unique among the objects only, because plants and objects have
        // separate folders.
        QSet<QString> files;
        for (const auto &item : std::as_const(m_items)) {
            QVERIFY2(pngName.match(item->storedFile()).hasMatch(), qPrintable(item->name()));
            QVERIFY2(!files.contains(item->storedFile()), qPrintable(item->name()));
            files.insert(item->storedFile());
            QVERIFY(item->angles() == 0 || item->angles() == 1);
        }
    }

    // The plant read for every look, space and photo angle the app asks for.
    void findPlantsKeepsItsRules_data()
    {
        QTest::addColumn<double>("look");
        QTest::addColumn<int>("space");
        QTest::addColumn<bool>("angle");
        // Id 0 adds the case without a look. Each entry gives six rows, from three spaces and two
        // angles.
        QList<std::pair<QString, double>> looks {{QStringLiteral("no look"), 0}};
        for (const auto &look : std::as_const(m_looks))
            looks.append({look->name(), look->id()});
        for (const auto &[name, id] : looks)
            for (int space : {0, 1, 2})
                for (bool angle : {false, true})
                    QTest::addRow("%s, space %d, %s", qPrintable(name), space, angle ? "corner" : "flat")
                            << id << space << angle;
    }
    void findPlantsKeepsItsRules()
    {
        QFETCH(double, look);
        QFETCH(int, space);
        QFETCH(bool, angle);
        const PlantList found = findPlants(look, space, angle);
        const qint64 lookBit = static_cast<qint64>(look);
        // Exactly the plants of the whole catalogue that match, by size then name.
        PlantList expected;
        // Works out the rule again from the full list. A row matches when it has all the bits
        // asked for: indoor 3 & space 1 is 1 and matches, indoor 2 & 1 is 0 and does not. Asking
        // for 0 matches every row.
        for (const auto &plant : std::as_const(m_plants)) {
            const bool inLook = (plant->look().toLongLong() & lookBit) == lookBit;
            const bool inSpace = (plant->indoor().toLongLong() & space) == space;
            if (inLook && inSpace && (angle || plant->angles() == 0))
                expected.append(plant);
        }
        // Compares order as well as content, because filtering m_plants keeps the order of the
        // full read.
        QCOMPARE(names(found), names(expected));
        // Strict comparison of neighbours, so two plants equal in size and name fail too. Sizes
        // are compared as text, which is sound for the single digits plantRowsAreWellFormed()
        // allows. Lists of fewer than two plants have nothing to compare.
        for (qsizetype i = 1; i < found.length(); ++i) {
            const auto &a = found.at(i - 1);
            const auto &b = found.at(i);
            QVERIFY2(a->size() < b->size() || (a->size() == b->size() && a->name() < b->name()),
                     qPrintable(plantsWhere(QStringLiteral("out of order"), found)));
        }
    }

    // The looks read for a space counts the plants the plant read finds.
    void getLooksCountsThePlantsOfTheSpace_data()
    {
        QTest::addColumn<int>("space");
        QTest::newRow("any space") << 0;
        QTest::newRow("indoor") << 1;
        QTest::newRow("outdoor") << 2;
    }
    void getLooksCountsThePlantsOfTheSpace()
    {
        QFETCH(int, space);
        const LookList looks = getLooks(space);
        QStringList expected;
        // One plant in the space is enough for a look to be expected here, and a look with none
        // must be left out of the read.
        for (const auto &look : std::as_const(m_looks))
            if (!findPlants(look->id(), space, true).isEmpty())
                expected << look->name();
        QCOMPARE(names(looks), expected);
        for (const auto &look : looks)
            QCOMPARE(look->plants(), double(findPlants(look->id(), space, true).length()));
    }

    void flatPhotosGetFlatObjects()
    {
        const ItemList flat = getItems(false);
        QStringList expected;
        for (const auto &item : std::as_const(m_items))
            if (item->angles() == 0)
                expected << item->name();
        QCOMPARE(names(flat), expected);
        // QString compares by character code, so capitals sort before small letters, and the full
        // read must come in that same order.
        QStringList sorted = names(m_items);
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(names(m_items), sorted);
    }

    void contentPicturesExist_data()
    {
        // One row for each picture, tagged with its file, so a single run reports every bad
        // picture and not just the first.
        QTest::addColumn<QString>("path");
        for (const auto &plant : std::as_const(m_plants))
            QTest::newRow(qPrintable(plant->file())) << AppPaths::resolve(plant->file());
        for (const auto &item : std::as_const(m_items))
            QTest::newRow(qPrintable(item->file())) << AppPaths::resolve(item->file());
    }
    void contentPicturesExist()
    {
        QFETCH(QString, path);
        // Checks where the path leads before the picture is opened, so a file found outside the
        // shipped images does not count.
        QVERIFY2(path.startsWith(assets() + QStringLiteral("/images/")), qPrintable(path));
        const QString problem = cutOutProblem(path);
        QVERIFY2(problem.isEmpty(), qPrintable(path + ": " + problem));
    }

    void lookPicturesExistAtBothScales()
    {
        for (const auto &look : std::as_const(m_looks)) {
            for (int scale : {1, 2}) {
                for (const QUrl &url : {look->fileUrl(scale), look->thumbUrl(scale)}) {
                    // A URL that is not a local file gives an empty path here, which the next
                    // check rejects.
                    const QString file = url.toLocalFile();
                    QVERIFY2(file.startsWith(assets()), qPrintable(look->name() + ": " + url.toString()));
                    QVERIFY2(!QImage(file).isNull(), qPrintable(file + " is missing or unreadable"));
                }
            }
            // The full picture at 2x is twice the 1x one.
            QCOMPARE(QImage(look->fileUrl(2).toLocalFile()).size(), QImage(look->fileUrl(1).toLocalFile()).size() * 2);
        }
    }

    // A picture nobody references is usually a misspelt file name.
    void everyPictureIsReferenced_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("referenced");
        // Resolved paths are cut down to bare file names, the form in which the folder listing
        // returns them.
        QStringList plants;
        for (const auto &plant : std::as_const(m_plants))
            plants << QFileInfo(AppPaths::resolve(plant->file())).fileName();
        QStringList items;
        for (const auto &item : std::as_const(m_items))
            items << QFileInfo(AppPaths::resolve(item->file())).fileName();
        QTest::newRow("plants") << QStringLiteral("plants") << plants;
        QTest::newRow("objects") << QStringLiteral("objects") << items;
    }
    void everyPictureIsReferenced()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, referenced);
        const QStringList onDisk = QDir(assets() + "/images/" + folder).entryList({"*.png"}, QDir::Files);
        // Comparing as sets ignores order and catches both directions: a picture on disk that no
        // row uses, and a row whose picture is absent. A missing folder lists as empty and fails
        // too.
        QCOMPARE(QSet<QString>(onDisk.begin(), onDisk.end()), QSet<QString>(referenced.begin(), referenced.end()));
    }
};

// No GUI application is created; QImage can load and inspect pictures without one.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
