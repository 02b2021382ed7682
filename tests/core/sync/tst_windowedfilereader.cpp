/*
 * Compares random-access reads through a windowed reader with the same bytes held in memory. One
 * archive is written before the tests and shared by the rows, and each row opens its own reader,
 * so no position or buffer carries over.
 */
#include "sync/WindowedFileReader.h"

#include <QTemporaryDir>
#include <QtTest>

// The archive reader gives the bytes of the file wherever the zip library
// seeks, across the edges of its read-ahead window.
class TestWindowedFileReader : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;
    QByteArray m_bytes;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_bytes.resize(10'000);
        // The i / 251 term keeps bytes 256 apart from matching: i = 0 gives 0, while i = 256 gives
        // 7936 + 1, which is 1 after the mask. Without it the data would repeat every 256 bytes
        // and hide a wrong offset.
        for (int i = 0; i < m_bytes.size(); ++i)
            m_bytes[i] = char((i * 31 + i / 251) & 0xFF);
        m_path = m_dir.filePath(QStringLiteral("archive.zip"));
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(m_bytes), m_bytes.size());
    }

    void readsWhatIsAtEachPosition_data()
    {
        QTest::addColumn<qint64>("at");
        QTest::addColumn<qint64>("length");
        QTest::newRow("start, within the window") << qint64(0) << qint64(100);
        QTest::newRow("across a window's edge") << qint64(4000) << qint64(200);
        QTest::newRow("longer than a window") << qint64(10) << qint64(9000);
        QTest::newRow("back before the window") << qint64(3) << qint64(5);
        // Only 10 bytes are left at 9990, so the read is short and the position stops at 10,000.
        QTest::newRow("up to the end") << qint64(9990) << qint64(50);
        QTest::newRow("at the end") << qint64(10'000) << qint64(10);
    }
    void readsWhatIsAtEachPosition()
    {
        QFETCH(qint64, at);
        QFETCH(qint64, length);
        WindowedFileReader reader(m_path, 4096);
        QVERIFY(reader.open(QIODevice::ReadOnly));
        QCOMPARE(reader.size(), qint64(m_bytes.size()));
        // The zip library's habit: read somewhere first, then seek elsewhere.
        QCOMPARE(reader.read(64), m_bytes.left(64));
        QVERIFY(reader.seek(at));
        QCOMPARE(reader.read(length), m_bytes.mid(at, length));
        QCOMPARE(reader.pos(), qMin(at + length, qint64(m_bytes.size())));
        // Seeking to the size itself is allowed, as the last row does; one byte further must be
        // refused.
        QVERIFY(!reader.seek(m_bytes.size() + 1));
    }

    void aMissingFileDoesNotOpen()
    {
        WindowedFileReader reader(m_dir.filePath(QStringLiteral("none.zip")));
        QVERIFY(!reader.open(QIODevice::ReadOnly));
        QVERIFY(!reader.errorString().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestWindowedFileReader)
#include "tst_windowedfilereader.moc"
