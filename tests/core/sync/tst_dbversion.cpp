/*
 * Tests how version numbers are read from two SQLite files and turned into doubles. init() gives
 * every data row a new folder holding a local database with version 700; lookups() then builds the
 * second file the row asks for, calls getInfo() and waits for one of its two signals. The outcome
 * is read through the static DbVersion::versions(), not from the signal, so it must be read after
 * the signal has arrived. versionNumbers() checks the conversion by itself, without a database.
 */
#include "data/DbVersion.h"

#include "FixtureDatabase.h"
#include "RecordingNotifier.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {
// A file that cannot be opened gives an empty array, whereas an existing file of zero bytes still
// gives a 16-byte digest. Comparing digests therefore also notices a file that a lookup created.
QByteArray digestOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5);
}
} // namespace

class TestDbVersion : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Replacing the pointer destroys the previous QTemporaryDir, which deletes its folder, so
        // no row sees the databases of the row before.
        m_dir = std::make_unique<QTemporaryDir>();
        m_notifier = RecordingNotifier::install();
        m_local = m_dir->filePath("shipped.sqlite");
        // Just a path at this point; lookups() decides whether a file appears there and what it
        // holds.
        m_storage = m_dir->filePath("downloaded.sqlite");
        QVERIFY(FixtureDatabase::create(m_local, 700));
    }

    // storageKind: "none", "db" (with `stored` as its version value, invalid for
    // no version row), "no info table", "not a database", "empty file".
    void lookups_data()
    {
        QTest::addColumn<QString>("storageKind");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QVariant>("expectedStorage"); // invalid: stays empty

        QTest::newRow("no download yet: storage 0") << "none" << QVariant() << true << QVariant(0.0);
        QTest::newRow("timestamp digits as text") << "db" << QVariant("1700000000") << true << QVariant(1700000000.0);
        QTest::newRow("timestamp as a number") << "db" << QVariant(1700000100) << true << QVariant(1700000100.0);
        // Text that is no number still counts as a successful lookup: the signal is versionsLoaded
        // and the value is NaN, not an empty optional.
        QTest::newRow("letters give NaN") << "db" << QVariant("abc") << true << QVariant(qQNaN());
        QTest::newRow("missing version row: 0") << "db" << QVariant() << true << QVariant(0.0);
        QTest::newRow("no info table: failed") << "no info table" << QVariant() << false << QVariant();
        QTest::newRow("not a database: failed") << "not a database" << QVariant() << false << QVariant();
        // SQLite opens a zero-byte file as a database without tables, so this row resembles "no
        // info table" more than the unreadable file above.
        QTest::newRow("empty file: failed") << "empty file" << QVariant() << false << QVariant();
    }
    void lookups()
    {
        QFETCH(QString, storageKind);
        QFETCH(QVariant, stored);
        QFETCH(bool, loaded);
        QFETCH(QVariant, expectedStorage);

        if (storageKind == "db") {
            QVERIFY(FixtureDatabase::create(m_storage, stored));
        } else if (storageKind == "no info table") {
            QVERIFY(FixtureDatabase::create(m_storage, QVariant(), false));
        } else if (storageKind != "none") {
            // Both remaining kinds create the file, but just one writes to it. The QFile closes at
            // the end of this block, which flushes the bytes before the digest is taken.
            QFile file(m_storage);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (storageKind == "not a database")
                file.write(QByteArray(4096, 'x'));
        }
        const QByteArray before = digestOf(m_storage);

        DbVersion versions;
        // The spies must be connected before getInfo() starts, or a signal could go unrecorded.
        QSignalSpy loadedSpy(&versions, &DbVersion::versionsLoaded);
        QSignalSpy failedSpy(&versions, &DbVersion::versionsFailed);
        versions.getInfo(m_local, m_storage);
        QCOMPARE(loadedSpy.count() + failedSpy.count(), 0); // asynchronous
        // The sum reaches 1 whichever signal arrives, so a failing row does not sit out the
        // timeout; the next check tells which one it was.
        QTRY_COMPARE_WITH_TIMEOUT(loadedSpy.count() + failedSpy.count(), 1, 5000);
        QCOMPARE(loadedSpy.count(), loaded ? 1 : 0);

        const DbVersion::Versions result = DbVersion::versions();
        // The local version must be read even when the storage file is unusable.
        QCOMPARE(result.local, std::optional<double>(700));
        if (!expectedStorage.isValid()) {
            QVERIFY(!result.storage.has_value());
        } else if (std::isnan(expectedStorage.toDouble())) {
            // Optionals compare their doubles with ==, and NaN is not equal even to itself, so
            // this case needs its own check.
            QVERIFY(result.storage.has_value() && std::isnan(*result.storage));
        } else {
            QCOMPARE(result.storage, std::optional<double>(expectedStorage.toDouble()));
        }
        // A failed query reaches the crash-report service; a lookup changes no file.
        QCOMPARE(m_notifier->reports.isEmpty(), loaded);
        QCOMPARE(digestOf(m_storage), before);
        QCOMPARE(QFile::exists(m_storage), storageKind != "none");
    }

    void versionNumbers_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<double>("number");
        QTest::newRow("digits") << QVariant("1700000000") << 1700000000.0;
        QTest::newRow("blank-padded digits") << QVariant(" 42 ") << 42.0;
        QTest::newRow("decimal text") << QVariant("12.5") << 12.5;
        QTest::newRow("integer") << QVariant(qlonglong(900)) << 900.0;
        QTest::newRow("null") << QVariant::fromValue(nullptr) << 0.0;
        QTest::newRow("empty text") << QVariant("") << 0.0;
        // Leading digits are not enough: "12abc" must become NaN, not 12.
        QTest::newRow("letters") << QVariant("12abc") << qQNaN();
    }
    void versionNumbers()
    {
        QFETCH(QVariant, value);
        QFETCH(double, number);
        const double converted = DbVersion::toVersionNumber(value);
        if (std::isnan(number))
            QVERIFY(std::isnan(converted));
        else
            QCOMPARE(converted, number);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingNotifier *m_notifier = nullptr;
    QString m_local;
    QString m_storage;
};

QTEST_GUILESS_MAIN(TestDbVersion)
#include "tst_dbversion.moc"
