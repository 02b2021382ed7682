/*
 * Checks the layout arithmetic of Theme and the platform answers of DeviceInfo. Each test feeds in
 * a screen size, density or system text and compares what comes out, from the device scale through
 * the stage size to the final scale factor. Theme keeps one shared stage that accepts a single
 * setup, so cleanup resets it before the next test or data row sets its own.
 */
#include "Theme.h"
#include "utils/DeviceInfo.h"

#include <QtTest>

class TestTheme : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { Theme::resetForTesting(); }

    // Each row can be followed by hand: screen pixels divided by the device scale give the stage,
    // with fractions dropped, and stage width divided by the design width gives the scale factor.
    // A length of 100 times that factor is then rounded up.
    void workedMetrics_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("deviceScale");
        QTest::addColumn<QSize>("stage");
        QTest::addColumn<double>("assetScale");
        QTest::addColumn<double>("originalWidth");
        QTest::addColumn<double>("scaleFactor");
        QTest::addColumn<int>("scale100");
        QTest::newRow("phone 160 800x480") << "Android 9" << 160.0 << QSize(800, 480) << 1.0 << QSize(800, 480) << 1.0
                                           << 1920.0 << 0.4166666 << 42;
        // 1280 / 1.5 is 853.3, so the stage is 853 wide; 853 / 1920 = 0.4443 and 44.4 rounds up to
        // 45.
        QTest::newRow("phone 240 1280x800") << "Android 9" << 240.0 << QSize(1280, 800) << 1.5 << QSize(853, 533) << 2.0
                                            << 1920.0 << 0.4442708 << 45;
        // 960 / 1920 is exactly 0.5, so there is nothing to round up and 100 becomes 50.
        QTest::newRow("phone 320 1920x1080")
                << "Android 9" << 320.0 << QSize(1920, 1080) << 2.0 << QSize(960, 540) << 2.0 << 1920.0 << 0.5 << 50;
        // The design width grows to 2400 here, so the factor is 853 / 2400 = 0.3554, although the
        // stage is as wide as in the 240 row.
        QTest::newRow("phone 480 2560x1440") << "Android 9" << 480.0 << QSize(2560, 1440) << 3.0 << QSize(853, 480)
                                             << 2.0 << 2400.0 << 0.3554166 << 36;
        QTest::newRow("iPad 264 2048x1536") << "iPad OS 10" << 264.0 << QSize(2048, 1536) << 2.0 << QSize(1024, 768)
                                            << 2.0 << 2240.0 << 0.4571428 << 46;
        // The device scale is 1.5 although 163 / 160 is only about 1.02, so it is not the plain
        // density ratio. 1024 / 1.5 = 682.7 becomes 682.
        QTest::newRow("iPad 163 1024x768") << "iPad OS 10" << 163.0 << QSize(1024, 768) << 1.5 << QSize(682, 512) << 2.0
                                           << 1920.0 << 0.3552083 << 36;
    }
    void workedMetrics()
    {
        QFETCH(QString, os);
        QFETCH(double, dpi);
        QFETCH(QSize, screen);
        QFETCH(double, deviceScale);
        QFETCH(QSize, stage);
        QFETCH(double, assetScale);
        QFETCH(double, originalWidth);
        QFETCH(double, scaleFactor);
        QFETCH(int, scale100);
        Theme::setupStage(screen.width(), screen.height(), dpi, 160, os);
        Theme *t = Theme::instance();
        QCOMPARE(t->screenScale(), deviceScale);
        QCOMPARE(QSize(t->width(), t->height()), stage);
        QCOMPARE(t->assetScale(), assetScale);
        QCOMPARE(t->originalWidth(), originalWidth);
        // The expected factors are cut off after seven digits, so an exact comparison would fail.
        QVERIFY(qAbs(t->scaleFactor() - scaleFactor) < 1e-6);
        QCOMPARE(Theme::scale(100), scale100);
    }

    // The limit applies to screen pixels and 1920 itself is still within it. Both rows share
    // height and density, so the width alone makes the difference.
    void designWidthSwitchesAbove1920Pixels_data()
    {
        QTest::addColumn<int>("fullWidth");
        QTest::addColumn<double>("originalWidth");
        QTest::newRow("exactly 1920 keeps 1920") << 1920 << 1920.0;
        QTest::newRow("1921 upscales") << 1921 << 2240.0;
    }
    void designWidthSwitchesAbove1920Pixels()
    {
        QFETCH(int, fullWidth);
        QFETCH(double, originalWidth);
        Theme::setupStage(fullWidth, 1080, 320, 160, QString());
        QCOMPARE(Theme::instance()->originalWidth(), originalWidth);
    }

    void scaleRoundsUpWholeUnits()
    {
        Theme::setupStage(800, 480, 160, 160, QString());
        // The fraction of the argument is dropped before scaling: 12 * 0.4167 gives 5, while 12.9
        // would have been 5.4 and rounded up to 6.
        QCOMPARE(Theme::scale(12.9), Theme::scale(12));
        QCOMPARE(Theme::scale(0), 0);
        // Rounding up keeps the smallest length visible: 0.42 becomes 1, while 0 stays 0.
        QCOMPARE(Theme::scale(1), 1);
        QCOMPARE(Theme::buttonHitArea(), Theme::scale(100));
    }

    void setupHappensOnce()
    {
        Theme::setupStage(800, 480, 160, 160, QString());
        // Ignored, because a stage is already set; otherwise the width would be 960.
        Theme::setupStage(1920, 1080, 320, 160, QString());
        QCOMPARE(Theme::instance()->width(), 800);
    }

    // The model must be the last word of the system text and one of the two notched ones; the same
    // model at the front gives no offset.
    void sideOffset_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<int>("offset");
        QTest::newRow("notched iPhone10,3") << "iPhone OS 11.0 iPhone10,3" << 60;
        QTest::newRow("notched iPhone10,6") << "iPhone OS 11.0 iPhone10,6" << 60;
        QTest::newRow("other iPhone") << "iPhone OS 11.0 iPhone9,1" << 0;
        QTest::newRow("model not last word") << "iPhone10,3 OS 11.0" << 0;
        QTest::newRow("Android") << "Android 9" << 0;
    }
    void sideOffset()
    {
        QFETCH(QString, os);
        QFETCH(int, offset);
        DeviceInfo::setOs(os);
        QCOMPARE(Theme::sideOffset(), offset);
    }

    void platformTests()
    {
        DeviceInfo::setManufacturer("Android Samsung");
        QVERIFY(DeviceInfo::isAndroid());
        QVERIFY(!DeviceInfo::isIOS());
        // Replaces the earlier text, so the platform is read anew from what was set last and not
        // from the machine running the test.
        DeviceInfo::setManufacturer("iOS Apple");
        QVERIFY(DeviceInfo::isIOS());
    }
};

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
