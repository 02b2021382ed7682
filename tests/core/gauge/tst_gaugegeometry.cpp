/*
 * Checks the calculations behind a gauge. GaugeGeometry builds the polygon for a filled sector and
 * says when the tick is shown, while EaseCurve maps a moment between 0 and 1 to progress and back
 * again. The expected polygons come from rim(), which works out each vertex from its angle.
 * Nothing here needs a window or a running clock.
 */
#include "rating/EaseCurve.h"
#include "rating/GaugeGeometry.h"

#include <QtTest>

#include <cmath>
#include <numbers>

namespace {
constexpr double WIDTH = 200;
// Radius of the ring and also both coordinates of its centre, as the gauge fills a square of this
// width.
constexpr double R = WIDTH / 2;

// Where a vertex of the sector lies: degrees clockwise from straight up.
QPointF rim(double degrees, int sides)
{
    // The polygon lies around the circle and touches it at the middle of each side, so its corners
    // are further out: with 8 sides, 100 / cos(22.5°) is about 108.24.
    const double radius = R / std::cos(std::numbers::pi / sides);
    const double a = degrees * std::numbers::pi / 180;
    // y grows downwards, hence the minus: 0 degrees gives about (100, -8.24), above the centre,
    // and 90 degrees about (208.24, 100).
    return {R + radius * std::sin(a), R - radius * std::cos(a)};
}
} // namespace

class TestGaugeGeometry : public QObject
{
    Q_OBJECT
private slots:
    void sector_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("sides");
        QTest::addColumn<QList<double>>("angles");
        QTest::newRow("0: centre and top only, nothing filled") << 0.0 << 8 << QList<double> {0};
        // 0.3 of 360 is 108 degrees. The corners at 0, 45 and 90 come before it, and the end point
        // lies at the same radius as they do.
        QTest::newRow("0.3: three octagon vertices, then 108 degrees") << 0.3 << 8 << QList<double> {0, 45, 90, 108};
        QTest::newRow("1: the whole octagon, top twice")
                << 1.0 << 8 << QList<double> {0, 45, 90, 135, 180, 225, 270, 315, 360};
        QTest::newRow("0.25: ends on a vertex, no extra one") << 0.25 << 8 << QList<double> {0, 45, 90};
        QTest::newRow("0.3 on a square") << 0.3 << 4 << QList<double> {0, 90, 108};
        QTest::newRow("2 sides are drawn as 3") << 0.5 << 2 << QList<double> {0, 120, 180};
        QTest::newRow("below 0 is empty") << -0.2 << 8 << QList<double> {0};
        QTest::newRow("above 1 is full, never wound twice")
                << 1.4 << 8 << QList<double> {0, 45, 90, 135, 180, 225, 270, 315, 360};
        QTest::newRow("NaN is empty") << std::nan("") << 8 << QList<double> {0};
    }
    void sector()
    {
        QFETCH(double, value);
        QFETCH(int, sides);
        QFETCH(QList<double>, angles);
        // The expected corners need the number of sides really drawn, while sector() gets the raw
        // value and has to raise 2 to 3 itself.
        const int drawnSides = std::max(sides, 3);
        QPolygonF expected {QPointF(R, R)};
        for (double angle : angles)
            expected << rim(angle, drawnSides);
        QCOMPARE(GaugeGeometry::sector(value, WIDTH, sides), expected);
    }

    void theRadiusReachesPastTheRingByTheOctagonsCorners()
    {
        QCOMPARE(GaugeGeometry::circumscribedRadius(100, 8), 100 / std::cos(std::numbers::pi / 8));
        QVERIFY(std::abs(GaugeGeometry::circumscribedRadius(100, 8) - 108.24) < 0.01);
    }

    void aFullSectorCoversTheWholeRing_data()
    {
        QTest::addColumn<int>("sides");
        QTest::newRow("triangle") << 3;
        QTest::newRow("octagon") << 8;
        QTest::newRow("many sides") << 64;
    }
    void aFullSectorCoversTheWholeRing()
    {
        QFETCH(int, sides);
        const QPolygonF full = GaugeGeometry::sector(1, WIDTH, sides);
        for (int degree = 0; degree < 360; ++degree) {
            const double a = degree * std::numbers::pi / 180;
            // Just inside the ring, because the polygon's sides touch the ring itself and rounding
            // could put a point there on either side.
            const QPointF edge(R + 0.999 * R * std::sin(a), R - 0.999 * R * std::cos(a));
            QVERIFY2(full.containsPoint(edge, Qt::OddEvenFill), qPrintable(QString::number(degree)));
        }
    }

    void tick_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("tick");
        // The limit itself does not count: the value has to be above 0.95.
        QTest::newRow("0.95 exactly: no tick") << 0.95 << false;
        QTest::newRow("0.96: tick") << 0.96 << true;
        QTest::newRow("full: tick") << 1.0 << true;
        QTest::newRow("half: no tick") << 0.5 << false;
        QTest::newRow("empty: no tick") << 0.0 << false;
    }
    void tick()
    {
        QFETCH(double, value);
        QFETCH(bool, tick);
        QCOMPARE(GaugeGeometry::showsTick(value), tick);
    }

    void easing_data()
    {
        QTest::addColumn<EaseCurve::Curve>("curve");
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("eased");
        const auto inOut = EaseCurve::Curve::EaseInOut;
        QTest::newRow("easeInOut 0") << inOut << 0.0 << 0.0;
        // The first half is 0.5 (2t)^3, and the second is 1 + 0.5 (2t - 2)^3. Moments outside 0 to
        // 1 are held at the ends, as the rows before the start and after the end show.
        QTest::newRow("easeInOut 0.25: 0.5 (0.5)^3") << inOut << 0.25 << 0.0625;
        QTest::newRow("easeInOut 0.5: the halfway point") << inOut << 0.5 << 0.5;
        QTest::newRow("easeInOut 0.75: 1 + 0.5 (-0.5)^3") << inOut << 0.75 << 0.9375;
        QTest::newRow("easeInOut 1") << inOut << 1.0 << 1.0;
        QTest::newRow("easeInOut before the start") << inOut << -0.5 << 0.0;
        QTest::newRow("easeInOut after the end") << inOut << 1.5 << 1.0;
        QTest::newRow("easeIn 0.5: t cubed") << EaseCurve::Curve::EaseIn << 0.5 << 0.125;
        QTest::newRow("easeIn 0.9") << EaseCurve::Curve::EaseIn << 0.9 << 0.729;
        QTest::newRow("linear 0.3") << EaseCurve::Curve::Linear << 0.3 << 0.3;
    }
    void easing()
    {
        QFETCH(EaseCurve::Curve, curve);
        QFETCH(double, t);
        QFETCH(double, eased);
        QCOMPARE(EaseCurve::apply(curve, t), eased);
    }

    // Near the middle the curve rises about 3 times as fast as t, so a step of 1e-9 changes it by
    // some 3e-9, well under the limit. The loop then checks in hundredths that it never falls.
    void easeInOutIsSmoothAtItsMiddle()
    {
        // Both halves meet at 0.5 without a jump.
        QVERIFY(std::abs(EaseCurve::easeInOut(0.5 - 1e-9) - EaseCurve::easeInOut(0.5)) < 1e-8);
        double previous = 0;
        for (int i = 1; i <= 100; ++i) {
            const double eased = EaseCurve::easeInOut(i / 100.0);
            QVERIFY(eased >= previous);
            previous = eased;
        }
    }

    // Progress 0.5 is where the two halves of easeInOut meet, and 0.3 and 0.9 lie in one half
    // each, so both branches of the inverse are used.
    void inversesFindTheMoment_data()
    {
        QTest::addColumn<EaseCurve::Curve>("curve");
        QTest::addColumn<double>("progress");
        QTest::newRow("easeInOut 0.3, the title's mark") << EaseCurve::Curve::EaseInOut << 0.3;
        QTest::newRow("easeInOut 0.5") << EaseCurve::Curve::EaseInOut << 0.5;
        QTest::newRow("easeInOut 0.9") << EaseCurve::Curve::EaseInOut << 0.9;
        QTest::newRow("easeIn 0.3") << EaseCurve::Curve::EaseIn << 0.3;
        QTest::newRow("linear 0.7") << EaseCurve::Curve::Linear << 0.7;
    }
    void inversesFindTheMoment()
    {
        QFETCH(EaseCurve::Curve, curve);
        QFETCH(double, progress);
        QCOMPARE(EaseCurve::apply(curve, EaseCurve::inverse(curve, progress)), progress);
    }

    void theSweepPassesThreeTenthsAfterAboutAHalfSecond()
    {
        // 0.3 lies in the first half, where progress is 4t^3. So t is the cube root of 0.075,
        // about 0.4217, and times 1400 that is 590.4.
        const double ms = EaseCurve::inverse(EaseCurve::Curve::EaseInOut, 0.3) * 1400;
        QVERIFY2(std::abs(ms - 590.4) < 0.1, qPrintable(QString::number(ms)));
    }

    void curvesByName()
    {
        QCOMPARE(EaseCurve::fromName("easeInOut"), EaseCurve::Curve::EaseInOut);
        QCOMPARE(EaseCurve::fromName("easeIn"), EaseCurve::Curve::EaseIn);
        QCOMPARE(EaseCurve::fromName("linear"), EaseCurve::Curve::Linear);
        // An unknown name gives an empty optional rather than some default curve.
        QVERIFY(!EaseCurve::fromName("bounce").has_value());
    }
};

QTEST_GUILESS_MAIN(TestGaugeGeometry)
#include "tst_gaugegeometry.moc"
