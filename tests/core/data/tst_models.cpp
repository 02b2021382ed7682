/*
 * Checks what the content models make of a catalogue row: image paths, captions, JSON, lookup by
 * field and the list model for views. Some tests build a model in code and set just the fields
 * they need, others read the standard catalogue that initTestCase() opens once for the whole run.
 * Image paths depend on a shipped version held in global state, so tests set it through
 * useShippedVersion() and cleanup() withdraws it after each one.
 */
#include "CatalogueFixture.h"
#include "QueryReply.h"

#include "controllers/AlertPopup.h"
#include "data/DB.h"
#include "data/models/ContentListModel.h"
#include "data/models/Filter.h"
#include "data/models/ImagePaths.h"
#include "data/models/Item.h"
#include "data/models/Look.h"
#include "data/models/Plant.h"
#include "utils/AppPaths.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>
#include <optional>

namespace {
QStringList sortedKeys(const QJsonObject &json)
{
    QStringList keys = json.keys();
    keys.sort();
    return keys;
}

// Takes the list by value, so the caller's list keeps its order; both sides of a key comparison
// are sorted because only the set of keys matters.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Keys that the JSON of every model type carries besides its own fields.
const QStringList kDescriptive = {"tableName", "databaseName", "primaryKey", "exists", "autoIncrementId"};
} // namespace

// The catalogue is opened once and not rewritten between tests, so tests here must not change the
// file. Changing models is harmless, as each query delivers new ones.
class TestModels : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Stand for private storage and the install directory. No images are put in them, since the
    // tests compare paths and never load a file.
    QTemporaryDir m_storage;
    QTemporaryDir m_install;
    AlertPopup m_alerts;
    DB m_db {&m_alerts};

    DB *db() { return &m_db; }

    // Replaces a process-wide source, which image paths consult when they are asked for. The value
    // is captured by copy, so it outlives this call; nullopt means the shipped version is unknown.
    void useShippedVersion(std::optional<double> version)
    {
        ImagePaths::setShippedVersionSource([version] { return version; });
    }

    // Plants in catalogue order: Aloe, Basil, Ivy, Cactus, Fern, Palm. A timeout gives an empty
    // list, so check the length before indexing.
    PlantList allPlants()
    {
        QueryReply<PlantList> reply;
        db()->findPlants(0, reply.callback(), 0, true);
        if (!reply.wait())
            return {};
        return reply.result;
    }

private slots:
    void initTestCase()
    {
        // Both directories are redirected before the first path is resolved, so no test touches
        // the user's real storage.
        qputenv("VERDANTA_DATA_DIR", m_storage.path().toUtf8());
        AppPaths::setInstallDirForTesting(m_install.path());
        const QString file = m_dir.filePath("catalogue.sqlite");
        QVERIFY(CatalogueFixture::standard().write(file));
        // Connected before init(), so that the success signal cannot slip by.
        QSignalSpy success(db(), &DB::databaseSetupSuccess);
        db()->init(file);
        QVERIFY(success.wait(5000));
    }
    // Runs after every test and every data row, so a version set in one cannot decide a path in
    // the next.
    void cleanup() { useShippedVersion(std::nullopt); }

    // A plant image comes from private storage when its stamp is a number not below the shipped
    // version, and from the install directory otherwise.
    void plantFile_data()
    {
        QTest::addColumn<QString>("updated");
        QTest::addColumn<double>("shipped");
        QTest::addColumn<QString>("expected");
        QTest::newRow("stamp 15 after shipped 14: private storage") << "15" << 14.0 << "app-storage:/plants/fern.png";
        QTest::newRow("stamp equal to shipped: private storage") << "14" << 14.0 << "app-storage:/plants/fern.png";
        QTest::newRow("older stamp: install directory") << "13" << 14.0 << "assets/images/plants/fern.png";
        QTest::newRow("stamp that is not a number: install directory")
                << "abc" << 14.0 << "assets/images/plants/fern.png";
        // The shipped version is 0 on purpose: if an empty stamp were read as 0, then 0 >= 0 would
        // wrongly choose private storage.
        QTest::newRow("empty stamp: install directory") << "" << 0.0 << "assets/images/plants/fern.png";
        // As text "9" sorts after "10" and would win; as numbers 9 is below 10.
        QTest::newRow("compared as numbers, not text") << "9" << 10.0 << "assets/images/plants/fern.png";
        QTest::newRow("timestamp-sized stamps") << "1700000001" << 1700000000.0 << "app-storage:/plants/fern.png";
        // Every ordered comparison with NaN is false, so the path falls back to the install
        // directory.
        QTest::newRow("shipped version not a number: nothing is newer")
                << "15" << std::numeric_limits<double>::quiet_NaN() << "assets/images/plants/fern.png";
    }
    void plantFile()
    {
        QFETCH(QString, updated);
        QFETCH(double, shipped);
        QFETCH(QString, expected);
        useShippedVersion(shipped);
        Plant plant;
        plant.setStoredFile("fern.png");
        plant.setUpdated(updated);
        QCOMPARE(plant.file(), expected);
    }

    // Sets no version and relies on cleanup() having left it unknown. The stamps 0 and -1 sit on
    // either side of the limit, so both together pin it to exactly 0.
    void unknownShippedVersionCountsAsZero()
    {
        Plant plant;
        plant.setStoredFile("fern.png");
        plant.setUpdated("0");
        QCOMPARE(plant.file(), QStringLiteral("app-storage:/plants/fern.png"));
        plant.setUpdated("-1");
        QCOMPARE(plant.file(), QStringLiteral("assets/images/plants/fern.png"));
    }

    // Objects follow a simpler rule than plants: any stamp selects private storage. Stamp 1
    // against version 1e12 would send a plant to the install directory.
    void objectFileDependsOnlyOnAStamp()
    {
        useShippedVersion(1e12);
        Item item;
        item.setStoredFile("lamp.png");
        QCOMPARE(item.file(), QStringLiteral("assets/images/objects/lamp.png"));
        item.setUpdated("1"); // older than the shipped version, but present
        QCOMPARE(item.file(), QStringLiteral("app-storage:/objects/lamp.png"));
    }

    // The {0} is left in the path for the image scale. For shipped looks the file starts with
    // app:/ while the thumb does not, and both forms are part of the expected output.
    void lookFiles_data()
    {
        QTest::addColumn<QString>("updated");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("thumb");
        QTest::newRow("newer") << "20"
                               << "app-storage:/looks/{0}x/jungle.jpg"
                               << "app-storage:/looks/{0}x/jungle-t.jpg";
        QTest::newRow("shipped") << "3"
                                 << "app:/assets/images/looks/{0}x/jungle.jpg"
                                 << "assets/images/looks/{0}x/jungle-t.jpg";
    }
    void lookFiles()
    {
        QFETCH(QString, updated);
        QFETCH(QString, file);
        QFETCH(QString, thumb);
        useShippedVersion(14);
        Look look;
        look.setStoredFile("jungle");
        look.setStoredThumb("jungle-t");
        look.setUpdated(updated);
        QCOMPARE(look.file(), file);
        QCOMPARE(look.thumb(), thumb);
    }

    // The URL getters do what the plain paths leave open: they put the scale in place of {0}, so
    // scale 2 gives looks/2x, and turn the prefix into a real directory.
    void pathsResolveToFiles()
    {
        useShippedVersion(14);
        Look look;
        look.setStoredFile("jungle");
        look.setStoredThumb("jungle-t");
        look.setUpdated("20");
        QCOMPARE(look.fileUrl(2), QUrl::fromLocalFile(m_storage.filePath("looks/2x/jungle.jpg")));
        look.setUpdated("3");
        QCOMPARE(look.fileUrl(1), QUrl::fromLocalFile(m_install.filePath("assets/images/looks/1x/jungle.jpg")));
        QCOMPARE(look.thumbUrl(2), QUrl::fromLocalFile(m_install.filePath("assets/images/looks/2x/jungle-t.jpg")));

        Plant plant;
        plant.setStoredFile("fern.png");
        plant.setUpdated("15");
        QCOMPARE(plant.imageSource(), QUrl::fromLocalFile(m_storage.filePath("plants/fern.png")));
        plant.setStoredFile("../../etc/passwd"); // a file name from content never leaves its folder
        // An empty URL is the answer for a refused name, so callers have to cope with a plant that
        // has no image.
        QVERIFY(plant.imageSource().isEmpty());
    }

    void captions()
    {
        Plant plant;
        plant.setName("Boston fern");
        plant.setDescription("Loves a steamy bathroom");
        QCOMPARE(plant.fullCaption(), QStringLiteral("<u>BOSTON FERN</u><br>Loves a steamy bathroom"));
        // Placeholders inside the content must survive: with chained arg() calls the %1 in the
        // name would be replaced by the description.
        plant.setName("50% %1 off");
        plant.setDescription("%2");
        QCOMPARE(plant.fullCaption(), QStringLiteral("<u>50% %1 OFF</u><br>%2"));
        Item item;
        item.setName("Floor lamp");
        QCOMPARE(item.fullCaption(), QStringLiteral("FLOOR LAMP"));
    }

    // Compares the complete key set of each type, so a key that is added, renamed or lost fails
    // the test. Values are then spot-checked on single models.
    void serialisedShape()
    {
        useShippedVersion(14);
        const PlantList plants = allPlants();
        QVERIFY(!plants.isEmpty());
        const QJsonObject plant = plants.where("name", "Aloe").at(0)->toJson();
        QCOMPARE(sortedKeys(plant),
                 sorted(QStringList {"id", "name", "angles", "updated", "genus", "species", "description", "look",
                                     "size", "indoor", "filters", "count", "popup", "file", "fullCaption"} +
                        kDescriptive));
        QCOMPARE(plant["id"].toDouble(), 2.0);
        QCOMPARE(plant["look"].toString(), QStringLiteral("12"));
        QCOMPARE(plant["filters"].toInt(), 3);
        QCOMPARE(plant["count"].toDouble(), 1.0);
        // Aloe's stamp is 15 and the shipped version 14, so its path points to private storage.
        QCOMPARE(plant["file"].toString(), QStringLiteral("app-storage:/plants/aloe.png"));
        QCOMPARE(plant["fullCaption"].toString(), QStringLiteral("<u>ALOE</u><br>Needs sun"));
        QCOMPARE(plant["tableName"].toString(), QStringLiteral("plants"));
        QCOMPARE(plant["databaseName"].toString(), QStringLiteral("database"));
        QCOMPARE(plant["primaryKey"].toString(), QStringLiteral("id"));
        QCOMPARE(plant["exists"].toBool(), true);
        QCOMPARE(plant["autoIncrementId"].toBool(), true);

        QueryReply<ItemList> items;
        db()->getItems(items.callback(), true);
        QVERIFY(items.wait());
        const QJsonObject item = items.result.at(0)->toJson();
        QCOMPARE(sortedKeys(item),
                 sorted(QStringList {"id", "name", "angles", "updated", "file", "fullCaption"} + kDescriptive));
        QCOMPARE(item["tableName"].toString(), QStringLiteral("items"));

        QueryReply<LookList> looks;
        db()->getLooks(looks.callback(), 0);
        QVERIFY(looks.wait());
        const QJsonObject look = looks.result.at(0)->toJson();
        QCOMPARE(
                sortedKeys(look),
                sorted(QStringList {"id", "name", "description", "updated", "plants", "file", "thumb"} + kDescriptive));
        // The file is serialised with {0} still in it; whoever reads the JSON has to fill in the
        // scale.
        QCOMPARE(look["file"].toString(), QStringLiteral("app:/assets/images/looks/{0}x/desert.jpg"));
        QCOMPARE(look["plants"].toDouble(), 1.0);

        QueryReply<FilterList> filters;
        db()->getFilters(filters.callback());
        QVERIFY(filters.wait());
        const QJsonObject filter = filters.result.at(0)->toJson();
        QCOMPARE(sortedKeys(filter), sorted(QStringList {"id", "name"} + kDescriptive));

        // A list is a JSON array of those objects, in list order.
        const QJsonArray array = filters.result.toJson();
        QCOMPARE(array.size(), 3);
        QCOMPARE(array.at(1).toObject()["name"].toString(), QStringLiteral("Pet friendly"));
        QVERIFY(QJsonDocument(array).toJson(QJsonDocument::Compact).startsWith("[{"));
    }

    // exists tells a catalogue row from a model built in code. The table name is there all the
    // same, because it belongs to the type and not to a row.
    void modelMadeInCodeDoesNotExist()
    {
        const QJsonObject none = Look::none()->toJson();
        QCOMPARE(none["id"].toDouble(), 0.0);
        QCOMPARE(none["exists"].toBool(), false);
        QCOMPARE(none["tableName"].toString(), QStringLiteral("looks"));
    }

    // where() matches across types: an id is a real number and a size is text, yet both can be
    // found by the number 2. A field that the model lacks yields an empty list.
    void where_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("number matches a real id") << QByteArray("id") << QVariant(2) << QStringList {"Aloe"};
        QTest::newRow("text of a number matches a real id")
                << QByteArray("id") << QVariant("2") << QStringList {"Aloe"};
        QTest::newRow("number matches a text mask")
                << QByteArray("size") << QVariant(2) << QStringList {"Cactus", "Fern"};
        QTest::newRow("text field by text") << QByteArray("name") << QVariant("Palm") << QStringList {"Palm"};
        QTest::newRow("nothing matches") << QByteArray("name") << QVariant("Rose") << QStringList {};
        QTest::newRow("unknown field matches nothing") << QByteArray("colour") << QVariant("green") << QStringList {};
    }
    void where()
    {
        QFETCH(QByteArray, key);
        QFETCH(QVariant, value);
        QFETCH(QStringList, expected);
        const PlantList found = allPlants().where(key.constData(), value);
        QStringList got;
        for (const auto &p : found)
            got << p->name();
        QCOMPARE(got, expected);
    }

    // Copying a list copies pointers. A count set through the rebuilt list shows in the first one,
    // so a caller that wants independent plants cannot get them by copying.
    void listCopiesShareTheirModels()
    {
        const PlantList plants = allPlants();
        const QList<QSharedPointer<Plant>> array = plants.all();
        const PlantList again = PlantList::fromArray(array);
        QCOMPARE(again.length(), plants.length());
        again[0]->setCount(3);
        QCOMPARE(plants[0]->count(), 3.0);
    }

    void listModelForViews()
    {
        const PlantList plants = allPlants();
        ContentListModel model(Plant::staticMetaObject);
        // Checks the model's index and signal rules whenever it changes and reports a breach as a
        // test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy countChanged(&model, &ContentListModel::countChanged);
        model.setRecords(plants.records());
        QCOMPARE(model.rowCount(), 6);
        // One signal for the step from 0 to 6 rows, not one for each row.
        QCOMPARE(countChanged.size(), 1);

        const QHash<int, QByteArray> roles = model.roleNames();
        const QList<QByteArray> names = roles.values();
        for (const char *name : {"record", "name", "fullCaption", "count", "imageSource", "popup"})
            QVERIFY2(names.contains(name), name);
        // Role numbers are looked up by name, so the test does not depend on how the model numbers
        // them.
        const int nameRole = roles.key("name");
        const int countRole = roles.key("count");
        QCOMPARE(model.data(model.index(0), nameRole).toString(), QStringLiteral("Aloe"));
        QCOMPARE(model.get(0), static_cast<QObject *>(plants[0].data()));
        // Index 6 is one past the last row and gives null.
        QVERIFY(!model.get(6));

        // A count written on the shared model shows as a change of that row only.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        plants[2]->setCount(4);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 2);
        // The signal names just the count role, so a view need not refresh the row's other fields.
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int> {countRole});
        QCOMPARE(model.data(model.index(2), countRole).toDouble(), 4.0);

        // After the list is replaced, the old models no longer report here.
        model.setRecords({});
        // Drops the entry from setCount(4), so the check below sees only what follows the
        // replacement. The plants list still holds the models, so setCount(5) acts on a live
        // object that the list model must have disconnected from.
        changed.clear();
        plants[2]->setCount(5);
        QCOMPARE(changed.size(), 0);
        // The second change is the step from 6 rows to 0.
        QCOMPARE(countChanged.size(), 2);
    }
};

// A QCoreApplication is enough, since ContentListModel is exercised without any view, and its
// event loop delivers the query answers.
QTEST_GUILESS_MAIN(TestModels)
#include "tst_models.moc"
