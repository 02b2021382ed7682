// Checks the shipped catalogue (assets/database.sqlite and its pictures) with
// the app's own queries, so that a content edit that breaks a journey (a look
// that vanishes, a space question that is never asked, a missing picture)
// fails here rather than on a phone.
#include "utils/AppPaths.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace {
constexpr auto kConnection = "catalogue";
const QSize kPictureSize(411, 516);

// The plant query of the content database: look id and space written into the
// statement, the compared values bound, flat photos restricted to angles 0.
QString findPlantsSql(int lookId, int space, bool angle)
{
    QString sql = QStringLiteral("SELECT * FROM plants WHERE (look & %1) = ? AND (indoor & %2) = ?").arg(lookId).arg(space);
    if (!angle)
        sql += QStringLiteral(" AND angles = ?");
    return sql + QStringLiteral(" ORDER BY size ASC, name ASC");
}

const QString kGetLooksSql = QStringLiteral(
    "SELECT looks.*, COUNT(plants.id) AS plants FROM looks "
    "INNER JOIN plants ON (plants.look & looks.id) = looks.id "
    "WHERE (plants.indoor & ?) = ? GROUP BY looks.id ORDER BY looks.position ASC");

QString itemsSql(bool angle)
{
    return angle ? QStringLiteral("SELECT * FROM items ORDER BY name ASC")
                 : QStringLiteral("SELECT * FROM items WHERE angles = ? ORDER BY name ASC");
}

enum Look { UrbanJungle = 1, NordicCalm = 2, DesertModern = 4, Mediterranean = 8, Tropical = 16,
            ShadyCourtyard = 32, GreenOffice = 64, KitchenGarden = 128, ZenGarden = 256 };
enum Space { AnySpace = 0, Indoor = 1, Outdoor = 2 };
enum Filter { LowLight = 1, MediumLight = 2, BrightIndirect = 4, FullSun = 8 };
} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

    QSqlDatabase db() const { return QSqlDatabase::database(QLatin1String(kConnection)); }

    QSqlQuery run(const QString &sql, const QVariantList &values = {}) const
    {
        QSqlQuery query(db());
        query.setForwardOnly(true);
        if (!query.prepare(sql))
            qFatal("prepare failed: %s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        for (const QVariant &v : values)
            query.addBindValue(v);
        if (!query.exec())
            qFatal("query failed: %s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        return query;
    }

    // Plant names in result order for the plant query.
    QStringList findPlants(int lookId, int space, bool angle) const
    {
        QVariantList values{lookId, space};
        if (!angle)
            values << false;
        QSqlQuery query = run(findPlantsSql(lookId, space, angle), values);
        QStringList names;
        while (query.next())
            names << query.value(QStringLiteral("name")).toString();
        return names;
    }

    QString assets() const { return AppPaths::installDir() + QStringLiteral("/assets"); }

private slots:
    void initTestCase()
    {
        const QString file = assets() + QStringLiteral("/database.sqlite");
        QVERIFY2(QFileInfo::exists(file), qPrintable(file + " is missing; build the verdanta_assets target"));
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kConnection));
        database.setDatabaseName(file);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QVERIFY2(database.open(), qPrintable(database.lastError().text()));
    }

    void cleanupTestCase()
    {
        QSqlDatabase::database(QLatin1String(kConnection)).close();
        QSqlDatabase::removeDatabase(QLatin1String(kConnection));
    }

    void tableHasColumns_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("plants") << "plants"
                                << QStringList{"id", "name", "file", "angles", "updated", "genus", "species",
                                               "description", "look", "size", "indoor", "filters", "popup"};
        QTest::newRow("looks") << "looks"
                               << QStringList{"id", "name", "file", "thumb", "description", "updated", "position"};
        QTest::newRow("items") << "items" << QStringList{"id", "name", "file", "angles", "updated"};
        QTest::newRow("filters") << "filters" << QStringList{"id", "name"};
        QTest::newRow("info") << "info" << QStringList{"key", "value"};
    }
    void tableHasColumns()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        const QSqlRecord record = db().record(table);
        QVERIFY2(!record.isEmpty(), qPrintable(table + " is missing"));
        for (const QString &column : columns)
            QVERIFY2(record.contains(column), qPrintable(table + "." + column + " is missing"));
        QSqlQuery count = run(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table));
        QVERIFY(count.next());
        QVERIFY2(count.value(0).toInt() > 0, qPrintable(table + " is empty"));
    }

    // Shipped rows must be older than the file's version, or the models look
    // for their pictures in downloaded content; shipped objects must have no
    // `updated` at all for the same reason.
    void versionRowIsNewerThanEveryRow()
    {
        QSqlQuery info = run(QStringLiteral("SELECT value FROM info WHERE key = ?"), {QStringLiteral("version")});
        QVERIFY(info.next());
        bool ok = false;
        const double version = info.value(0).toString().toDouble(&ok);
        QVERIFY2(ok && version > 1.6e9, qPrintable(info.value(0).toString()));
        QVERIFY(!info.next());

        for (const QString &table : {QStringLiteral("plants"), QStringLiteral("looks")}) {
            QSqlQuery rows = run(QStringLiteral("SELECT name, updated FROM %1").arg(table));
            while (rows.next()) {
                const double updated = rows.value(1).toString().toDouble(&ok);
                QVERIFY2(ok && updated < version, qPrintable(table + ": " + rows.value(0).toString()));
            }
        }
        QSqlQuery items = run(QStringLiteral("SELECT COUNT(*) FROM items WHERE updated IS NOT NULL"));
        QVERIFY(items.next());
        QCOMPARE(items.value(0).toInt(), 0);
    }

    void pictureExists_data()
    {
        QTest::addColumn<QString>("path");
        for (const auto &[table, folder] : {std::pair{QStringLiteral("plants"), QStringLiteral("plants")},
                                            std::pair{QStringLiteral("items"), QStringLiteral("objects")}}) {
            QSqlQuery rows = run(QStringLiteral("SELECT file FROM %1 ORDER BY id").arg(table));
            while (rows.next()) {
                const QString file = rows.value(0).toString();
                QTest::newRow(qPrintable(folder + "/" + file)) << QStringLiteral("%1/images/%2/%3").arg(assets(), folder, file);
            }
        }
    }
    void pictureExists()
    {
        QFETCH(QString, path);
        QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path + " is missing or unreadable"));
        QCOMPARE(image.size(), kPictureSize);
        QVERIFY(image.hasAlphaChannel());
        // A cut-out: transparent at the top corners, standing on the ground
        // near the bottom edge, not touching the sides.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(image.width() - 1, 0)), 0);
        int lowest = -1;
        for (int y = image.height() - 1; y >= 0 && lowest < 0; --y)
            for (int x = 0; x < image.width(); x += 2)
                if (qAlpha(image.pixel(x, y)) > 200) {
                    lowest = y;
                    break;
                }
        QVERIFY2(lowest > image.height() * 0.9, qPrintable(QStringLiteral("lowest solid row %1").arg(lowest)));
        for (int y = 0; y < image.height(); y += 3) {
            QVERIFY(qAlpha(image.pixel(0, y)) < 40);
            QVERIFY(qAlpha(image.pixel(image.width() - 1, y)) < 40);
        }
    }

    // A picture nobody references is usually a misspelt file column.
    void everyPictureIsReferenced()
    {
        for (const auto &[table, folder] : {std::pair{QStringLiteral("plants"), QStringLiteral("plants")},
                                            std::pair{QStringLiteral("items"), QStringLiteral("objects")}}) {
            QSet<QString> referenced;
            QSqlQuery rows = run(QStringLiteral("SELECT file FROM %1").arg(table));
            while (rows.next())
                referenced.insert(rows.value(0).toString());
            const QStringList onDisk = QDir(assets() + "/images/" + folder).entryList({"*.png"}, QDir::Files);
            QCOMPARE(QSet<QString>(onDisk.begin(), onDisk.end()), referenced);
        }
    }

    void findPlants_data()
    {
        QTest::addColumn<int>("look");
        QTest::addColumn<int>("space");
        QTest::addColumn<bool>("angle");
        QTest::addColumn<int>("count");
        QTest::newRow("all plants, any space, corner photo") << 0 << int(AnySpace) << true << 53;
        QTest::newRow("all plants, flat photo: corner-only left out") << 0 << int(AnySpace) << false << 49;
        QTest::newRow("all indoor plants") << 0 << int(Indoor) << true << 36;
        QTest::newRow("all outdoor plants") << 0 << int(Outdoor) << true << 36;
        QTest::newRow("urban jungle, indoor, flat") << int(UrbanJungle) << int(Indoor) << false << 8;
        QTest::newRow("urban jungle, indoor, corner") << int(UrbanJungle) << int(Indoor) << true << 9;
        QTest::newRow("urban jungle, outdoor, flat") << int(UrbanJungle) << int(Outdoor) << false << 2;
        QTest::newRow("urban jungle, outdoor, corner") << int(UrbanJungle) << int(Outdoor) << true << 3;
        QTest::newRow("nordic calm, indoor") << int(NordicCalm) << int(Indoor) << false << 7;
        QTest::newRow("nordic calm, outdoor: none") << int(NordicCalm) << int(Outdoor) << true << 0;
        QTest::newRow("desert modern, indoor") << int(DesertModern) << int(Indoor) << false << 8;
        QTest::newRow("desert modern, outdoor") << int(DesertModern) << int(Outdoor) << false << 8;
        QTest::newRow("mediterranean, indoor: one") << int(Mediterranean) << int(Indoor) << true << 1;
        QTest::newRow("mediterranean, outdoor") << int(Mediterranean) << int(Outdoor) << false << 7;
        QTest::newRow("tropical, indoor") << int(Tropical) << int(Indoor) << false << 6;
        QTest::newRow("tropical, outdoor") << int(Tropical) << int(Outdoor) << false << 6;
        QTest::newRow("shady courtyard, indoor: two") << int(ShadyCourtyard) << int(Indoor) << false << 2;
        QTest::newRow("shady courtyard, outdoor, flat") << int(ShadyCourtyard) << int(Outdoor) << false << 5;
        QTest::newRow("shady courtyard, outdoor, corner") << int(ShadyCourtyard) << int(Outdoor) << true << 6;
        QTest::newRow("green office, indoor, flat") << int(GreenOffice) << int(Indoor) << false << 7;
        QTest::newRow("green office, outdoor: none") << int(GreenOffice) << int(Outdoor) << true << 0;
        QTest::newRow("kitchen garden, indoor") << int(KitchenGarden) << int(Indoor) << false << 5;
        QTest::newRow("kitchen garden, outdoor") << int(KitchenGarden) << int(Outdoor) << false << 7;
        QTest::newRow("zen garden, indoor") << int(ZenGarden) << int(Indoor) << false << 3;
        QTest::newRow("zen garden, outdoor, flat") << int(ZenGarden) << int(Outdoor) << false << 5;
        QTest::newRow("two look bits: only the fiddle-leaf fig is in both") << 3 << int(AnySpace) << true << 1;
        QTest::newRow("a bit above every look finds nothing") << 512 << int(AnySpace) << true << 0;
    }
    void findPlants()
    {
        QFETCH(int, look);
        QFETCH(int, space);
        QFETCH(bool, angle);
        QFETCH(int, count);
        QVariantList values{look, space};
        if (!angle)
            values << false;
        QSqlQuery query = run(findPlantsSql(look, space, angle), values);
        int rows = 0;
        QString lastSize;
        QString lastName;
        while (query.next()) {
            ++rows;
            const qint64 lookMask = query.value("look").toLongLong();
            const qint64 indoor = query.value("indoor").toLongLong();
            QCOMPARE(lookMask & look, qint64(look));
            QCOMPARE(indoor & space, qint64(space));
            if (!angle)
                QCOMPARE(query.value("angles").toInt(), 0);
            // Lists run from small to large, by name within a size.
            const QString size = query.value("size").toString();
            const QString name = query.value("name").toString();
            QVERIFY2(size > lastSize || (size == lastSize && name > lastName), qPrintable(name));
            lastSize = size;
            lastName = name;
        }
        QCOMPARE(rows, count);
    }

    // The visual-choice screen asks indoor or outdoor only when the look
    // offers more than two plants for both spaces at the photo's angle.
    void spaceQuestion_data()
    {
        QTest::addColumn<int>("look");
        QTest::addColumn<bool>("angle");
        QTest::addColumn<bool>("asks");
        QTest::newRow("desert modern asks") << int(DesertModern) << false << true;
        QTest::newRow("tropical asks") << int(Tropical) << false << true;
        QTest::newRow("kitchen garden asks") << int(KitchenGarden) << false << true;
        QTest::newRow("zen garden asks") << int(ZenGarden) << false << true;
        QTest::newRow("urban jungle, flat: two outdoor plants, no question") << int(UrbanJungle) << false << false;
        QTest::newRow("urban jungle, corner: the corner palm makes three") << int(UrbanJungle) << true << true;
        QTest::newRow("nordic calm is indoor only") << int(NordicCalm) << false << false;
        QTest::newRow("green office is indoor only") << int(GreenOffice) << true << false;
        QTest::newRow("mediterranean has one indoor plant") << int(Mediterranean) << false << false;
        QTest::newRow("shady courtyard has two indoor plants") << int(ShadyCourtyard) << true << false;
    }
    void spaceQuestion()
    {
        QFETCH(int, look);
        QFETCH(bool, angle);
        QFETCH(bool, asks);
        const bool tooMany = findPlants(look, Indoor, angle).size() > 2 && findPlants(look, Outdoor, angle).size() > 2;
        QCOMPARE(tooMany, asks);
    }

    void getLooks_data()
    {
        QTest::addColumn<int>("space");
        QTest::addColumn<QStringList>("looks");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("no space: every plant counts")
            << int(AnySpace)
            << QStringList{"Urban jungle 9", "Mediterranean terrace 7", "Desert modern 9", "Nordic calm 7",
                           "Tropical retreat 9", "Kitchen garden 7", "Shady courtyard 6", "Zen garden 8",
                           "Green office 8"}
            << QStringList{"Urban jungle", "Mediterranean terrace", "Desert modern", "Nordic calm", "Tropical retreat",
                           "Kitchen garden", "Shady courtyard", "Zen garden", "Green office"};
        QTest::newRow("indoor: the one-plant terrace is counted but not shown")
            << int(Indoor)
            << QStringList{"Urban jungle 9", "Mediterranean terrace 1", "Desert modern 8", "Nordic calm 7",
                           "Tropical retreat 6", "Kitchen garden 5", "Shady courtyard 2", "Zen garden 3",
                           "Green office 8"}
            << QStringList{"Urban jungle", "Desert modern", "Nordic calm", "Tropical retreat", "Kitchen garden",
                           "Shady courtyard", "Zen garden", "Green office"};
        QTest::newRow("outdoor: indoor-only looks are missing")
            << int(Outdoor)
            << QStringList{"Urban jungle 3", "Mediterranean terrace 7", "Desert modern 8", "Tropical retreat 6",
                           "Kitchen garden 7", "Shady courtyard 6", "Zen garden 6"}
            << QStringList{"Urban jungle", "Mediterranean terrace", "Desert modern", "Tropical retreat",
                           "Kitchen garden", "Shady courtyard", "Zen garden"};
    }
    void getLooks()
    {
        QFETCH(int, space);
        QFETCH(QStringList, looks);
        QFETCH(QStringList, shown);
        QSqlQuery query = run(kGetLooksSql, {space, space});
        QStringList got;
        QStringList gotShown;
        while (query.next()) {
            const QString name = query.value("name").toString();
            const int plants = query.value("plants").toInt();
            got << QStringLiteral("%1 %2").arg(name).arg(plants);
            if (plants > 1)
                gotShown << name;
        }
        QCOMPARE(got, looks);
        QCOMPARE(gotShown, shown);
    }

    void getLook_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("a look by its bit") << int(Mediterranean) << "Mediterranean terrace";
        QTest::newRow("the highest bit") << int(ZenGarden) << "Zen garden";
        QTest::newRow("no look has id 0") << 0 << "";
        QTest::newRow("two bits are no look") << 3 << "";
    }
    void getLook()
    {
        QFETCH(int, id);
        QFETCH(QString, name);
        QSqlQuery query = run(QStringLiteral("SELECT * FROM looks WHERE id = ? LIMIT 1"), {id});
        QCOMPARE(query.next() ? query.value("name").toString() : QString(), name);
    }

    void getItems_data()
    {
        QTest::addColumn<bool>("angle");
        QTest::addColumn<QStringList>("names");
        const QStringList flat{"Belly basket", "Ceramic planter", "Concrete planter", "Floor lamp", "Garden bench",
                               "Jute rug", "Lantern", "Plant stand", "Side table", "Storage basket",
                               "Terracotta pot", "Watering can"};
        QStringList corner = flat;
        corner << "Corner planter" << "Corner shelf";
        corner.sort();
        QTest::newRow("flat photo: corner pieces left out") << false << flat;
        QTest::newRow("corner photo: everything") << true << corner;
    }
    void getItems()
    {
        QFETCH(bool, angle);
        QFETCH(QStringList, names);
        QSqlQuery query = run(itemsSql(angle), angle ? QVariantList{} : QVariantList{false});
        QStringList got;
        while (query.next())
            got << query.value("name").toString();
        QCOMPARE(got, names);
    }

    void getFilters()
    {
        QSqlQuery query = run(QStringLiteral("SELECT * FROM filters"));
        QStringList got;
        while (query.next())
            got << QStringLiteral("%1 %2").arg(query.value("id").toInt()).arg(query.value("name").toString());
        QCOMPARE(got, (QStringList{"1 Low light", "2 Medium light", "4 Bright indirect", "8 Full sun"}));
    }

    // The editor filters the look's plants with (filters AND id) = id.
    void filterPlants_data()
    {
        QTest::addColumn<int>("look");
        QTest::addColumn<int>("space");
        QTest::addColumn<bool>("angle");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("nordic calm in low light")
            << int(NordicCalm) << int(AnySpace) << false << int(LowLight)
            << QStringList{"Parlour palm", "Peace lily", "Snake plant", "ZZ plant"};
        QTest::newRow("desert modern in low light: nothing")
            << int(DesertModern) << int(AnySpace) << true << int(LowLight) << QStringList{};
        QTest::newRow("urban jungle indoors in full sun, flat")
            << int(UrbanJungle) << int(Indoor) << false << int(FullSun) << QStringList{"Bird of paradise"};
        QTest::newRow("urban jungle indoors in full sun, corner")
            << int(UrbanJungle) << int(Indoor) << true << int(FullSun)
            << QStringList{"Bird of paradise", "Giant bird of paradise"};
        QTest::newRow("shady courtyard in medium light, flat")
            << int(ShadyCourtyard) << int(AnySpace) << false << int(MediumLight)
            << QStringList{"Bird's nest fern", "Bigleaf hydrangea", "Blue hosta", "Boston fern", "Box ball"};
        QTest::newRow("green office in bright indirect light")
            << int(GreenOffice) << int(Indoor) << true << int(BrightIndirect)
            << QStringList{"Golden pothos", "Snake plant", "Dragon tree", "Rubber plant"};
    }
    void filterPlants()
    {
        QFETCH(int, look);
        QFETCH(int, space);
        QFETCH(bool, angle);
        QFETCH(int, filter);
        QFETCH(QStringList, names);
        QVariantList values{look, space};
        if (!angle)
            values << false;
        QSqlQuery query = run(findPlantsSql(look, space, angle), values);
        QStringList kept;
        while (query.next())
            if ((query.value("filters").toLongLong() & filter) == filter)
                kept << query.value("name").toString();
        QCOMPARE(kept, names);
    }

    // Rules every row keeps so that the screens built on the catalogue work.
    void rowsAreWellFormed()
    {
        const QRegularExpression baseName(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)*$"));
        const QRegularExpression pngName(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)*\\.png$"));
        const QRegularExpression markup(QStringLiteral("[<>&]"));

        qint64 lookBits = 0;
        QSqlQuery looks = run(QStringLiteral("SELECT id, name, file, thumb, description FROM looks"));
        while (looks.next()) {
            const qint64 id = looks.value(0).toLongLong();
            QVERIFY2(id > 0 && (id & (id - 1)) == 0, "a look id is one bit");
            lookBits |= id;
            QVERIFY(baseName.match(looks.value(2).toString()).hasMatch());
            QVERIFY(baseName.match(looks.value(3).toString()).hasMatch());
            QVERIFY(!looks.value(4).toString().isEmpty());
            QVERIFY2(findPlants(int(id), AnySpace, true).size() >= 4, qPrintable(looks.value(1).toString()));
        }
        qint64 filterBits = 0;
        QSqlQuery filters = run(QStringLiteral("SELECT id FROM filters"));
        while (filters.next()) {
            const qint64 id = filters.value(0).toLongLong();
            QVERIFY2(id > 0 && (id & (id - 1)) == 0, "a filter id is one bit");
            filterBits |= id;
        }

        int withoutPopup = 0;
        int plants = 0;
        QSet<QString> files;
        QSqlQuery rows = run(QStringLiteral("SELECT name, file, look, indoor, filters, size, angles, genus, species, "
                                            "description, popup FROM plants"));
        while (rows.next()) {
            ++plants;
            const QString name = rows.value(0).toString();
            const QByteArray what = name.toUtf8();
            QVERIFY2(pngName.match(rows.value(1).toString()).hasMatch(), what.constData());
            QVERIFY2(!files.contains(rows.value(1).toString()), what.constData());
            files.insert(rows.value(1).toString());
            const qint64 look = rows.value(2).toLongLong();
            QVERIFY2(look != 0 && (look & ~lookBits) == 0, what.constData());
            QVERIFY2(QList<qint64>({1, 2, 3}).contains(rows.value(3).toLongLong()), what.constData());
            const qint64 filterMask = rows.value(4).toLongLong();
            QVERIFY2(filterMask != 0 && (filterMask & ~filterBits) == 0, what.constData());
            QVERIFY2(QStringList({"1", "2", "3"}).contains(rows.value(5).toString()), what.constData());
            QVERIFY2(QList<int>({0, 1}).contains(rows.value(6).toInt()), what.constData());
            QVERIFY2(!rows.value(7).toString().isEmpty() && !rows.value(8).toString().isEmpty(), what.constData());
            // Captions and popups are shown as HTML.
            for (int column : {0, 9, 10})
                QVERIFY2(!markup.match(rows.value(column).toString()).hasMatch(), what.constData());
            QVERIFY2(!rows.value(9).toString().isEmpty(), what.constData());
            if (rows.value(10).toString().isEmpty())
                ++withoutPopup;
        }
        QVERIFY2(withoutPopup > 0 && withoutPopup * 5 < plants, "a few plants have no information popup");

        QSqlQuery items = run(QStringLiteral("SELECT name, file, angles FROM items"));
        while (items.next()) {
            QVERIFY(pngName.match(items.value(1).toString()).hasMatch());
            QVERIFY(!markup.match(items.value(0).toString()).hasMatch());
            QVERIFY(QList<int>({0, 1}).contains(items.value(2).toInt()));
        }
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
