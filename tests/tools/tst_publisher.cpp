/*
 * Publishes small generated catalogues into a temporary releases folder and inspects the result on
 * disk. Most tests follow one path: change the CatalogueFolder, call write(), run
 * Publisher::publish(), then compare the outcome, the archives or the folder listing. Many first
 * publish version 100, because the difference archive and the version check depend on the newest
 * release already there. The refusal tests also compare the folder before and after, so a refused
 * run must leave no trace. The last test runs the command-line tool instead of the class.
 */
#include "CatalogueFolder.h"
#include "FileDigest.h"
#include "Publisher.h"
#include "ReleaseLibrary.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {
// Lists the files of an archive in sorted order, leaving out folder entries. An archive that does
// not open gives a marker instead of an empty list, so it cannot pass for an empty one and the
// failed comparison shows why.
QStringList archiveFiles(const QString &path)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return {QStringLiteral("<not a zip>")};
    QStringList files;
    for (const QString &name : zip.getFileNameList()) {
        if (!name.endsWith(QLatin1Char('/')))
            files << name;
    }
    files.sort();
    return files;
}

// Lists everything below a folder by relative path. Hidden entries count, since staging folders
// and the lock file start with a dot. Sorting is needed because the iterator promises no order. A
// folder that does not exist gives an empty list.
QStringList folderListing(const QString &dir)
{
    QStringList all;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        all << QDir(dir).relativeFilePath(it.next());
    all.sort();
    return all;
}
} // namespace

class TestPublisher : public QObject
{
    Q_OBJECT
private slots:
    // Gives each test a new temporary folder. The releases path is only named, not created, which
    // the tests of a first publish and of the bogus database rely on.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_releases = m_dir->filePath(QStringLiteral("releases"));
        m_source = std::make_unique<CatalogueFolder>(m_dir->filePath(QStringLiteral("source")));
    }

    void firstReleaseHoldsEveryStoredPicture()
    {
        QVERIFY(m_source->write());
        const auto outcome = Publisher::publish({m_source->dir(), {}, m_releases});
        QVERIFY2(outcome.published, qPrintable(outcome.message));
        QCOMPARE(outcome.manifest.version, 100);
        // With no earlier release there is nothing to compare with: since is 0 and only the full
        // archive exists.
        QCOMPARE(outcome.manifest.since, 0);
        QVERIFY(!outcome.manifest.changedImages);
        QVERIFY(outcome.manifest.allImages);
        // The pot has no stamp: devices always take its picture from the install.
        QCOMPARE(archiveFiles(outcome.folder + "/assets-full.zip"), CatalogueFolder::allMembers());

        // The manifest's digests and sizes are those of the files on disk.
        for (const ReleaseFile &file : outcome.manifest.files()) {
            // Digest and size are worked out again from the written file, so a manifest filled in
            // before the file was complete would fail.
            const QString path = outcome.folder + '/' + file.file;
            QCOMPARE(file.md5, FileDigest::md5Hex(path));
            QCOMPARE(file.size, QFileInfo(path).size());
            QVERIFY(ReleaseFile::isMd5Hex(file.md5));
        }
        QCOMPARE(ReleaseLibrary(m_releases).newest()->version, 100);
    }

    // A picture belongs in the difference archive when its stamp is above the previous release's
    // version, here 100. The fern at 200 and the look at 150 qualify, the lamp at 100 does not.
    // The look shows that the limit is the previous version and not the new one, 200.
    void deltaHoldsExactlyTheChangedPictures()
    {
        QVERIFY(m_source->write());
        QVERIFY(Publisher::publish({m_source->dir(), {}, m_releases}).published);

        m_source->setVersion("200");
        m_source->setUpdated("plant:fern", "200");
        m_source->setUpdated("look:jungle", "150");
        m_source->setUpdated("item:lamp", "100"); // not after the previous release: unchanged
        QVERIFY(m_source->write());
        const auto outcome = Publisher::publish({m_source->dir(), {}, m_releases});
        QVERIFY2(outcome.published, qPrintable(outcome.message));

        // One stamped look brings in all its pictures, while a plant has a single one.
        const QStringList changed = QStringList {"plants/fern.png"} + CatalogueFolder::lookMembers("jungle");
        QStringList expected = changed;
        expected.sort();
        // since names the release the difference starts from, so it is 100 and not the new 200.
        QCOMPARE(outcome.manifest.since, 100);
        QCOMPARE(outcome.manifest.changedMembers, expected);
        QCOMPARE(archiveFiles(outcome.folder + "/assets.zip"), expected);
        // The full archive is written beside the difference and still holds the whole catalogue.
        QCOMPARE(archiveFiles(outcome.folder + "/assets-full.zip"), CatalogueFolder::allMembers());

        // The archive carries the new picture, not the one of the earlier release.
        QuaZip zip(outcome.folder + "/assets.zip");
        QVERIFY(zip.open(QuaZip::mdUnzip));
        // A QuaZipFile built on an open archive reads its current entry, so the entry must be
        // selected before open().
        QVERIFY(zip.setCurrentFile("plants/fern.png"));
        QuaZipFile entry(&zip);
        QVERIFY(entry.open(QIODevice::ReadOnly));
        QFile source(m_source->imagePath("plants/fern.png"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QCOMPARE(entry.readAll(), source.readAll());
    }

    void releaseWithNothingChangedHasNoDelta()
    {
        QVERIFY(m_source->write());
        QVERIFY(Publisher::publish({m_source->dir(), {}, m_releases}).published);
        // 101 is enough to pass the version check, while no stamp in the catalogue lies above 100.
        // That separates "new release" from "new pictures".
        m_source->setVersion("101");
        QVERIFY(m_source->write());
        const auto outcome = Publisher::publish({m_source->dir(), {}, m_releases});
        QVERIFY2(outcome.published, qPrintable(outcome.message));
        QVERIFY(!outcome.manifest.changedImages);
        QVERIFY(!QFile::exists(outcome.folder + "/assets.zip"));
        // A device older than release 100 still gets every picture; one that
        // downloaded release 100 needs none.
        QCOMPARE(outcome.manifest.imagesFor(99, 50, 99)->file, QStringLiteral("assets-full.zip"));
        QVERIFY(!outcome.manifest.imagesFor(100, 50, 100));
    }

    // Covers the second way to name the input: a database file and its picture folder given apart,
    // where the other tests give one source folder and leave the second value empty.
    void publishesABuiltDatabaseAsWell()
    {
        QVERIFY(m_source->write());
        QVERIFY(Publisher::publish({m_source->dir(), {}, m_releases}).published);
        // The release's database with the source's pictures: the built-assets shape.
        const QString built = m_dir->filePath("built");
        QVERIFY(QDir().mkpath(built));
        QVERIFY(QFile::copy(m_releases + "/100/database.sqlite", built + "/database.sqlite"));
        // Goes to a releases folder of its own, because m_releases already holds version 100 and
        // would refuse the same version again.
        const auto outcome = Publisher::publish(
                {built + "/database.sqlite", m_source->dir() + "/images", m_dir->filePath("other-releases")});
        QVERIFY2(outcome.published, qPrintable(outcome.message));
        QCOMPARE(outcome.manifest.version, 100);
    }

    // Each row puts one fault into a catalogue that could otherwise follow release 100, and names
    // the part of the message that must explain it. Rows about pictures or tables use version 200,
    // so the version check cannot be what stops them.
    void refusals_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("extraSql");
        // "remove:", "symlink-out:" or "text:" and the picture so changed.
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("expected"); // part of the message

        QTest::newRow("version equal to the newest release") << "100"
                                                             << ""
                                                             << ""
                                                             << "is not above 100";
        // Going back is refused like standing still; the message names the newest release, not the
        // version offered.
        QTest::newRow("version below the newest release") << "99"
                                                          << ""
                                                          << ""
                                                          << "is not above 100";
        QTest::newRow("version not a number") << "soon"
                                              << ""
                                              << ""
                                              << "whole number";
        // 150.5 is above 100, so the fraction alone must cause the refusal.
        QTest::newRow("version with a fraction") << "150.5"
                                                 << ""
                                                 << ""
                                                 << "whole number";
        // This is 2 to the power of 32, one more than 32 bits can hold. Cut down to 32 bits it
        // would become 0, so the text has to be checked before it is narrowed.
        QTest::newRow("version beyond 32 bits") << "4294967296"
                                                << ""
                                                << ""
                                                << "whole number";
        // A null string, unlike the texts in the rows above, stands for a catalogue without that
        // row.
        QTest::newRow("no version row") << QString() << ""
                                        << ""
                                        << "exactly one \"version\" row";
        QTest::newRow("plant picture missing") << "200"
                                               << ""
                                               << "remove:plants/cactus.png"
                                               << "plants/cactus.png";
        // One missing size is enough to refuse the whole look, even when its other pictures are
        // present.
        QTest::newRow("look picture missing at 2x") << "200"
                                                    << ""
                                                    << "remove:looks/2x/jungle-thumb.jpg"
                                                    << "looks/2x/jungle-thumb.jpg";
        QTest::newRow("stamped object picture missing") << "200"
                                                        << ""
                                                        << "remove:objects/lamp.png"
                                                        << "objects/lamp.png";
        // Rows without a stamp are checked as closely as stamped ones.
        QTest::newRow("unstamped plant whose name climbs")
                << "200"
                << "UPDATE plants SET updated = NULL, file = '../../../../etc/passwd' WHERE id = 2;"
                << ""
                << "unsafe picture file";
        // The row is valid SQL and has NULL as its stamp, so only a check that looks for the file
        // of each row can find the fault.
        QTest::newRow("unstamped new plant whose picture exists nowhere")
                << "200"
                << "INSERT INTO plants VALUES (9, 'Ghost', 'ghost.png', 0, NULL, 'G', 's', 'd', 1, '1', 3, 1, '', 0.5);"
                << ""
                << "plants/ghost.png (missing)";
        QTest::newRow("unstamped object picture missing") << "200"
                                                          << ""
                                                          << "remove:objects/pot.png"
                                                          << "objects/pot.png (missing)";
        // Clearing the stamp takes the look out of the difference, yet the full archive still
        // needs its pictures.
        QTest::newRow("unstamped look picture missing") << "200"
                                                        << "UPDATE looks SET updated = NULL;"
                                                        << "remove:looks/1x/jungle.jpg"
                                                        << "looks/1x/jungle.jpg";
        // SQLite keeps text in a numeric column when it cannot convert it, so the script runs
        // without complaint and the publisher itself has to notice the value.
        QTest::newRow("stamp that is not a number") << "200"
                                                    << "UPDATE plants SET updated = 'yesterday' WHERE id = 1;"
                                                    << ""
                                                    << "not a number: \"yesterday\"";
        QTest::newRow("object stamp that is not a number") << "200"
                                                           << "UPDATE items SET updated = 'soon' WHERE id = 2;"
                                                           << ""
                                                           << "not a number: \"soon\"";
        QTest::newRow("look stamp that is not a number") << "200"
                                                         << "UPDATE looks SET updated = '12 May';"
                                                         << ""
                                                         << "not a number: \"12 May\"";
        // The linked file is a proper PNG, so the refusal can rest only on where it lies.
        QTest::newRow("picture that links out of the catalogue") << "200"
                                                                 << ""
                                                                 << "symlink-out:plants/fern.png"
                                                                 << "plants/fern.png (a link to a file outside";
        QTest::newRow("unstamped picture that links out of the catalogue")
                << "200"
                << "UPDATE items SET updated = NULL;"
                << "symlink-out:objects/lamp.png"
                << "objects/lamp.png (a link to a file outside";
        // The name ends in .png but the content is plain text, so the extension cannot be what is
        // checked.
        QTest::newRow("picture that is not an image") << "200"
                                                      << ""
                                                      << "text:plants/cactus.png"
                                                      << "plants/cactus.png (not a PNG picture)";
        QTest::newRow("unstamped picture that is not an image") << "200"
                                                                << ""
                                                                << "text:objects/pot.png"
                                                                << "objects/pot.png (not a PNG picture)";
        // Uses one more action, "png:", which writes a real PNG under the .jpg name. Being a
        // readable picture is not enough; the format has to match the kind of picture expected.
        QTest::newRow("look picture that is a PNG") << "200"
                                                    << ""
                                                    << "png:looks/1x/jungle.jpg"
                                                    << "looks/1x/jungle.jpg (not a JPEG picture)";
        QTest::newRow("plants table missing") << "200"
                                              << "DROP TABLE plants;"
                                              << ""
                                              << "table plants is missing";
        // The table is there and the script runs, so the missing column must be found by looking
        // at the table's columns. The message lists them by name.
        QTest::newRow("plants lack a column the models read") << "200"
                                                              << "ALTER TABLE plants DROP COLUMN popup;"
                                                              << ""
                                                              << "lacks the columns popup";
        QTest::newRow("plants lack their height") << "200"
                                                  << "ALTER TABLE plants DROP COLUMN height;"
                                                  << ""
                                                  << "lacks the columns height";
        // NULL is neither above nor below 0 in SQL, so a plain search for heights of 0 or less
        // would pass over this row.
        QTest::newRow("plant without a height") << "200"
                                                << "UPDATE plants SET height = NULL WHERE id = 2;"
                                                << ""
                                                << "plants without a height in metres above 0: fern";
        // The limit itself is refused: a height has to be above 0, not merely not negative.
        QTest::newRow("object of no height") << "200"
                                             << "UPDATE items SET height = 0 WHERE id = 1;"
                                             << ""
                                             << "items without a height in metres above 0: Pot";
        // SQLite sorts text after all numbers, so 'tall' > 0 is true there. The check has to look
        // at the type of the value as well as its size.
        QTest::newRow("height that is not a number") << "200"
                                                     << "UPDATE plants SET height = 'tall' WHERE id = 1;"
                                                     << ""
                                                     << "plants without a height in metres above 0";
        QTest::newRow("looks lack their display order") << "200"
                                                        << "ALTER TABLE looks DROP COLUMN position;"
                                                        << ""
                                                        << "lacks the columns position";
        // A name with ".." could lead out of the picture folder, so it is refused as a name,
        // whether or not such a file exists.
        QTest::newRow("picture name that climbs") << "200"
                                                  << "UPDATE plants SET file = '../../evil.png' WHERE id = 1;"
                                                  << ""
                                                  << "unsafe picture file";
        // A failing statement refuses the whole catalogue instead of publishing what ran before
        // it.
        QTest::newRow("script that does not run") << "200"
                                                  << "INSERT INTO nowhere VALUES (1);"
                                                  << ""
                                                  << "does not run";
    }
    // Publishes a good version 100, notes the folder, applies the row's fault and publishes again.
    // The second run must refuse with the expected text and leave the folder exactly as noted.
    void refusals()
    {
        QFETCH(QString, version);
        QFETCH(QString, extraSql);
        QFETCH(QString, picture);
        QFETCH(QString, expected);

        QVERIFY(m_source->write());
        QVERIFY(Publisher::publish({m_source->dir(), {}, m_releases}).published);
        // Taken after the first publish, so it lists that release and nothing else. Any new entry,
        // hidden ones included, shows up as a difference at the end.
        const QStringList before = folderListing(m_releases);

        m_source->setVersion(version);
        // A new stamp on the cactus gives the second run a changed picture to collect, so the
        // refusal is tested with real work pending.
        m_source->setUpdated("plant:cactus", "200");
        // The extra SQL belongs to the source and has to be added before write().
        if (!extraSql.isEmpty())
            m_source->appendSql(extraSql);
        QVERIFY(m_source->write());
        // Pictures are altered after write(), on the files it has just produced.
        if (!picture.isEmpty()) {
            // Splits at the first colon: "remove:plants/cactus.png" gives the action "remove" and
            // the path "plants/cactus.png".
            const QString action = picture.section(':', 0, 0);
            const QString path = m_source->imagePath(picture.section(':', 1));
            // Done for all actions. For "remove" it is the whole change; for the others it frees
            // the name, since QFile::link() fails when the link's own path is already taken.
            QVERIFY(QFile::remove(path));
            if (action == "symlink-out") {
                // Lies in the temporary folder beside the catalogue, so it is cleaned up with the
                // test but is still outside the source.
                QFile outside(m_dir->filePath("outside.png"));
                QVERIFY(outside.open(QIODevice::WriteOnly));
                QImage(4, 4, QImage::Format_ARGB32).save(&outside, "PNG");
                outside.close();
                QVERIFY(QFile::link(outside.fileName(), path));
            } else if (action == "text" || action == "png") {
                QFile replaced(path);
                QVERIFY(replaced.open(QIODevice::WriteOnly));
                if (action == "text")
                    replaced.write("root:x:0:0:root:/root:/bin/bash\n");
                else
                    QImage(4, 4, QImage::Format_ARGB32).save(&replaced, "PNG");
            }
        }

        const auto outcome = Publisher::publish({m_source->dir(), {}, m_releases});
        QVERIFY(!outcome.published);
        QVERIFY2(outcome.message.contains(expected), qPrintable(outcome.message));
        // Nothing written: no new release, no staging folder left behind.
        QCOMPARE(folderListing(m_releases), before);
    }

    // A picture linked from elsewhere inside the catalogue is published as the file it names.
    void linkInsideTheCatalogueIsFollowed()
    {
        QVERIFY(m_source->write());
        const QString fern = m_source->imagePath("plants/fern.png");
        // The real file moves to a name that no catalogue row uses, and the old name becomes a
        // link to it. The archive must list the picture under the name from the catalogue.
        QVERIFY(QFile::rename(fern, m_source->imagePath("plants/fern-original.png")));
        QVERIFY(QFile::link(m_source->imagePath("plants/fern-original.png"), fern));
        const auto outcome = Publisher::publish({m_source->dir(), {}, m_releases});
        QVERIFY2(outcome.published, qPrintable(outcome.message));
        QVERIFY(archiveFiles(outcome.folder + "/assets-full.zip").contains("plants/fern.png"));
    }

    // Staging folders that killed runs left behind go at the next run, whether
    // it publishes or refuses; releases and other files stay.
    void abandonedStagingIsRemovedAtTheNextRun_data()
    {
        // The second row offers version 100 again, which is refused, so cleaning up cannot depend
        // on a successful publish.
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("published");
        QTest::newRow("next run publishes") << "200" << true;
        QTest::newRow("next run refuses") << "100" << false;
    }
    void abandonedStagingIsRemovedAtTheNextRun()
    {
        QFETCH(QString, version);
        QFETCH(bool, published);
        QVERIFY(m_source->write());
        QVERIFY(Publisher::publish({m_source->dir(), {}, m_releases}).published);
        // Builds two leftovers by hand, each with a nested folder and a partly written archive, so
        // removing them has to work on folders that are not empty.
        for (const char *name : {".publish-a1B2c3", ".publish-ZZZZZZ"}) {
            QVERIFY(QDir(m_releases).mkpath(QString(name) + "/half"));
            QFile part(m_releases + "/" + name + "/half/assets-full.zip");
            QVERIFY(part.open(QIODevice::WriteOnly));
            part.write(QByteArray(1024, 'z'));
        }
        m_source->setVersion(version);
        QVERIFY(m_source->write());
        QCOMPARE(Publisher::publish({m_source->dir(), {}, m_releases}).published, published);
        // What must remain is written out in full. Release 200 has no assets.zip, because no stamp
        // was raised above 100.
        QStringList expected {"100", "100/assets-full.zip", "100/database.sqlite", "100/manifest.json"};
        if (published)
            expected << "200"
                     << "200/assets-full.zip"
                     << "200/database.sqlite"
                     << "200/manifest.json";
        expected.sort();
        // The listing includes hidden names, so a staging folder that survived would appear here.
        QStringList listing = folderListing(m_releases);
        QCOMPARE(listing, expected);
    }

    // Holds the lock as another run would and expects the publisher to give up. A second QLockFile
    // on the same path fails even within one process, so no second program is needed.
    void secondPublishAtOnceIsRefused()
    {
        QVERIFY(m_source->write());
        // The folder must exist first, because QLockFile does not create the folders above its
        // file.
        QVERIFY(QDir().mkpath(m_releases));
        QLockFile running(m_releases + "/.publish.lock");
        // A timeout of 0 means one attempt without waiting.
        QVERIFY(running.tryLock(0));
        const auto outcome = Publisher::publish({m_source->dir(), {}, m_releases});
        QVERIFY(!outcome.published);
        QVERIFY2(outcome.message.contains("another publish"), qPrintable(outcome.message));
        // Unlocking deletes the lock file, so the empty listing after it shows that the refused
        // run wrote nothing of its own.
        running.unlock();
        QCOMPARE(folderListing(m_releases), QStringList());
    }

    void refusesAFileThatIsNotADatabase()
    {
        QVERIFY(m_source->write());
        const QString bogus = m_dir->filePath("bogus/database.sqlite");
        // Creates the parent folder too, giving the layout of a catalogue with a ready database:
        // database.sqlite beside images.
        QVERIFY(QDir().mkpath(m_dir->filePath("bogus/images")));
        QFile file(bogus);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 4096 bytes are plenty for a database header, but they do not start with SQLite's
        // signature. The refusal is therefore about the content, not about an empty or short file.
        file.write(QByteArray(4096, 'x'));
        file.close();
        const auto outcome = Publisher::publish({m_dir->filePath("bogus"), {}, m_releases});
        QVERIFY(!outcome.published);
        QVERIFY2(outcome.message.contains("not an SQLite database"), qPrintable(outcome.message));
        // The releases folder did not exist before and is not left behind either.
        QVERIFY(!QFileInfo::exists(m_releases));
    }

    // The tool itself: exit status and message for people.
    void commandLineReportsRefusals()
    {
        QVERIFY(m_source->write());
        QProcess tool;
        // The path of the built tool is compiled in by the build, so the test runs that program
        // and not one found on the search path.
        tool.start(QStringLiteral(VERDANTA_PUBLISH_EXECUTABLE), {m_source->dir(), m_releases});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);
        // The same command again: version 100 is now the newest release, so the tool must exit
        // with 1 and give the reason on its error output.
        tool.start(QStringLiteral(VERDANTA_PUBLISH_EXECUTABLE), {m_source->dir(), m_releases});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 1);
        QVERIFY(tool.readAllStandardError().contains("version 100 is not above 100"));
    }

private:
    // Declared before m_source, so the folder outlives the catalogue object that works inside it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_releases;
    std::unique_ptr<CatalogueFolder> m_source;
};

// QImage can create and save pictures without a GUI application, so a core application is enough
// here.
QTEST_GUILESS_MAIN(TestPublisher)
#include "tst_publisher.moc"
