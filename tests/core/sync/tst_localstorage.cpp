/*
 * Tests that a key/value store keeps its values and their types on disk as JSON. Before each test,
 * init() gives the store a fresh temporary directory; the tests then write through LocalStorage
 * and call reload() to stand in for a new launch. Results are read back through get(), or straight
 * from the file with storedKeys() where get() cannot tell a stored value from a missing one.
 */
#include "data/LocalStorage.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

class TestLocalStorage : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // QtTest calls init() before every test function and every data row. Replacing the pointer
        // deletes the previous directory with its files, so no row sees another's data.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // Must come before reload(), so that the store reads from the new directory.
        qputenv("VERDANTA_DATA_DIR", m_dir->path().toUtf8());
        LocalStorage::reload();
    }

    void valuesKeepTheirTypeAcrossLaunches_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("type");
        QTest::newRow("true stays a boolean") << QVariant(true) << int(QMetaType::Bool);
        QTest::newRow("text") << QVariant(QStringLiteral("Zoë <zoe@example.org>")) << int(QMetaType::QString);
        QTest::newRow("number") << QVariant(1.5) << int(QMetaType::Double);
        QTest::newRow("object") << QVariant(QVariantMap {{"a", 1}}) << int(QMetaType::QVariantMap);
    }
    void valuesKeepTheirTypeAcrossLaunches()
    {
        QFETCH(QVariant, value);
        QFETCH(int, type);
        LocalStorage::add("key", value);
        // Checked before and after reload(), so the type may differ neither in memory nor on disk.
        QCOMPARE(LocalStorage::get("key").typeId(), type);
        LocalStorage::reload();
        const QVariant read = LocalStorage::get("key");
        QCOMPARE(read.typeId(), type);
        QCOMPARE(read, value);
    }

    void storedTextTrueIsNotTheBooleanTrue()
    {
        LocalStorage::add("syncStatus", QStringLiteral("true"));
        LocalStorage::reload();
        QCOMPARE(LocalStorage::get("syncStatus").typeId(), int(QMetaType::QString));
    }

    void falsyValuesReadAsAbsentAndStayOnRemove_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("false") << QVariant(false);
        QTest::newRow("zero") << QVariant(0);
        QTest::newRow("empty text") << QVariant(QString());
    }
    void falsyValuesReadAsAbsentAndStayOnRemove()
    {
        QFETCH(QVariant, value);
        LocalStorage::add("formName", value);
        // A stored false gives an invalid QVariant here, just like a missing key, so only the file
        // can show that remove() left the entry in place.
        QVERIFY(!LocalStorage::get("formName").isValid());
        LocalStorage::remove("formName");
        LocalStorage::reload();
        QVERIFY(storedKeys().contains("formName"));
    }

    void removeDeletesATruthyValueOnDisk()
    {
        LocalStorage::add("syncStatus", true);
        LocalStorage::add("formEmail", QStringLiteral("a@b.example"));
        LocalStorage::remove("syncStatus");
        LocalStorage::reload();
        QVERIFY(!LocalStorage::get("syncStatus").isValid());
        QCOMPARE(LocalStorage::get("formEmail").toString(), QStringLiteral("a@b.example"));
        // Comparing the whole list also proves that no other key was written.
        QCOMPARE(storedKeys(), QStringList({"formEmail"}));
    }

    void damagedFileStartsEmptyAndIsRepairedByTheNextWrite_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("cut short") << QByteArray("{\"syncStatus\": tr");
        // The explicit length is needed because the data starts with a NUL byte. 11 covers 3
        // escaped bytes, 7 letters and the literal's closing NUL.
        QTest::newRow("binary junk") << QByteArray("\x00\xff\x13garbage", 11);
        QTest::newRow("json but not an object") << QByteArray("[true]");
    }
    void damagedFileStartsEmptyAndIsRepairedByTheNextWrite()
    {
        QFETCH(QByteArray, content);
        QFile file(LocalStorage::filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing flushes the bytes to disk before reload() reads them.
        file.close();
        LocalStorage::reload();
        QVERIFY(!LocalStorage::get("syncStatus").isValid());
        LocalStorage::add("formName", QStringLiteral("Ana"));
        LocalStorage::reload();
        QCOMPARE(LocalStorage::get("formName").toString(), QStringLiteral("Ana"));
    }

    void storeIsOneFileNamedAfterTheStore()
    {
        LocalStorage::add("formName", QStringLiteral("Ana"));
        QVERIFY(QFileInfo(LocalStorage::filePath()).fileName().startsWith(LocalStorage::STORE_NAME));
        // The atomic write leaves no temporary file behind.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
                 QStringList({QFileInfo(LocalStorage::filePath()).fileName()}));
    }

private:
    // Returns an empty list when the file cannot be opened or holds no JSON object; otherwise the
    // keys come sorted.
    QStringList storedKeys() const
    {
        QFile file(LocalStorage::filePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object().keys();
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestLocalStorage)
#include "tst_localstorage.moc"
