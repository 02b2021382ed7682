/*
 * Builds small zip archives in a temporary folder, unpacks them and compares the returned result
 * with what is then on disk. init() prepares an empty storage folder and an archive path beside
 * it, a test fills that archive, and unpacker() returns an ArchiveUnpacker for the same two paths.
 * The archive must be closed before run() reads it. Most tests call run() directly; the watchdog
 * test passes the unpacker to an ArchiveUnpackJob, which runs it on a worker and reports through a
 * signal.
 */
#include "sync/ArchiveUnpacker.h"

#include "sync/ArchiveUnpackJob.h"

#include "TestArchive.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

// A slot whose name ends in _data fills a table for the slot of the same name. Qt Test runs that
// slot once per row and calls init() before each run, so rows share no files.
class TestArchiveUnpacker : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Assigning a new directory destroys the previous QTemporaryDir, which deletes the files
        // of the last run.
        m_dir = std::make_unique<QTemporaryDir>();
        m_root = m_dir->filePath("storage");
        // The archive lies beside the storage folder, not in it, so listings of m_root show
        // unpacked files alone.
        m_archive = m_dir->filePath("assets.zip");
        QDir().mkpath(m_root);
    }

    void entryNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written"); // empty: skipped
        QTest::newRow("plain, parents created") << "looks/2x/lush.jpg"
                                                << "looks/2x/lush.jpg";
        // The name is cleaned before it is used: "old/.." cancels out, and the result lists
        // "plants/fern.png" rather than the raw name.
        QTest::newRow("inner dot-dot that stays inside") << "plants/old/../fern.png"
                                                         << "plants/fern.png";
        QTest::newRow("climbing") << "../outside.png"
                                  << "";
        // The first ".." cancels "plants" and the second leaves the root, so an unchecked write
        // would create outside.png in m_dir, where entryNames() looks for it.
        QTest::newRow("climbing from a folder") << "plants/../../outside.png"
                                                << "";
        QTest::newRow("absolute") << "/tmp/verdanta-absolute.png"
                                  << "";
        QTest::newRow("drive letter") << "C:/outside.png"
                                      << "";
        QTest::newRow("resource path") << ":/assets/fern.png"
                                       << "";
        // Here ".." removes the folder "aapp:" and leaves ":fern.png", which Qt reads as a
        // resource path. A check of the raw name alone would miss it, because the raw name does
        // not start with a colon.
        QTest::newRow("cleans to a resource path") << "aapp:/../:fern.png"
                                                   << "";
        // With backslashes read as separators this is the same climb as
        // "plants/../../outside.png".
        QTest::newRow("backslashes") << "plants\\..\\..\\outside.png"
                                     << "";
        QTest::newRow("line break") << "plants/fern\n.png"
                                    << "";
        QTest::newRow("escape character") << "plants/\x1b[31mfern.png"
                                          << "";
        QTest::newRow("the app's database") << "database.sqlite"
                                            << "";
        QTest::newRow("the app's store") << "shared.object.name.json"
                                         << "";
        // The temporary name of a member must not make a long name fail.
        QTest::newRow("name of 252 bytes") << "plants/" + QString(248, 'n') + ".png"
                                           << "plants/" + QString(248, 'n') + ".png";
        // 252 letters and ".png" make 256 bytes, one more than the limit.
        QTest::newRow("name over 255 bytes") << "plants/" + QString(252, 'n') + ".png"
                                             << "";
        QTest::newRow("folder name over 255 bytes") << QString(256, 'd') + "/fern.png"
                                                    << "";
        // Files ending in ".part" are removed as leftovers by a later run, so a member with such a
        // name is skipped instead of written.
        QTest::newRow("name of a part file") << "plants/fern.png.part"
                                             << "";
    }
    // Each archive also holds the harmless objects/pot.png. It has to arrive in both kinds of row,
    // which shows that a refused name costs that one entry and does not fail the run.
    void entryNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, written);
        TestArchive zip(m_archive);
        QVERIFY(zip.addFile(name, "picture"));
        QVERIFY(zip.addFile("objects/pot.png", "pot"));
        QVERIFY(zip.close());

        const ArchiveUnpacker::Result result = unpacker().run();
        QVERIFY2(result.ok, qPrintable(result.error));
        QVERIFY(QFile::exists(m_root + "/objects/pot.png"));
        if (written.isEmpty()) {
            QCOMPARE(result.skipped, QStringList({name}));
            QCOMPARE(result.written, QStringList({"objects/pot.png"}));
            QVERIFY(!QFile::exists(m_dir->filePath("outside.png")));
            QVERIFY(!QFile::exists("/tmp/verdanta-absolute.png"));
            // Listing the root also proves that no parent folder, such as "plants", was created
            // for the refused entry.
            QCOMPARE(QDir(m_root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"objects"}));
        } else {
            // The entry under test was added first, so it is expected first in the list. value(0)
            // gives an empty string for an empty list, so the comparison fails cleanly instead of
            // reading out of range.
            QCOMPARE(result.written.value(0), written);
            QFile file(m_root + "/" + written);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("picture"));
        }
    }

    // The zip library is asked to read only stored and deflated entries; others
    // (bzip2 made it spin for ever) fail the archive before anything is written.
    void onlyStoredAndDeflatedEntriesAreRead_data()
    {
        QTest::addColumn<int>("method");
        QTest::newRow("bzip2") << 12;
        QTest::newRow("LZMA") << 14;
        QTest::newRow("shrunk") << 1;
        QTest::newRow("AES marker") << 99;
    }
    void onlyStoredAndDeflatedEntriesAreRead()
    {
        QFETCH(int, method);
        TestArchive zip(m_archive);
        // This entry is valid and comes first. The empty storage folder at the end therefore shows
        // that the bad method of the second entry was found before the first was written.
        QVERIFY(zip.addFile("plants/fern.png", "fern"));
        QVERIFY(zip.addFile("plants/moss.png", "BZh91AY&SY" + QByteArray(40, '\x17')));
        QVERIFY(zip.close());
        // The archive is built normally and closed, then the method recorded for moss.png is
        // replaced in the finished bytes.
        rewrite(TestArchive::withMethod(read(), "plants/moss.png", quint16(method)));

        const ArchiveUnpacker::Result result = unpacker().run();
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(QStringLiteral("method %1").arg(method)), qPrintable(result.error));
        QCOMPARE(QDir(m_root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // A run killed in the middle of a member leaves its part file; the next run clears it.
    void partFilesOfAnEarlierRunAreRemoved()
    {
        QDir().mkpath(m_root + "/plants");
        QDir().mkpath(m_root + "/looks/2x");
        // One leftover belongs to a member of the new archive; the other is a hidden file in a
        // folder the archive never mentions. Clearing both takes a search of the whole storage
        // folder, hidden files included.
        for (const char *stale : {"/plants/fern.png.part", "/looks/2x/.unpack-3.part"}) {
            QFile file(m_root + stale);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 's'));
        }
        // This file is not in the archive and is no part file, so the clearing must leave it
        // alone.
        QFile kept(m_root + "/plants/old.png");
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.close();
        QVERIFY(TestArchive::write(m_archive, {{"plants/fern.png", "fern"}}));

        const ArchiveUnpacker::Result result = unpacker().run();
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.staleParts, 2);
        QCOMPARE(QDir(m_root + "/plants").entryList(QDir::Files | QDir::Hidden), QStringList({"fern.png", "old.png"}));
        QCOMPARE(QDir(m_root + "/looks/2x").entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // Entry names come from the server: a line of the log must stay one line.
    void entryNamesAreEscapedInTheLog()
    {
        // The name holds a line feed followed by text shaped like a log line, and an escape
        // character that a terminal would act on. The second entry is too long, at 300 letters,
        // and tests the length of the logged line.
        const QString forged = "plants/fern\n[Sync] -> unzipping file \x1b[31mok.png";
        QVERIFY(TestArchive::write(m_archive, {{forged, "x"}, {"plants/" + QString(300, 'l'), "x"}}));

        const ArchiveUnpacker::Result result = unpacker().run();
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.skipped.size(), 2);
        QStringList lines;
        for (const auto &[level, values] : result.log)
            lines << values.join(' ');
        for (const QString &line : lines) {
            QVERIFY2(!line.contains('\n') && !line.contains('\x1b'), qPrintable(line));
            QVERIFY2(line.size() < 400, qPrintable(line));
        }
        // Control characters are expected as visible text: the line feed becomes \x0a and the
        // escape character \x1b.
        QVERIFY2(lines.value(0).contains("plants/fern\\x0a[Sync] -> unzipping file \\x1b[31mok.png"),
                 qPrintable(lines.value(0)));
    }

    // The job ends an unpack that makes no progress, without waiting for it.
    void watchdog_data()
    {
        QTest::addColumn<bool>("stuck");
        QTest::newRow("stuck worker: failed at once") << true;
        QTest::newRow("steady worker: its own result") << false;
    }
    void watchdog()
    {
        QFETCH(bool, stuck);
        QVERIFY(TestArchive::write(m_archive, {{"plants/fern.png", "fern"}}));
        // With no permit the probe blocks; with one it passes at once. The lambda shares
        // ownership, so the semaphore stays alive for a worker that outlasts this function.
        auto gate = std::make_shared<QSemaphore>(stuck ? 0 : 1);
        ArchiveUnpacker unpacker = this->unpacker();
        // Stands for a worker caught inside the zip library: it moves on only when let.
        unpacker.setFreeSpaceProbe([gate](const QString &) {
            // The limit of 10 seconds lets the worker go on by itself if a check fails before the
            // gate is released.
            gate->tryAcquire(1, 10000);
            return qint64(-1);
        });
        ArchiveUnpackJob job(unpacker);
        // The steady worker gets a window no loaded machine can miss.
        job.setStallWindow(stuck ? 200 : 5000);
        QSignalSpy finished(&job, &ArchiveUnpackJob::finished);
        job.start();
        QVERIFY(finished.wait(10000));
        const auto result = finished.first().first().value<ArchiveUnpacker::Result>();
        if (stuck) {
            QVERIFY(!result.ok);
            QCOMPARE(result.error, QStringLiteral("Unpacking made no progress for 200 ms."));
            // This has to be checked before the release: the failure was reported while the worker
            // was still blocked.
            QVERIFY(job.isWorkerRunning());
            gate->release();
        } else {
            QVERIFY2(result.ok, qPrintable(result.error));
            QCOMPARE(result.written, QStringList({"plants/fern.png"}));
        }
        // A released worker sees it was told to stop, and writes nothing more.
        QTRY_VERIFY_WITH_TIMEOUT(!job.isWorkerRunning(), 5000);
        // The file exists for the steady worker alone. The check waits until the worker has ended,
        // since an earlier look could miss a late write.
        QCOMPARE(QFile::exists(m_root + "/plants/fern.png"), !stuck);
        // Delivers events still queued, so that a second finished signal would be counted below.
        QCoreApplication::processEvents();
        QCOMPARE(finished.size(), 1);
    }

    void symbolicLinksAreNotCreated()
    {
        TestArchive zip(m_archive);
        QVERIFY(zip.addSymlink("plants/passwd.png", "/etc/passwd"));
        // If this link were created, the next entry would follow it out of the root and land in
        // m_dir/2x. The link is skipped, and "looks" becomes a real folder for lush.jpg.
        QVERIFY(zip.addSymlink("looks", ".."));
        QVERIFY(zip.addFile("looks/2x/lush.jpg", "lush"));
        QVERIFY(zip.close());

        const ArchiveUnpacker::Result result = unpacker().run();
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.skipped, QStringList({"plants/passwd.png", "looks"}));
        QVERIFY(!QFileInfo(m_root + "/plants/passwd.png").isSymLink());
        QVERIFY(!QFileInfo(m_root + "/looks").isSymLink());
        QVERIFY(QFileInfo(m_root + "/looks/2x/lush.jpg").isFile());
    }

    void linkAlreadyOnDiskIsNotFollowed()
    {
        QDir().mkpath(m_dir->filePath("elsewhere"));
        QVERIFY(QFile::link(m_dir->filePath("elsewhere"), m_root + "/plants"));
        // The target does not exist, so a write that followed the link would create it in
        // "elsewhere", where the last check would find it.
        QVERIFY(QFile::link(m_dir->filePath("elsewhere/target.png"), m_root + "/pot.png"));
        TestArchive zip(m_archive);
        QVERIFY(zip.addFile("plants/fern.png", "fern"));
        QVERIFY(zip.addFile("plants/sub/moss.png", "moss"));
        QVERIFY(zip.addFile("pot.png", "pot"));
        QVERIFY(zip.close());

        const ArchiveUnpacker::Result result = unpacker().run();
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.written, QStringList());
        QCOMPARE(QDir(m_dir->filePath("elsewhere")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void directoryEntriesAndDeflatedFiles()
    {
        TestArchive zip(m_archive);
        QVERIFY(zip.addDirectory("plants/"));
        // No file lies below this folder, so it can come only from its own directory entry, parent
        // included.
        QVERIFY(zip.addDirectory("looks/1x/"));
        QVERIFY(zip.addFile("plants/fern.png", QByteArray(50000, 'f'), false));
        QVERIFY(zip.close());

        const ArchiveUnpacker::Result result = unpacker().run();
        QVERIFY2(result.ok, qPrintable(result.error));
        QVERIFY(QFileInfo(m_root + "/looks/1x").isDir());
        QCOMPARE(QFileInfo(m_root + "/plants/fern.png").size(), 50000);
        QCOMPARE(result.bytes, 50000);
    }

    void refusedBeforeWritingAnything_data()
    {
        QTest::addColumn<qint64>("ceiling");
        QTest::addColumn<qint64>("freeBytes"); // -1: unknown
        // Each member of 60 KiB fits under the ceiling of 100 KiB; their sum of 120 KiB does not.
        // Free space is unknown here, so the refusal can come only from the ceiling.
        QTest::newRow("over the ceiling") << qint64(100 * 1024) << qint64(-1);
        // 120 KiB to write; the free space beyond the reserve is 100 KiB.
        QTest::newRow("over the free space")
                << ArchiveUnpacker::DEFAULT_SIZE_CEILING << ArchiveUnpacker::FREE_SPACE_RESERVE + 100 * 1024;
    }
    void refusedBeforeWritingAnything()
    {
        QFETCH(qint64, ceiling);
        QFETCH(qint64, freeBytes);
        TestArchive zip(m_archive);
        QVERIFY(zip.addFile("plants/a.png", QByteArray(60 * 1024, 'a'), false));
        QVERIFY(zip.addFile("plants/b.png", QByteArray(60 * 1024, 'b'), false));
        QVERIFY(zip.close());

        ArchiveUnpacker job = unpacker();
        job.setSizeCeiling(ceiling);
        job.setFreeSpaceProbe([freeBytes](const QString &) { return freeBytes; });
        const ArchiveUnpacker::Result result = job.run();
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(QDir(m_root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void damagedArchivesFail_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("not a zip at all") << "junk";
        QTest::newRow("file data altered (CRC)") << "flip";
        QTest::newRow("cut in half") << "cut";
    }
    void damagedArchivesFail()
    {
        QFETCH(QString, damage);
        QByteArray data(20000, 'p');
        // The pattern repeats every 251 bytes and takes the values 0 to 250, so the data is not
        // one repeated byte.
        for (int i = 0; i < data.size(); ++i)
            data[i] = char(i * 7 % 251);
        QVERIFY(TestArchive::write(m_archive, {{"plants/p.png", data}, {"plants/q.png", data}}));
        QFile file(m_archive);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // For "flip", a zip local header takes 30 bytes plus the 12 of the name, so byte 100 falls
        // in the first member's data; XOR with a non-zero value is sure to change it. "cut" loses
        // the end of the file, where a zip keeps its directory.
        if (damage == "junk")
            bytes = QByteArray(4000, 'z');
        else if (damage == "flip")
            bytes[100] = char(bytes[100] ^ 0x55);
        else
            bytes.truncate(bytes.size() / 2);
        // Emptying the file first matters for "cut": otherwise the old second half would stay
        // behind the shorter content. The seek is needed because readAll() left the position at
        // the end.
        file.resize(0);
        file.seek(0);
        file.write(bytes);
        file.close();

        const ArchiveUnpacker::Result result = unpacker().run();
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
    }

private:
    QByteArray read() const
    {
        QFile file(m_archive);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A failed check in here marks the test as failed but returns from this helper only; the
    // calling test goes on. The file is closed on return, before the unpacker opens it.
    void rewrite(const QByteArray &bytes) const
    {
        QFile file(m_archive);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // The "database.sqlite" and "shared.object.name.json" rows of entryNames_data() rely on this
    // list. Each caller gets its own object and can set a ceiling or a probe on it without
    // affecting other tests.
    ArchiveUnpacker unpacker() const
    {
        ArchiveUnpacker job(m_archive, m_root);
        job.setProtectedNames({"database.sqlite", "assets.zip", "shared.object.name.json"});
        return job;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
    QString m_archive;
};

// The guiless main creates a QCoreApplication, whose event loop the waits in watchdog() need.
QTEST_GUILESS_MAIN(TestArchiveUnpacker)
#include "tst_archiveunpacker.moc"
