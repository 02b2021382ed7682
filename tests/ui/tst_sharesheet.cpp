/*
 * Takes the desktop share service through whole shares: share() opens a request with a text, a
 * picture and a link, a save or a copy acts on it, and one finished() signal reports how it ended.
 * A save leaves the request open and its result in the status until close() reports it, while
 * copying or sharing anew ends the open request at once. Saved pictures go into temporary folders
 * and are read back to check format and size. The last test checks which service the share sheet
 * gets when another one is installed.
 */
#include "desktop/DesktopShareService.h"
#include "desktop/SaveLocation.h"
#include "desktop/ShareSheetForeign.h"

#include "RecordingServices.h"
#include "TemporaryHome.h"
#include "TestServices.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The 40x30 size is how the tests recognise this picture in a saved file or a recorded call. A new
// QImage holds undefined pixels until it is filled.
QImage picture()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image;
}
} // namespace

class TestShareSheet : public QObject
{
    Q_OBJECT
private slots:
    // Every way out of the sheet ends the share exactly once, and the picture
    // is gone afterwards. A save keeps the sheet open; closing it then reports
    // what the save did.
    void everyWayOutFinishesOnce_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("withImage");
        QTest::addColumn<ShareService::Outcome>("outcome");
        QTest::addColumn<QString>("activity");
        QTest::newRow("save") << "save" << true << ShareService::Outcome::Complete << "save";
        QTest::newRow("save without a picture") << "save" << false << ShareService::Outcome::Failed << "save";
        // The folder is never made, so this row also holds the service to not creating it.
        QTest::newRow("save into a missing folder")
                << "save-missing" << true << ShareService::Outcome::Failed << "save";
        QTest::newRow("copy") << "copy" << true << ShareService::Outcome::Complete << "copy";
        QTest::newRow("sheet closed") << "close" << true << ShareService::Outcome::Closed << "";
        QTest::newRow("another share") << "share" << true << ShareService::Outcome::Closed << "";
    }
    void everyWayOutFinishesOnce()
    {
        QFETCH(QString, action);
        QFETCH(bool, withImage);
        QFETCH(ShareService::Outcome, outcome);
        QFETCH(QString, activity);

        QTemporaryDir dir;
        DesktopShareService sheet;
        // Both spies are attached before share(), since the request is announced during that call.
        QSignalSpy requested(&sheet, &DesktopShareService::requested);
        QSignalSpy finished(&sheet, &ShareService::finished);
        sheet.share("Your Verdanta look", withImage ? picture() : QImage(), "https://verdanta.example");
        QCOMPARE(requested.size(), 1);
        QVERIFY(sheet.isPending());
        QCOMPARE(sheet.hasImage(), withImage);

        const QUrl folder = QUrl::fromLocalFile(dir.path());
        if (action == "save")
            sheet.saveAs(folder, QUrl::fromLocalFile(dir.filePath("look")), false);
        else if (action == "save-missing")
            sheet.saveAs(folder, QUrl::fromLocalFile(dir.filePath("missing/look.jpg")), false);
        else if (action == "copy")
            sheet.copyText();
        else if (action == "share")
            sheet.share("again", picture(), {});
        // Whether it worked or not, a save only sets the status; the outcome is held back until
        // close().
        if (action.startsWith("save")) {
            QVERIFY(sheet.isPending());
            QVERIFY(!sheet.status().isEmpty());
            QCOMPARE(finished.size(), 0);
        }
        // Copying has already ended the share. After "share" a close would end the new request and
        // add a second signal to the one being checked.
        if (action != "copy" && action != "share")
            sheet.close();

        // The signal carries the outcome, the activity, the outcome's name and a message, in that
        // order. The message is filled in for a failure and for no other outcome here.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).value<ShareService::Outcome>(), outcome);
        QCOMPARE(finished.at(0).at(1).toString(), activity);
        QCOMPARE(finished.at(0).at(2).toString(), ShareService::outcomeName(outcome));
        QCOMPARE(finished.at(0).at(3).toString().isEmpty(), outcome != ShareService::Outcome::Failed);
        // The second share is still open at this point, so the checks for an idle sheet do not
        // apply.
        if (action == "share")
            return;
        QVERIFY(!sheet.isPending());
        QVERIFY(!sheet.hasImage());
        QVERIFY(sheet.status().isEmpty());
        // Nothing further is reported for a finished share.
        sheet.close();
        QCOMPARE(finished.size(), 1);
    }

    void savesAJpegOfThePicture()
    {
        QTemporaryDir dir;
        DesktopShareService sheet;
        sheet.share("Your Verdanta look", picture(), "https://verdanta.example");
        // The name comes without a suffix and the file is looked for as look.jpg, so the service
        // has to add .jpg itself.
        QCOMPARE(sheet.saveAs(QUrl::fromLocalFile(dir.path()), QUrl::fromLocalFile(dir.filePath("look")), false),
                 DesktopShareService::SaveResult::Saved);
        QImageReader reader(dir.filePath("look.jpg"));
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), QSize(40, 30));
        QCOMPARE(sheet.status(), QStringLiteral("Saved to ") + QDir::toNativeSeparators(dir.filePath("look.jpg")));
    }

    // What a save dialog hands over: a picked file's address, or, for a typed
    // name, the dialog's folder path joined to the text as typed.
    void saveAsNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("picked");
        QTest::addColumn<QString>("saved"); // relative to the temporary folder
        QTest::newRow("bare name") << "garden" << false << "shown/garden.jpg";
        // A JPEG suffix counts in any case and is kept as typed, so this must not become
        // garden.JPEG.jpg.
        QTest::newRow("bare name with suffix") << "garden.JPEG" << false << "shown/garden.JPEG";
        QTest::newRow("name with a folder") << "other/garden.jpg" << false << "shown/other/garden.jpg";
        // The typed text starts from "shown", so one step up lands in the temporary folder itself.
        QTest::newRow("up a folder") << "../garden" << false << "garden.jpg";
        // The @ stands for the temporary folder, whose path is not known until the test runs.
        QTest::newRow("full path") << "@/elsewhere/garden.jpg" << false << "elsewhere/garden.jpg";
        // Parsed as an address, the # starts a fragment: the path ends in "my " and "1 look?" is
        // split off. The service has to join them again to get the name the user typed.
        QTest::newRow("name with # and ?") << "my #1 look?" << false << "shown/my #1 look?.jpg";
        QTest::newRow("picked from the list") << "shown/picked.jpg" << true << "shown/picked.jpg";
    }
    void saveAsNames()
    {
        QFETCH(QString, typed);
        QFETCH(bool, picked);
        QFETCH(QString, saved);
        QTemporaryDir dir;
        // Saving does not create folders, so those named in the rows must exist beforehand. Making
        // "shown/other" makes "shown" as well.
        for (const char *folder : {"shown/other", "elsewhere"})
            QVERIFY(QDir(dir.path()).mkpath(folder));
        const QUrl folder = QUrl::fromLocalFile(dir.filePath("shown"));
        const QString text = QString(typed).replace("@", dir.path());
        // A typed full path is joined to the folder too. With the temporary folder at /tmp/a the
        // address reads /tmp/a/shown//tmp/a/elsewhere/garden.jpg, and the file must still end up
        // in /tmp/a/elsewhere. A picked file comes as a proper file address instead.
        const QUrl chosen = picked ? QUrl::fromLocalFile(dir.filePath(typed)) : QUrl(folder.path() + "/" + text);

        DesktopShareService sheet;
        sheet.share("Your Verdanta look", picture(), "https://verdanta.example");
        // The path shown to the user has to be the one the save then writes to, suffix included.
        QCOMPARE(sheet.displayPath(folder, chosen), QDir::toNativeSeparators(dir.filePath(saved)));
        QCOMPARE(sheet.saveAs(folder, chosen, false), DesktopShareService::SaveResult::Saved);
        QVERIFY2(!sheet.statusIsError(), qPrintable(sheet.status()));
        QImageReader reader(dir.filePath(saved));
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), QSize(40, 30));
    }

    // An existing file is kept until the user says to replace it.
    void anExistingFileIsReplacedOnlyWhenConfirmed()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("garden.jpg");
        // 10x10 against the 40x30 of picture(), so the size alone tells which of the two is on
        // disk.
        QImage old(10, 10, QImage::Format_RGB32);
        old.fill(Qt::red);
        QVERIFY(old.save(path, "JPEG"));
        const QUrl folder = QUrl::fromLocalFile(dir.path());
        // Typed without a suffix: the check for an existing file has to look at garden.jpg, the
        // name that would be written, and not at "garden".
        const QUrl typed(folder.path() + "/garden");

        DesktopShareService sheet;
        sheet.share("Your Verdanta look", picture(), "https://verdanta.example");
        QCOMPARE(sheet.saveAs(folder, typed, false), DesktopShareService::SaveResult::Exists);
        QCOMPARE(QImageReader(path).size(), QSize(10, 10));
        // Exists is a question to the user, not a result, so it leaves no status behind.
        QVERIFY(sheet.status().isEmpty());
        QCOMPARE(sheet.saveAs(folder, typed, true), DesktopShareService::SaveResult::Saved);
        QCOMPARE(QImageReader(path).size(), QSize(40, 30));
    }

    // SAVE PICTURE goes into the app's folder of the user's Pictures under a
    // new dated name each time, and says so.
    void savesIntoPictures()
    {
        QTemporaryDir home;
        // Has to be in place before the service looks for the Pictures folder. Being declared
        // after the folder, it is destroyed before it.
        const TemporaryHome scope(home.path());
        const QString folder = home.filePath("Pictures/Verdanta");
        // Files already there under the names of the coming seconds stay untouched.
        QVERIFY(QDir().mkpath(folder));
        const QDateTime now = QDateTime::currentDateTime();
        QStringList taken;
        for (int second = 0; second < 3; ++second) {
            // Takes the names for now, one second on and two seconds on, so a save made within
            // that time meets a name already in use.
            const QString path = QDir(folder).filePath(SaveLocation::datedName(now.addSecs(second), 1));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a picture");
            taken << path;
        }

        DesktopShareService sheet;
        QSignalSpy finished(&sheet, &ShareService::finished);
        sheet.share("Your Verdanta look", picture(), "https://verdanta.example");
        sheet.saveToPictures();
        QCOMPARE(sheet.status(), QStringLiteral("Saved to Pictures/Verdanta"));
        QVERIFY(!sheet.statusIsError());
        // The share is still open, so it can be saved again. This usually falls within the same
        // second as the first save and still needs a name of its own.
        sheet.saveToPictures();
        const QStringList saved = QDir(folder).entryList({"verdanta-*.jpg"}, QDir::Files);
        // Three files put there beforehand and two saves. An overwritten file would make the count
        // smaller.
        QCOMPARE(saved.size(), 5);
        int pictures = 0;
        for (const QString &name : saved) {
            const QString path = QDir(folder).filePath(name);
            if (taken.contains(path)) {
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadOnly));
                QCOMPARE(file.readAll(), QByteArray("not a picture"));
            } else {
                QCOMPARE(QImageReader(path).size(), QSize(40, 30));
                ++pictures;
            }
        }
        QCOMPARE(pictures, 2);
        // Two saves and still no report; the close below sends the single one for both.
        QCOMPARE(finished.size(), 0);
        sheet.close();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).value<ShareService::Outcome>(), ShareService::Outcome::Complete);
    }

    // A save that cannot be done says why, and the share ends as failed.
    void aFailedSaveSaysWhy_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("reason");
        QTest::newRow("pictures: a file in the way") << "pictures-blocked"
                                                     << "cannot be made";
        QTest::newRow("pictures: read-only folder") << "pictures-readonly"
                                                    << "";
        QTest::newRow("save as: read-only folder") << "readonly"
                                                   << "";
        QTest::newRow("save as: not on this computer") << "remote"
                                                       << "choose a file on this computer";
    }
    void aFailedSaveSaysWhy()
    {
        QFETCH(QString, where);
        QFETCH(QString, reason);
        QTemporaryDir home;
        const TemporaryHome scope(home.path());
        // Root writes into read-only folders; /proc takes no new files from anyone.
        const auto readOnlyFolder = [&](const QString &path) {
            QVERIFY(QDir().mkpath(path));
            // The owner can still list and enter the folder, but new files in it are refused.
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        };
        const QString pictures = home.filePath("Pictures/Verdanta");
        DesktopShareService sheet;
        QSignalSpy finished(&sheet, &ShareService::finished);
        sheet.share("Your Verdanta look", picture(), "https://verdanta.example");
        if (where == "pictures-blocked") {
            QVERIFY(QDir().mkpath(home.filePath("Pictures")));
            // A plain file now has the name the app's folder needs, so that folder cannot be
            // created.
            QFile blocker(pictures);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            sheet.saveToPictures();
        } else if (where == "pictures-readonly") {
            readOnlyFolder(pictures);
            // The Pictures folder is fixed by the home folder, so this case cannot move to another
            // place the way the save-as case does.
            if (QFileInfo(pictures).isWritable())
                QSKIP("this user writes into read-only folders; the save-as row covers it with /proc");
            sheet.saveToPictures();
        } else if (where == "readonly") {
            QString folder = home.filePath("locked");
            readOnlyFolder(folder);
            if (QFileInfo(folder).isWritable())
                folder = QStringLiteral("/proc");
            const QUrl url = QUrl::fromLocalFile(folder);
            sheet.saveAs(url, QUrl(url.path() + "/garden"), false);
        } else {
            // The folder is local but the chosen address is on the web, so there is no file to
            // write to. The save must be refused and not fall back to garden.jpg in that folder.
            sheet.saveAs(QUrl::fromLocalFile(home.path()), QUrl("https://verdanta.example/garden.jpg"), false);
        }
        QVERIFY(sheet.statusIsError());
        QVERIFY2(sheet.status().startsWith("Could not save the picture: "), qPrintable(sheet.status()));
        // The opening words alone are not enough: some reason has to follow them.
        QVERIFY2(sheet.status().size() > QString("Could not save the picture: ").size(), qPrintable(sheet.status()));
        QVERIFY2(sheet.status().contains(reason), qPrintable(sheet.status()));
        QVERIFY(QDir(home.path()).entryList({"*.jpg"}, QDir::Files).isEmpty());
        // Kept before closing, because close() clears the status. The finished signal must carry
        // the same words the user saw.
        const QString shown = sheet.status();
        sheet.close();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).value<ShareService::Outcome>(), ShareService::Outcome::Failed);
        QCOMPARE(finished.at(0).at(3).toString(), shown);
    }

    void copiesTheTextWithTheLink()
    {
        DesktopShareService sheet;
        sheet.share("Your Verdanta look", picture(), "https://verdanta.example");
        sheet.copyText();
        // Text and link are joined by a single space.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Your Verdanta look https://verdanta.example"));
    }

    // With a phone's share service in place the desktop sheet stays idle.
    void sheetFollowsTheInstalledService()
    {
        TestServices services;
        QQmlEngine engine;
        AppServices *app = services.publishOn(&engine);
        // While the installed share service is a desktop one, the sheet gets that very object and
        // not a second one, so both see the same request.
        QCOMPARE(ShareSheetForeign::create(&engine, nullptr), &services.share);

        // Writes its calls into the same list as the other test services, which is where the check
        // below reads them.
        FakeShareService phone(&services.calls);
        // The swap comes before the next create(), which picks its object by the service installed
        // at that moment.
        app->setShare(&phone);
        DesktopShareService *idle = ShareSheetForeign::create(&engine, nullptr);
        QVERIFY(idle != &services.share);
        phone.share("Your Verdanta look", picture(), "https://verdanta.example");
        // One entry with the text, the link and the picture's size shows that the phone's service
        // got the share, and got it once.
        QCOMPARE(services.calls, QStringList {"share:Your Verdanta look|https://verdanta.example|40x30"});
        QVERIFY(!idle->isPending());
    }
};

// The clipboard needs a running GUI application, which this macro creates before the tests start.
// The moc include below is needed because the class is declared in a source file.
QTEST_MAIN(TestShareSheet)
#include "tst_sharesheet.moc"
