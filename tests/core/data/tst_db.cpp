/*
 * Runs DB against small SQLite files written by CatalogueFixture and compares the rows, errors and
 * alerts that come back with fixed expectations. Before each test, init() rewrites the catalogue
 * and reopens it on the one DB the tests share, so a test may drop tables or switch files without
 * spoiling the next. Answers arrive later through the event loop: a test hands over a callback,
 * lets the query call return, and only then waits. Checks on the result belong after that wait.
 */
#include "CatalogueFixture.h"
#include "ModelNames.h"
#include "QueryReply.h"

#include "controllers/AlertPopup.h"
#include "data/CatalogueStatement.h"
#include "data/DB.h"
#include "data/DbWorker.h"
#include "data/models/Filter.h"
#include "data/models/Item.h"
#include "data/models/Look.h"
#include "data/models/Plant.h"
#include "utils/AppPaths.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Turns the asynchronous open into a yes or no. Both spies are connected before init() so that
// neither signal can be missed, and the wait ends on whichever comes first.
bool openCatalogue(DB *db, const QString &file)
{
    QSignalSpy success(db, &DB::databaseSetupSuccess);
    QSignalSpy failure(db, &DB::databaseSetupError);
    db->init(file);
    // The second success check is needed because a failure signal also ends the wait; a timeout
    // gives false as well.
    return QTest::qWaitFor([&] { return !success.isEmpty() || !failure.isEmpty(); }, 5000) && !success.isEmpty();
}
} // namespace

// Qt Test runs initTestCase() once, then init() before each test function and again before each
// row of its _data function. Members are destroyed in reverse order, so the DB goes before the
// popup it points to and before the temporary directory that holds its file.
class TestDB : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_file;
    AlertPopup m_alerts;
    DB m_db {&m_alerts};

    DB *db() { return &m_db; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("catalogue.sqlite"));
    }

    // Reopening matters as much as rewriting: the previous test may have left the DB on another
    // file, or on none after a failed open.
    void init()
    {
        QVERIFY(CatalogueFixture::standard().write(m_file));
        QVERIFY(openCatalogue(db(), m_file));
    }

    // Look and space are bit masks, and 0 means no restriction. The expected lists also fix the
    // order, size first and then name: Aloe, Basil and Ivy come before the size 2 plants Cactus
    // and Fern.
    void findPlants_data()
    {
        QTest::addColumn<double>("look");
        QTest::addColumn<int>("space");
        QTest::addColumn<bool>("angle");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no look, both spaces, corner: every plant by size then name")
                << 0.0 << 0 << true << QStringList {"Aloe", "Basil", "Ivy", "Cactus", "Fern", "Palm"};
        // A plant fits when its mask shares the bit: 5 is 4+1 and 12 is 8+4, so both contain 4,
        // while 8 & 4 is 0.
        QTest::newRow("look 4 takes masks 5, 12 and 4, not 8")
                << 4.0 << 0 << true << QStringList {"Aloe", "Basil", "Fern"};
        // Outdoor is bit 2, so mask 3 (1+2) counts as outdoor and as indoor; Basil and Cactus
        // therefore appear in this row and in the next.
        QTest::newRow("outdoor takes indoor masks 2 and 3, not 1")
                << 0.0 << 2 << true << QStringList {"Aloe", "Basil", "Cactus", "Palm"};
        QTest::newRow("indoor takes masks 1 and 3")
                << 0.0 << 1 << true << QStringList {"Basil", "Ivy", "Cactus", "Fern"};
        // The same query as the row above but without a corner, so the one difference is that Ivy
        // drops out.
        QTest::newRow("flat photo leaves out corner-only plants")
                << 0.0 << 1 << false << QStringList {"Basil", "Cactus", "Fern"};
        // The conditions are combined with "and": Fern fits look 4 but is not an outdoor plant,
        // Cactus and Palm are outdoor but lack the look.
        QTest::newRow("look and space together") << 4.0 << 2 << true << QStringList {"Aloe", "Basil"};
        QTest::newRow("a look no plant has") << 32.0 << 0 << true << QStringList {};
    }
    void findPlants()
    {
        QFETCH(double, look);
        QFETCH(int, space);
        QFETCH(bool, angle);
        QFETCH(QStringList, expected);
        QueryReply<PlantList> reply;
        db()->findPlants(look, reply.callback(), space, angle);
        QVERIFY(reply.wait());
        // Meaningful because wait() marks the call as returned before it starts the event loop; a
        // callback run within findPlants() would have been recorded as inside.
        QVERIFY(!reply.arrivedInsideCall);
        QCOMPARE(reply.error, QString());
        QCOMPARE(names(reply.result), expected);
    }

    // Follows one row through every column into its model, including the conversion of numeric
    // masks to text. A column bound to the wrong property shows up here.
    void findPlantsCopiesTheRow()
    {
        QueryReply<PlantList> reply;
        db()->findPlants(0, reply.callback(), 0, true);
        QVERIFY(reply.wait());
        const auto aloe = reply.result.where("name", "Aloe");
        // Checked before at(0), so that a missing row fails the test instead of indexing an empty
        // list.
        QCOMPARE(aloe.length(), 1);
        const Plant &p = *aloe.at(0);
        QCOMPARE(p.id(), 2.0);
        QCOMPARE(p.storedFile(), QStringLiteral("aloe.png"));
        QCOMPARE(p.look(), QStringLiteral("12")); // stored as a number, read as its text
        QCOMPARE(p.indoor(), QStringLiteral("2"));
        QCOMPARE(p.size(), QStringLiteral("1"));
        QCOMPARE(p.filters(), 3);
        QCOMPARE(p.genus(), QStringLiteral("Genus2"));
        QCOMPARE(p.description(), QStringLiteral("Needs sun"));
        QCOMPARE(p.popup(), QStringLiteral("Handle with care"));
        QCOMPARE(p.updated(), QStringLiteral("15"));
        QCOMPARE(p.count(), 1.0);
        QVERIFY(p.exists());
        // The rows are read on a database thread, but the models are QObjects used here, so they
        // must belong to the thread that asked.
        QVERIFY(p.thread() == thread());
    }

    void aReadOfManyPartsKeepsEveryRowAndValue()
    {
        // More rows than the database thread hands over at once, with values
        // that repeat for a few rows and then change, and NULLs among them.
        CatalogueFixture f = CatalogueFixture::standard();
        f.plants.clear();
        // Two full parts and a remainder of 7, so the read crosses two part boundaries and ends on
        // a part that is not full.
        const int count = int(DbWorker::PART_ROWS) * 2 + 7;
        // Integer division gives 1 for the first third of the rows, then 2, then 3. Since the size
        // never falls as i grows, sorting by size keeps the rows in the order they were made.
        const auto sizeOf = [](int i) { return 1 + i * 3 / count; };
        // Three neighbours share a text: rows 0 to 2 get "kind 0", rows 3 to 5 get "kind 1".
        const auto descriptionOf = [](int i) { return QStringLiteral("kind %1").arg(i / 3); };
        // Every fifth row is NULL, the others mix short runs and changes: rows 0 to 8 give NULL,
        // 21, 20, 30, 30, NULL, 30, 21, 20.
        const auto updatedOf = [](int i) { return i % 5 == 0 ? QVariant() : QVariant(i % 7 < 3 ? 20 + i % 2 : 30); };
        for (int i = 0; i < count; ++i) {
            // The number is padded to five digits because names sort as text: without padding
            // "Plant 10" would come before "Plant 2", and result row i would no longer be fixture
            // row i.
            CatalogueFixture::PlantRow row {i + 1, QStringLiteral("Plant %1").arg(i, 5, 10, QLatin1Char('0')), 1, 1};
            row.size = sizeOf(i);
            row.updated = updatedOf(i);
            row.description = descriptionOf(i);
            f.plants.append(row);
        }
        QVERIFY(f.write(m_file));
        // init() has already opened the standard catalogue, so the new content needs an open of
        // its own.
        QVERIFY(openCatalogue(db(), m_file));

        QueryReply<PlantList> reply;
        db()->findPlants(0, reply.callback(), 0, true);
        QVERIFY(reply.wait());
        QCOMPARE(reply.error, QString());
        // Compared before the loop, which indexes the result up to count.
        QCOMPARE(reply.result.length(), count);
        for (int i = 0; i < count; ++i) {
            const Plant &p = *reply.result.at(i);
            QCOMPARE(p.id(), double(i + 1));
            QCOMPARE(p.size(), QString::number(sizeOf(i)));
            QCOMPARE(p.description(), descriptionOf(i));
            // NULL has to stay distinguishable: updated() gives an empty string for it, and
            // hasUpdated() tells that no stamp was there.
            QCOMPARE(p.hasUpdated(), !updatedOf(i).isNull());
            QCOMPARE(p.updated(), updatedOf(i).isNull() ? QString() : updatedOf(i).toString());
        }
    }

    // Each expected entry is "name:count", where the count covers just the plants that fit the
    // space. Kitchen holds Aloe (outdoor), Fern (indoor) and Basil (both): 2 indoors, 2 outdoors,
    // but 3 for both spaces, because Basil is counted once. The order is not by name, as Garden
    // comes last.
    void getLooks_data()
    {
        QTest::addColumn<int>("space");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("indoor: outdoor-only look missing, counts of indoor plants")
                << 1 << QStringList {"Desert:1", "Jungle:2", "Kitchen:2"};
        QTest::newRow("outdoor") << 2 << QStringList {"Desert:1", "Kitchen:2", "Garden:2"};
        QTest::newRow("both spaces; a look without plants never shows")
                << 0 << QStringList {"Desert:1", "Jungle:2", "Kitchen:3", "Garden:2"};
    }
    void getLooks()
    {
        QFETCH(int, space);
        QFETCH(QStringList, expected);
        QueryReply<LookList> reply;
        db()->getLooks(reply.callback(), space);
        QVERIFY(reply.wait());
        QVERIFY(!reply.arrivedInsideCall);
        QCOMPARE(reply.error, QString());
        QStringList got;
        for (const auto &look : reply.result)
            got << look->name() + ':' + QString::number(look->plants());
        QCOMPARE(got, expected);
    }

    // A lookup by id fills in no plant count, so Kitchen reports 0 here although getLooks() counts
    // its plants. An id without a row is an ordinary answer: a null pointer and no error.
    void getLook()
    {
        QueryReply<QSharedPointer<Look>> found;
        db()->getLook(4, found.callback());
        QVERIFY(found.wait());
        QVERIFY(found.result);
        QCOMPARE(found.result->name(), QStringLiteral("Kitchen"));
        QCOMPARE(found.result->storedThumb(), QStringLiteral("kitchen-thumb"));
        QCOMPARE(found.result->plants(), 0.0);

        // A fresh reply is needed for the second query, since arrived stays true once set and
        // wait() on the old one would return at once.
        QueryReply<QSharedPointer<Look>> missing;
        db()->getLook(3, missing.callback());
        QVERIFY(missing.wait());
        QCOMPARE(missing.error, QString());
        QVERIFY(!missing.result);
    }

    void getItems_data()
    {
        QTest::addColumn<bool>("angle");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("flat photo: flat-wall objects only") << false << QStringList {"Armchair", "Lamp"};
        QTest::newRow("corner photo: all, by name") << true << QStringList {"Armchair", "Corner shelf", "Lamp"};
    }
    void getItems()
    {
        QFETCH(bool, angle);
        QFETCH(QStringList, expected);
        QueryReply<ItemList> reply;
        db()->getItems(reply.callback(), angle);
        QVERIFY(reply.wait());
        QVERIFY(!reply.arrivedInsideCall);
        QCOMPARE(names(reply.result), expected);
    }

    // The order is not by name, and the third entry has id 4: filter ids are single bits, which
    // lets them be tested against a plant's mask.
    void getFilters()
    {
        QueryReply<FilterList> reply;
        db()->getFilters(reply.callback());
        QVERIFY(reply.wait());
        QCOMPARE(names(reply.result), (QStringList {"Low light", "Pet friendly", "Air purifying"}));
        QCOMPARE(reply.result.at(2)->id(), 4.0);
    }

    // A plant stays when (mask & filter) == filter, and the kept plants stay in input order.
    void filterPlants_data()
    {
        QTest::addColumn<double>("filter");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("filter 2 keeps masks 2, 3 and 6, drops 4") << 2.0 << QStringList {"Fern", "Aloe", "Palm"};
        QTest::newRow("filter 1") << 1.0 << QStringList {"Aloe", "Cactus"};
        // 6 is 4+2: Palm's 6 & 6 is 6, but Fern's 2 and Ivy's 4 each cover one bit and are
        // dropped.
        QTest::newRow("two bits at once need both") << 6.0 << QStringList {"Palm"};
        // mask & 0 equals 0 for any mask, so even Basil with mask 0 passes.
        QTest::newRow("filter 0 keeps everything")
                << 0.0 << QStringList {"Fern", "Aloe", "Palm", "Ivy", "Basil", "Cactus"};
    }
    void filterPlants()
    {
        QFETCH(double, filter);
        QFETCH(QStringList, expected);
        PlantList input;
        const QList<std::pair<QString, int>> rows = {{"Fern", 2}, {"Aloe", 3},  {"Palm", 6},
                                                     {"Ivy", 4},  {"Basil", 0}, {"Cactus", 1}};
        for (const auto &[name, mask] : rows) {
            auto plant = QSharedPointer<Plant>::create();
            plant->setName(name);
            plant->setFilters(mask);
            input.append(plant);
        }
        Filter f;
        f.setId(filter);
        // A static call on a list built in code; the catalogue plays no part in the result.
        const PlantList kept = DB::filterPlants(input, f);
        QCOMPARE(names(kept), expected);
        QCOMPARE(input.length(), 6); // the input list is left as it was
        if (!kept.isEmpty())
            QVERIFY(kept.at(0) == input.where("name", kept.at(0)->name()).at(0)); // same models, not copies
    }

    // Each row names the table to drop and the query that then fails. getLooks fails without the
    // plants table because it counts plants.
    void failedQueryAlertsAndDeliversEmptyLater_data()
    {
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<QString>("query");
        QTest::newRow("plants table gone, findPlants") << "plants"
                                                       << "findPlants";
        QTest::newRow("plants table gone, getLooks joins it") << "plants"
                                                              << "getLooks";
        QTest::newRow("items table gone, getItems") << "items"
                                                    << "getItems";
        QTest::newRow("filters table gone, getFilters") << "filters"
                                                        << "getFilters";
    }
    void failedQueryAlertsAndDeliversEmptyLater()
    {
        QFETCH(QString, dropped);
        QFETCH(QString, query);
        // Dropped over a separate connection while the DB has the file open, so the failure comes
        // when the query runs and not when the catalogue is opened.
        QVERIFY(CatalogueFixture::exec(m_file, "DROP TABLE " + dropped));
        QSignalSpy alerts(&m_alerts, &AlertPopup::requested);
        QSignalSpy failures(db(), &DB::queryFailed);

        int alertsWhenCalledBack = -1;
        bool returned = false;
        bool insideCall = false;
        bool arrived = false;
        QString error;
        qsizetype length = -1;
        // Shared by the four callbacks, whose list types differ. It records the alert count at the
        // moment of the callback, since a count taken after the wait could not tell which came
        // first.
        auto done = [&](const QString &e, qsizetype n) {
            insideCall = !returned;
            alertsWhenCalledBack = static_cast<int>(alerts.size());
            error = e;
            length = n;
            arrived = true;
        };
        DB *db = this->db();
        if (query == "findPlants")
            db->findPlants(
                    0, [&](const QString &e, const PlantList &l) { done(e, l.length()); }, 0, true);
        else if (query == "getLooks")
            db->getLooks([&](const QString &e, const LookList &l) { done(e, l.length()); });
        else if (query == "getItems")
            db->getItems([&](const QString &e, const ItemList &l) { done(e, l.length()); }, true);
        else
            db->getFilters([&](const QString &e, const FilterList &l) { done(e, l.length()); });
        // Must stay directly after the call, before anything runs the event loop, or a proper late
        // callback would look like one from inside the call.
        returned = true;
        QVERIFY(alerts.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(arrived, 5000);

        QVERIFY(!insideCall);
        // SQLite names the missing table in its message, which ties the error to the dropped table
        // and not to some other failure.
        QVERIFY(error.contains(dropped));
        QCOMPARE(length, 0);
        QCOMPARE(alertsWhenCalledBack, 1); // the alert is up before the callback runs
        QCOMPARE(alerts.at(0).at(1).toString(), QStringLiteral("WARNING"));
        // The alert ends with the same error text that the callback received, so both reports
        // describe one failure.
        QCOMPARE(alerts.at(0).at(2).toString(),
                 QStringLiteral("Yay! Something went wrong.\nRestart the app and try again, please.\n ") + error);
        QCOMPARE(failures.size(), 1);
    }

    // One failed statement must not block the connection: the next query, on a table that still
    // exists, answers with all its rows and no error.
    void queriesAfterTheFailureStillWork()
    {
        QVERIFY(CatalogueFixture::exec(m_file, "DROP TABLE items"));
        QueryReply<ItemList> failed;
        db()->getItems(failed.callback());
        QVERIFY(failed.wait());
        QVERIFY(!failed.error.isEmpty());
        QueryReply<FilterList> next;
        db()->getFilters(next.callback());
        QVERIFY(next.wait());
        QCOMPARE(next.error, QString());
        QCOMPARE(next.result.length(), 3);
    }

    // Three arguments become five bound values: look twice, then space twice, then the angle flag.
    // The order of the list has to follow the order of the placeholders in the SQL.
    void statementsHoldOnlyTheirShape()
    {
        // Every value is bound: two calls with different values share one text.
        const CatalogueStatement a = CatalogueStatement::findPlants(4, 2, false);
        const CatalogueStatement b = CatalogueStatement::findPlants(8, 1, false);
        QCOMPARE(a.sql, b.sql);
        QCOMPARE(a.values, (QVariantList {qint64(4), qint64(4), 2, 2, false}));
        QCOMPARE(CatalogueStatement::getLooks(1).sql, CatalogueStatement::getLooks(2).sql);
        QCOMPARE(CatalogueStatement::getLook(3).sql, CatalogueStatement::getLook(7).sql);
        QCOMPARE(CatalogueStatement::getLook(3).values, QVariantList {3.0});
    }

    // Stores quotes, a comment marker, LIKE wildcards and a backslash and expects them back
    // unchanged. Getting both rows also shows that the DROP TABLE inside the name stayed plain
    // text.
    void textWithSqlMetacharactersComesBackVerbatim()
    {
        CatalogueFixture f = CatalogueFixture::standard();
        const QString tricky = QStringLiteral("O'Brien's \"fern\"; DROP TABLE plants; --");
        const QString percent = QStringLiteral("100% _wild_ \\ fern");
        // Values follow the field order of PlantRow, with size in sixth place: 1 for the tricky
        // row and 2 for the plain one, which fixes the order of the result.
        f.plants = {{1, tricky, 1, 1, 0, 1, 0, QStringLiteral("1"), percent, QStringLiteral("')--")},
                    {2, QStringLiteral("Plain"), 1, 1, 0, 2, 0, QStringLiteral("1")}};
        QVERIFY(f.write(m_file));
        QVERIFY(openCatalogue(db(), m_file));
        QueryReply<PlantList> reply;
        db()->findPlants(1, reply.callback(), 1, false);
        QVERIFY(reply.wait());
        QCOMPARE(reply.error, QString());
        QCOMPARE(names(reply.result), (QStringList {tricky, "Plain"}));
        QCOMPARE(reply.result.at(0)->description(), percent);
        QCOMPARE(reply.result.at(0)->popup(), QStringLiteral("')--"));
        QVERIFY(reply.result.at(0)->fullCaption().startsWith("<u>O'BRIEN'S \"FERN\"; DROP TABLE PLANTS; --</u><br>"));
    }

    // The query is issued before the event loop has run, so the open has not been announced yet.
    // The old catalogue has three filters, so the single name proves that the answer came from the
    // new file.
    void queriesQueuedBehindTheOpenRunOnTheNewFile()
    {
        CatalogueFixture f = CatalogueFixture::standard();
        f.filters = {{8, QStringLiteral("Only one")}};
        const QString other = m_dir.filePath(QStringLiteral("other.sqlite"));
        QVERIFY(f.write(other));
        QSignalSpy success(db(), &DB::databaseSetupSuccess);
        db()->init(other);
        QueryReply<FilterList> reply;
        db()->getFilters(reply.callback());
        QVERIFY(reply.wait());
        QCOMPARE(success.size(), 1);
        QCOMPARE(names(reply.result), QStringList {"Only one"});
    }

    void openFails_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing file") << "missing";
        QTest::newRow("file that is not SQLite") << "garbage";
        QTest::newRow("SQLite file without the catalogue tables") << "empty";
        QTest::newRow("a directory") << "directory";
    }
    // init() has just opened a good catalogue, so isOpen() being false at the end also shows that
    // a failed open does not leave the earlier one in use.
    void openFails()
    {
        QFETCH(QString, kind);
        // A file name per kind keeps the rows from meeting each other's leftovers in the shared
        // directory.
        const QString file = m_dir.filePath("broken-" + kind + ".sqlite");
        if (kind == "garbage") {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            // 4096 bytes without the SQLite header; the QFile closes at the end of this block, so
            // the bytes are on disk before init() reads them.
            out.write(QByteArray(4096, 'x'));
        } else if (kind == "empty") {
            // A valid database with an unrelated table: SQLite itself opens it without complaint,
            // so the failure has to come from a check of the content.
            QVERIFY(CatalogueFixture::exec(file, "CREATE TABLE other (a)"));
        } else if (kind == "directory") {
            QVERIFY(QDir(m_dir.path()).mkpath("broken-directory.sqlite"));
        }
        QSignalSpy success(db(), &DB::databaseSetupSuccess);
        QSignalSpy failure(db(), &DB::databaseSetupError);
        db()->init(file);
        QVERIFY(failure.isEmpty()); // announced later, not from inside init
        QVERIFY(failure.wait(5000));
        QCOMPARE(success.size(), 0);
        QVERIFY(!db()->isOpen());
        QVERIFY(!db()->setupError().isEmpty());
        if (kind == "missing")
            QVERIFY(!QFile::exists(file)); // opening never creates an empty catalogue

        // Reads on a catalogue that failed to open report an error, and still deliver.
        QueryReply<PlantList> reply;
        db()->findPlants(0, reply.callback());
        QVERIFY(reply.wait());
        QVERIFY(!reply.error.isEmpty());
        QVERIFY(reply.result.isEmpty());
    }

    // An empty file name falls back to assets/database.sqlite under the install directory. The
    // "Shipped" filter tells that file from the standard catalogue.
    void withoutAFileTheShippedCatalogueOpens()
    {
        QTemporaryDir install;
        QVERIFY(QDir(install.path()).mkpath("assets"));
        CatalogueFixture f = CatalogueFixture::standard();
        f.filters = {{1, QStringLiteral("Shipped")}};
        QVERIFY(f.write(install.filePath("assets/database.sqlite")));
        AppPaths::setInstallDirForTesting(install.path());
        const bool opened = openCatalogue(db(), QString());
        const QString file = db()->fileName();
        // The override is global, so it is undone before the first check on the outcome: a failing
        // QVERIFY returns from the function and would leave it set for later tests.
        AppPaths::setInstallDirForTesting(QString());
        QVERIFY(opened);
        QCOMPARE(file, install.filePath("assets/database.sqlite"));
        QueryReply<FilterList> reply;
        db()->getFilters(reply.callback());
        QVERIFY(reply.wait());
        QCOMPARE(names(reply.result), QStringList {"Shipped"});
    }

    // An app-storage:/ path resolves inside the directory named by the environment variable, which
    // must therefore be set before the open. It is unset before the checks, as a failing one
    // returns early.
    void storageContentPathOpens()
    {
        QTemporaryDir storage;
        qputenv("VERDANTA_DATA_DIR", storage.path().toUtf8());
        QVERIFY(CatalogueFixture::standard().write(storage.filePath("database.sqlite")));
        const bool opened = openCatalogue(db(), QStringLiteral("app-storage:/database.sqlite"));
        qunsetenv("VERDANTA_DATA_DIR");
        QVERIFY(opened);
        QCOMPARE(db()->fileName(), storage.filePath("database.sqlite"));
    }
};

// Starts a QCoreApplication without a GUI; its event loop is what delivers the late answers. The
// moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDB)
#include "tst_db.moc"
