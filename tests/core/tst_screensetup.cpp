/*
 * Pins down how ScreenSetup turns a density into a device scale, chooses an asset scale and
 * derives stage size and view port. The tables probe values close to each rounding step, and the
 * last case follows one device through the calculation.
 */
#include "utils/ScreenSetup.h"

#include <QtTest>

class TestScreenSetup : public QObject
{
    Q_OBJECT
private slots:
    void deviceScale_data()
    {
        QTest::addColumn<double>("exact");
        QTest::addColumn<double>("scale");
        QTest::newRow("below 1.25 -> 1") << 1.2499 << 1.0;
        QTest::newRow("1.25 -> 1.5, not 1") << 1.25 << 1.5;
        QTest::newRow("just below 1.75 -> 1.5") << 1.7499 << 1.5;
        QTest::newRow("1.75 -> 2") << 1.75 << 2.0;
        QTest::newRow("2.49 -> 2") << 2.49 << 2.0;
        QTest::newRow("2.5 -> 3, halves go up") << 2.5 << 3.0;
    }
    void deviceScale()
    {
        QFETCH(double, exact);
        QFETCH(double, scale);
        QCOMPARE(ScreenSetup::deviceScale(exact), scale);
    }

    void assetScale_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<double>("assetScale");
        QTest::newRow("device scale 1 loads 1x") << 160.0 << 1.0;
        QTest::newRow("device scale 1.5 loads 2x") << 240.0 << 2.0;
        QTest::newRow("device scale 2 loads 2x") << 320.0 << 2.0;
        // 480 / 160 gives 3, but only 1 and 2 are on offer.
        QTest::newRow("device scale 3 loads the largest, 2x") << 480.0 << 2.0;
    }
    void assetScale()
    {
        QFETCH(double, dpi);
        QFETCH(double, assetScale);
        const ScreenSetup setup(1920, 1080, {1.0, 2.0}, dpi);
        QCOMPARE(setup.assetScale(), assetScale);
    }

    void densityFallsBackToTheDevice()
    {
        // A density of zero or less is replaced by the fifth argument; 320 / 160 then gives the
        // scale of 2 expected below.
        const ScreenSetup zero(1920, 1080, {1.0, 2.0}, 0, 320);
        QCOMPARE(zero.screenDPI(), 320.0);
        const ScreenSetup negative(1920, 1080, {1.0, 2.0}, -5, 320);
        QCOMPARE(negative.scale(), 2.0);
    }

    void iPad163HasAFractionalViewPort()
    {
        const ScreenSetup setup(1024, 768, {1.0, 2.0}, 163, 160, QStringLiteral("iPad OS 9"));
        QCOMPARE(setup.scale(), 1.5);
        QCOMPARE(setup.stageWidth(), 682);
        QCOMPARE(setup.stageHeight(), 512);
        // 1024 / 1.5 is 682.67, cut to 682 stage units; 682 * 1.5 = 1023, one pixel short of the
        // screen.
        QCOMPARE(setup.viewPort(), QRect(0, 0, 1023, 768));
    }
};

QTEST_GUILESS_MAIN(TestScreenSetup)
#include "tst_screensetup.moc"
