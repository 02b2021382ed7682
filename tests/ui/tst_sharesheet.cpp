#include "desktop/DesktopShareService.h"
#include "desktop/ShareSheetForeign.h"

#include "RecordingServices.h"
#include "TestServices.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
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
    // is gone afterwards.
    void everyWayOutFinishesOnce_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("withImage");
        QTest::addColumn<ShareService::Outcome>("outcome");
        QTest::addColumn<QString>("activity");
        QTest::newRow("save") << "save" << true << ShareService::Outcome::Complete << "save";
        QTest::newRow("save without a picture") << "save" << false << ShareService::Outcome::Failed << "save";
        QTest::newRow("save into a missing folder") << "save-missing" << true << ShareService::Outcome::Failed << "save";
        QTest::newRow("copy") << "copy" << true << ShareService::Outcome::Complete << "copy";
        QTest::newRow("dialog cancelled") << "cancel" << true << ShareService::Outcome::Cancelled << "save";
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
        QSignalSpy requested(&sheet, &DesktopShareService::requested);
        QSignalSpy finished(&sheet, &ShareService::finished);
        sheet.share("Your Verdanta look", withImage ? picture() : QImage(), "https://verdanta.example");
        QCOMPARE(requested.size(), 1);
        QVERIFY(sheet.isPending());
        QCOMPARE(sheet.hasImage(), withImage);

        const QString file = dir.filePath("look");
        if (action == "save")
            sheet.saveTo(QUrl::fromLocalFile(file));
        else if (action == "save-missing")
            sheet.saveTo(QUrl::fromLocalFile(dir.filePath("missing/look.jpg")));
        else if (action == "copy")
            sheet.copyText();
        else if (action == "cancel")
            sheet.cancel();
        else if (action == "close")
            sheet.close();
        else
            sheet.share("again", picture(), {});

        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).value<ShareService::Outcome>(), outcome);
        QCOMPARE(finished.at(0).at(1).toString(), activity);
        QCOMPARE(finished.at(0).at(2).toString(), ShareService::outcomeName(outcome));
        QCOMPARE(finished.at(0).at(3).toString().isEmpty(), outcome != ShareService::Outcome::Failed);
        if (action == "share")
            return;
        QVERIFY(!sheet.isPending());
        QVERIFY(!sheet.hasImage());
        // Nothing further is reported for a finished share.
        sheet.close();
        QCOMPARE(finished.size(), 1);
    }

    void savesAJpegOfThePicture()
    {
        QTemporaryDir dir;
        DesktopShareService sheet;
        sheet.share("Your Verdanta look", picture(), "https://verdanta.example");
        sheet.saveTo(QUrl::fromLocalFile(dir.filePath("look")));
        QImageReader reader(dir.filePath("look.jpg"));
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), QSize(40, 30));
    }

    void copiesTheTextWithTheLink()
    {
        DesktopShareService sheet;
        sheet.share("Your Verdanta look", picture(), "https://verdanta.example");
        sheet.copyText();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Your Verdanta look https://verdanta.example"));
    }

    // With a phone's share service in place the desktop sheet stays idle.
    void sheetFollowsTheInstalledService()
    {
        TestServices services;
        QQmlEngine engine;
        AppServices *app = services.publishOn(&engine);
        QCOMPARE(ShareSheetForeign::create(&engine, nullptr), &services.share);

        FakeShareService phone(&services.calls);
        app->setShare(&phone);
        DesktopShareService *idle = ShareSheetForeign::create(&engine, nullptr);
        QVERIFY(idle != &services.share);
        phone.share("Your Verdanta look", picture(), "https://verdanta.example");
        QCOMPARE(services.calls, QStringList{"share:Your Verdanta look|https://verdanta.example|40x30"});
        QVERIFY(!idle->isPending());
    }
};

QTEST_MAIN(TestShareSheet)
#include "tst_sharesheet.moc"
