// Median time per catalogue read on a generated catalogue of 10,000 plants and
// 50 looks: through DB (worker thread, models, queued callback), through a
// plain QSqlQuery on the calling thread, and through the SQLite C API.

#include "controllers/AlertPopup.h"
#include "data/CatalogueStatement.h"
#include "data/DB.h"
#include "data/models/Look.h"
#include "data/models/Plant.h"
#include "debug/Debugger.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextStream>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
constexpr int kPlants = 10000;
// A look's id is a single bit of a qint64, so this count has to stay below 64. With 50 looks the
// highest id is 1 << 49, which a double still holds exactly.
constexpr int kLooks = 50;
// An odd count, so that median() finds a true middle: index 41 / 2 = 20 has 20 samples on either
// side.
constexpr int kRuns = 41;

// Takes SQLite's three success codes as good, since sqlite3_step answers SQLITE_DONE or SQLITE_ROW
// where other calls answer SQLITE_OK. On anything else it prints the connection's last message, so
// it has to run before another call on db replaces that message.
bool check(int rc, sqlite3 *db, const char *what)
{
    if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW)
        return true;
    std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(db));
    return false;
}

// Builds the catalogue file from nothing and closes it again; the file has to be new, as CREATE
// TABLE fails on a table that exists. False means that a checked step failed and its message is on
// stderr.
bool generate(const QString &file)
{
    sqlite3 *db = nullptr;
    if (!check(sqlite3_open(file.toUtf8().constData(), &db), db, "open"))
        return false;
    // The text ends with BEGIN, so all the inserts below share one transaction, which the last
    // batch commits. Without it each of the 10,000 plants would be a transaction of its own, with
    // its own write to disk.
    const char *schema =
            "CREATE TABLE plants (id INTEGER PRIMARY KEY, name TEXT, file TEXT, angles INTEGER, updated TEXT,"
            " genus TEXT, species TEXT, description TEXT, look INTEGER, size INTEGER, indoor INTEGER,"
            " filters INTEGER, popup TEXT);"
            "CREATE TABLE looks (id INTEGER PRIMARY KEY, name TEXT, file TEXT, thumb TEXT, description TEXT,"
            " updated TEXT, position INTEGER);"
            "CREATE TABLE items (id INTEGER PRIMARY KEY, name TEXT, file TEXT, angles INTEGER, updated TEXT);"
            "CREATE TABLE filters (id INTEGER PRIMARY KEY, name TEXT);"
            "CREATE TABLE info (key TEXT, value TEXT);"
            "INSERT INTO info VALUES ('version', '1700000000');"
            "BEGIN;";
    if (!check(sqlite3_exec(db, schema, nullptr, nullptr, nullptr), db, "schema"))
        return false;

    // The fixed seed gives the same catalogue on each run, so times from different runs compare.
    QRandomGenerator random(42);
    sqlite3_stmt *plant = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO plants VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)", -1, &plant, nullptr);
    for (int i = 1; i <= kPlants; ++i) {
        // Each plant belongs to two or three of the looks.
        qint64 looks = 0;
        // The limit is drawn again at each test: k = 0 and 1 pass either way, k = 2 passes when
        // the draw is 1, and k = 3 fails. That makes two or three draws; a look drawn twice sets
        // the same bit once.
        for (int k = 0; k < 2 + int(random.bounded(2)); ++k)
            looks |= qint64(1) << random.bounded(kLooks);
        const QByteArray name = "Plant " + QByteArray::number(random.bounded(100000)) + ' ' + QByteArray::number(i);
        const QByteArray fileName = "plant-" + QByteArray::number(i) + ".png";
        const QByteArray description = "A plant that likes " + QByteArray::number(i % 17) + " hours of light";
        sqlite3_bind_int64(plant, 1, i);
        // SQLITE_TRANSIENT makes SQLite copy the text, as the byte arrays die at the end of this
        // round. The literals bound with SQLITE_STATIC live as long as the program and need no
        // copy.
        sqlite3_bind_text(plant, 2, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(plant, 3, fileName.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(plant, 4, random.bounded(4) == 0 ? 1 : 0);
        sqlite3_bind_text(plant, 5, "1690000000", -1, SQLITE_STATIC);
        sqlite3_bind_text(plant, 6, "Genus", -1, SQLITE_STATIC);
        sqlite3_bind_text(plant, 7, "species", -1, SQLITE_STATIC);
        sqlite3_bind_text(plant, 8, description.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(plant, 9, looks);
        sqlite3_bind_int(plant, 10, 1 + int(random.bounded(3)));
        sqlite3_bind_int(plant, 11, 1 + int(random.bounded(3)));
        sqlite3_bind_int(plant, 12, int(random.bounded(64)));
        // Every fifth plant carries a popup text; the others get an empty string, not NULL.
        sqlite3_bind_text(plant, 13, i % 5 ? "" : "Keep away from pets", -1, SQLITE_STATIC);
        if (!check(sqlite3_step(plant), db, "plant"))
            return false;
        // A stepped statement takes new values only after a reset. The old bindings survive it,
        // but the next round sets all 13 again.
        sqlite3_reset(plant);
    }
    sqlite3_finalize(plant);

    sqlite3_stmt *look = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO looks VALUES (?,?,?,?,?,?,?)", -1, &look, nullptr);
    for (int k = 0; k < kLooks; ++k) {
        const QByteArray name = "Look " + QByteArray::number(k);
        // The id is the same bit that the plants' look column uses, so look 7 has id 128 and a
        // plant belongs to it when that bit is set.
        sqlite3_bind_int64(look, 1, qint64(1) << k);
        sqlite3_bind_text(look, 2, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(look, 3, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(look, 4, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(look, 5, "A curated look", -1, SQLITE_STATIC);
        sqlite3_bind_text(look, 6, "1690000000", -1, SQLITE_STATIC);
        // Positions run against the ids: the first look gets 50 and the last gets 1, so ordering
        // by position differs from ordering by id.
        sqlite3_bind_int(look, 7, kLooks - k);
        if (!check(sqlite3_step(look), db, "look"))
            return false;
        sqlite3_reset(look);
    }
    sqlite3_finalize(look);
    // COMMIT closes the transaction opened with the schema. The result is kept in a variable
    // because the message has to be read before the connection is closed.
    const bool ok = check(sqlite3_exec(db,
                                       "INSERT INTO items VALUES (1, 'Lamp', 'lamp.png', 0, NULL);"
                                       "INSERT INTO filters VALUES (1, 'Low light');"
                                       "COMMIT;",
                                       nullptr, nullptr, nullptr),
                          db, "commit");
    sqlite3_close(db);
    return ok;
}

// Takes the samples by value, so sorting leaves the caller's order alone. The list must not be
// empty; with an even count this picks the upper of the two middle values.
double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// One read through DB: from the call until its callback has run on this thread.
double timeDb(const std::function<void(std::function<void(qsizetype)>)> &query, qsizetype *rows)
{
    QElapsedTimer timer;
    // The callback writes to this flag and to *rows by reference. That holds because the function
    // does not return before the callback has run.
    bool done = false;
    timer.start();
    query([&](qsizetype n) {
        *rows = n;
        done = true;
    });
    // The callback arrives through this thread's event loop, so the loop has to be turned here.
    // WaitForMoreEvents sleeps between events instead of spinning.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return timer.nsecsElapsed() / 1e6;
}

// Times the whole path on an open connection: looking it up by name, preparing, binding, running
// and reading each value as text.
double timeQt(const QString &connection, const CatalogueStatement &statement, qsizetype *rows)
{
    QElapsedTimer timer;
    timer.start();
    QSqlQuery query(QSqlDatabase::database(connection));
    // Has to be set before the query is prepared. It spares the driver from keeping rows for
    // stepping backwards, so each row is read once and dropped.
    query.setForwardOnly(true);
    query.prepare(statement.sql);
    for (const QVariant &value : statement.values)
        query.addBindValue(value);
    query.exec();
    // Counted once, since building the record for each row would add to the time measured.
    const int columns = query.record().count();
    qsizetype n = 0;
    qsizetype bytes = 0;
    while (query.next()) {
        for (int c = 0; c < columns; ++c)
            bytes += query.value(c).toString().size();
        ++n;
    }
    *rows = n;
    const double ms = timer.nsecsElapsed() / 1e6;
    // A sum of sizes is not negative, so this returns ms. Testing the sum gives the text reads a
    // use, which keeps them part of the work.
    return bytes < 0 ? -1 : ms;
}

// The same work as timeQt without Qt's SQL layer; converting the statement to UTF-8 and finalizing
// it both count towards the time.
double timeC(sqlite3 *db, const CatalogueStatement &statement, qsizetype *rows)
{
    QElapsedTimer timer;
    timer.start();
    sqlite3_stmt *stmt = nullptr;
    const QByteArray sql = statement.sql.toUtf8();
    sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr);
    // SQLite numbers parameters from 1, the list from 0. Each value is bound as a 64-bit integer,
    // so a look held as the double 128.0 goes in as 128; a fraction would be lost.
    for (int i = 0; i < statement.values.size(); ++i)
        sqlite3_bind_int64(stmt, i + 1, statement.values.at(i).toLongLong());
    const int columns = sqlite3_column_count(stmt);
    qsizetype n = 0;
    qsizetype bytes = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            // Every value read as text, as the models store most fields.
            sqlite3_column_text(stmt, c);
            // Has to follow sqlite3_column_text, which may convert the value first: the length is
            // then that of the UTF-8 text. A NULL column adds 0.
            bytes += sqlite3_column_bytes(stmt, c);
        }
        ++n;
    }
    sqlite3_finalize(stmt);
    *rows = n;
    const double ms = timer.nsecsElapsed() / 1e6;
    return bytes < 0 ? -1 : ms;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Debugger::enableTrace = false;
    QTextStream out(stdout);

    // Declared before everything that opens the file, so the folder is removed after those objects
    // are gone.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.sqlite"));
    if (!generate(file))
        return 1;

    // DB is given a pointer to this object, so it is declared first and destroyed last.
    AlertPopup alerts;
    DB db(&alerts);
    bool opened = false;
    // Both signals are connected before init(), so neither outcome can be missed. An error ends
    // the process, as the loop below would otherwise wait for a success that does not come.
    QObject::connect(&db, &DB::databaseSetupSuccess, [&] { opened = true; });
    QObject::connect(&db, &DB::databaseSetupError, [] {
        std::fprintf(stderr, "open failed\n");
        std::exit(1);
    });
    db.init(file);
    while (!opened)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    // Registered under the name that timeQt looks up. It is a connection of its own, read-only
    // like the C one, so the three ways share the file but no connection.
    QSqlDatabase qt = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
    qt.setDatabaseName(file);
    qt.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    qt.open();
    sqlite3 *c = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &c, SQLITE_OPEN_READONLY, nullptr);

    // One query in both forms: the statement for timeQt and timeC, and the call for timeDb. The
    // two must carry the same arguments, or the row counts differ and the run stops.
    struct Case
    {
        const char *name;
        CatalogueStatement statement;
        std::function<void(std::function<void(qsizetype)>)> viaDb;
    };
    // Look 7, id 128, as a double; powers of two this small convert without loss.
    const double lookBit = double(qint64(1) << 7);
    const std::vector<Case> cases = {
            {"findPlants(look, indoor, flat)", CatalogueStatement::findPlants(lookBit, 1, false),
             [&db, lookBit](std::function<void(qsizetype)> done) {
                 // DB hands over a list of models; the lambda reduces it to the row count that
                 // timeDb waits for.
                 db.findPlants(
                         lookBit, [done](const QString &, const PlantList &l) { done(l.length()); }, 1, false);
             }},
            {"findPlants(all looks, both, corner)", CatalogueStatement::findPlants(0, 0, true),
             [&db](std::function<void(qsizetype)> done) {
                 db.findPlants(
                         0, [done](const QString &, const PlantList &l) { done(l.length()); }, 0, true);
             }},
            {"getLooks(indoor)", CatalogueStatement::getLooks(1),
             [&db](std::function<void(qsizetype)> done) {
                 db.getLooks([done](const QString &, const LookList &l) { done(l.length()); }, 1);
             }},
    };

    out << "Catalogue: " << kPlants << " plants, " << kLooks << " looks; median of " << kRuns << " runs, in ms\n";
    // A negative width aligns to the left, a positive one to the right. The rows further down use
    // the same widths and have to change with these.
    out << QStringLiteral("%1 %2 %3 %4 %5\n")
                    .arg(QStringLiteral("query"), -38)
                    .arg(QStringLiteral("rows"), 6)
                    .arg(QStringLiteral("DB"), 9)
                    .arg(QStringLiteral("QSqlQuery"), 10)
                    .arg(QStringLiteral("C API"), 9);
    for (const Case &test : cases) {
        std::vector<double> viaDb, viaQt, viaC;
        qsizetype rowsDb = 0, rowsQt = 0, rowsC = 0;
        // 44 rounds, of which the first 3 are dropped, leaving the 41 samples that the heading
        // promises. The three ways take turns within a round, so a slow spell of the machine
        // touches them all.
        for (int run = 0; run < kRuns + 3; ++run) {
            const double a = timeDb(test.viaDb, &rowsDb);
            const double b = timeQt(QStringLiteral("bench"), test.statement, &rowsQt);
            const double d = timeC(c, test.statement, &rowsC);
            if (run < 3)
                continue; // warm-up: page cache and statement cache
            viaDb.push_back(a);
            viaQt.push_back(b);
            viaC.push_back(d);
        }
        // Times compare only if all three ways read the same rows, so a difference ends the
        // benchmark instead of printing a misleading line.
        if (rowsDb != rowsQt || rowsDb != rowsC) {
            std::fprintf(stderr, "%s: row counts differ (%lld, %lld, %lld)\n", test.name, qlonglong(rowsDb),
                         qlonglong(rowsQt), qlonglong(rowsC));
            return 1;
        }
        out << QStringLiteral("%1 %2 %3 %4 %5\n")
                        .arg(QString::fromLatin1(test.name), -38)
                        .arg(rowsDb, 6)
                        .arg(median(viaDb), 9, 'f', 3)
                        .arg(median(viaQt), 10, 'f', 3)
                        .arg(median(viaC), 9, 'f', 3);
        out.flush();
    }
    // Closing works here because timeC has finalized each of its statements; SQLite refuses to
    // close a connection that still has one open.
    sqlite3_close(c);
    return 0;
}
