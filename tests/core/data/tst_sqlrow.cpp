/*
 * Checks how SqlRow turns SQLite values into text, doubles and 32-bit integers, and what it gives
 * for NULL and for a column that is not there. Each test passes an SQL expression to readBack(),
 * which evaluates it once through Qt SQL and once through the SQLite API, and reads the result
 * from both and from a RowSet filled by each. The four readings must agree, and the one through Qt
 * is then compared with the expected value.
 */
#include "data/SqlRow.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <cmath>
#include <type_traits>

#include <sqlite3.h>

// Values as SQLite hands them over, converted to the models' field types.
class TestSqlRow : public QObject
{
    Q_OBJECT

    sqlite3 *m_direct = nullptr;

    // Runs "SELECT <expression> AS v" on an in-memory database and reads the
    // row, through Qt SQL, straight from an SQLite statement and from the row
    // sets either fills; every way must read the same.
    template<typename Read> auto readBack(const QString &expression, Read read)
    {
        const QString sql = "SELECT " + expression + " AS v";
        QSqlQuery query(QSqlDatabase::database(QStringLiteral("rows")));
        // On failure QVERIFY does a plain return, which a function with a result does not allow.
        // The lambda gives the macro a void function to return from.
        [&] { QVERIFY(query.exec(sql)); }();
        // Made before next() but read after it, so the row has to look at the query's current
        // record when asked.
        const SqlRow row(query);
        [&] { QVERIFY(query.next()); }();
        const auto throughQt = read(row);
        RowSet fromQuery = RowSet::shapeOf(query);
        fromQuery.appendRow(query);

        sqlite3_stmt *statement = nullptr;
        const QByteArray utf8 = sql.toUtf8();
        [&] { QCOMPARE(sqlite3_prepare_v2(m_direct, utf8.constData(), -1, &statement, nullptr), SQLITE_OK); }();
        [&] { QCOMPARE(sqlite3_step(statement), SQLITE_ROW); }();
        const auto direct = read(SqlRow(statement));
        RowSet fromStatement = RowSet::shapeOf(statement);
        fromStatement.appendRow(statement);
        // The direct reading is done by now. The row set is read only after this, so it must hold
        // its own values and not point into the statement.
        sqlite3_finalize(statement);
        for (const auto &other : {direct, read(SqlRow(fromStatement)), read(SqlRow(fromQuery))}) {
            [&] {
                // NaN is not equal to itself, so two NaN readings are accepted before the
                // comparison. The compile-time test keeps isnan() away from text and bool results.
                if constexpr (std::is_floating_point_v<std::decay_t<decltype(other)>>) {
                    if (std::isnan(other) && std::isnan(throughQt))
                        return;
                }
                QCOMPARE(other, throughQt);
            }();
        }
        return throughQt;
    }

private slots:
    // Each ":memory:" connection is a database of its own. That is no problem, since the
    // expressions use no tables.
    void initTestCase()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rows"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(db.open());
        QCOMPARE(sqlite3_open(":memory:", &m_direct), SQLITE_OK);
    }

    // SQLite refuses to close a connection with open statements; readBack() has finalized its own
    // by then.
    void cleanupTestCase() { sqlite3_close(m_direct); }

    void text_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("expected");
        QTest::newRow("integer becomes its digits") << "12"
                                                    << "12";
        // The text must have neither a trailing ".0" nor an exponent.
        QTest::newRow("whole real keeps plain digits") << "1690000000.0"
                                                       << "1690000000";
        QTest::newRow("fraction") << "0.25"
                                  << "0.25";
        QTest::newRow("negative") << "-3"
                                  << "-3";
        QTest::newRow("text stays text") << "'abc'"
                                         << "abc";
        QTest::newRow("NULL gives empty text") << "NULL"
                                               << "";
    }
    void text()
    {
        QFETCH(QString, expression);
        QFETCH(QString, expected);
        QCOMPARE(readBack(expression, [](const SqlRow &r) { return r.text("v"); }), expected);
    }

    void real_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<double>("expected");
        QTest::newRow("integer") << "4" << 4.0;
        QTest::newRow("text of a number") << "'15'" << 15.0;
        QTest::newRow("NULL gives the fallback") << "NULL" << -1.0;
    }
    void real()
    {
        QFETCH(QString, expression);
        QFETCH(double, expected);
        QCOMPARE(readBack(expression, [](const SqlRow &r) { return r.real("v", -1); }), expected);
    }

    // Letters are neither 0 nor the fallback as a double, whereas int32() below gives 0 for them.
    void realFromLettersIsNotANumber()
    {
        QVERIFY(std::isnan(readBack("'abc'", [](const SqlRow &r) { return r.real("v"); })));
    }

    void int32_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<int>("expected");
        QTest::newRow("integer") << "6" << 6;
        QTest::newRow("text of a number") << "'6'" << 6;
        QTest::newRow("real is truncated") << "6.7" << 6;
        // 2147483648 is one more than the largest int. Its low 32 bits are kept, which reads as
        // -2147483648, rather than being clamped to 2147483647.
        QTest::newRow("bit 31 set keeps its bits") << "2147483648" << int(0x80000000u);
        QTest::newRow("NULL") << "NULL" << 0;
        QTest::newRow("letters") << "'abc'" << 0;
    }
    void int32()
    {
        QFETCH(QString, expression);
        QFETCH(int, expected);
        QCOMPARE(readBack(expression, [](const SqlRow &r) { return r.int32("v"); }), expected);
    }

    void missingColumn()
    {
        QCOMPARE(readBack("1", [](const SqlRow &r) { return r.text("other"); }), QString());
        QCOMPARE(readBack("1", [](const SqlRow &r) { return r.real("other", 1); }), 1.0);
        QVERIFY(!readBack("1", [](const SqlRow &r) { return r.has("other"); }));
    }
};

QTEST_GUILESS_MAIN(TestSqlRow)
#include "tst_sqlrow.moc"
