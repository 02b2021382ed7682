#include "StoreAddress.h"

#include <QtTest>

// VERDANTA_SUBMISSIONS_DB: a file, or a PostgreSQL URL whose password never
// reaches the log.
class TestStoreAddress : public QObject
{
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shared");
        QTest::addColumn<QString>("described"); // empty: refused
        QTest::newRow("a file") << "/srv/verdanta/submissions.sqlite" << false << "/srv/verdanta/submissions.sqlite";
        QTest::newRow("postgresql URL") << "postgresql://verdanta:s3cret@db.example:6543/store" << true
                                        << "postgresql://verdanta@db.example:6543/store";
        QTest::newRow("postgres URL, default port")
                << "postgres://app:p%40ss@10.0.0.5/store" << true << "postgresql://app@10.0.0.5:5432/store";
        QTest::newRow("no database") << "postgresql://verdanta:s3cret@db.example:6543" << true << "";
        QTest::newRow("no host") << "postgresql:///store" << true << "";
        QTest::newRow("options in a query")
                << "postgresql://verdanta:s3cret@db.example/store?sslmode=disable" << true << "";
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, shared);
        QFETCH(QString, described);
        QString error;
        const StoreAddress address = StoreAddress::parse(text, &error);
        QCOMPARE(address.shared(), shared);
        QCOMPARE(error.isEmpty(), !described.isEmpty());
        if (!described.isEmpty())
            QCOMPARE(address.describe(), described);
        QVERIFY(!address.describe().contains("s3cret"));
        QVERIFY(!error.contains("s3cret"));
    }

    void connectionCarriesThePassword()
    {
        QString error;
        const StoreAddress address = StoreAddress::parse("postgresql://app:p%40ss@10.0.0.5:7000/store", &error);
        const QSqlDatabase db = address.addConnection("store-address-test");
        QCOMPARE(db.driverName(), QString("QPSQL"));
        QCOMPARE(db.password(), QString("p@ss"));
        QCOMPARE(db.port(), 7000);
        QCOMPARE(db.databaseName(), QString("store"));
    }
};

QTEST_GUILESS_MAIN(TestStoreAddress)
#include "tst_storeaddress.moc"
