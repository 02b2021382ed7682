/*
 * Checks the animation of a gauge with two rings and a title by moving a hand-driven clock and
 * reading the values back, so no test waits in real time. setRatings() starts a sweep of 1400 ms
 * and holds the clock; advanceTo() and runFrames() bring the clock to an absolute time, and the
 * getters show where the rings and the title stand. The title fades in on its own 600 ms once the
 * sweep is far enough, and the clock has to be released when nothing moves any more.
 */
#include "rating/EaseCurve.h"
#include "rating/GaugeSweep.h"

#include "ManualClock.h"

#include <QtTest>

#include <cmath>

namespace {
constexpr qint64 SWEEP_MS = 1400;
// The eased progress of a sweep passes 0.3 here.
const double TITLE_MARK_MS = EaseCurve::inverse(EaseCurve::Curve::EaseInOut, 0.3) * SWEEP_MS;

bool near(double a, double b)
{
    // The bound is absolute, so it also works when the expected value is 0, where the relative
    // comparison that QCOMPARE uses for doubles accepts nothing but 0 itself.
    return std::abs(a - b) < 1e-9;
}

// A gauge on a clock of its own.
struct Gauge
{
    // Declared before the sweep, which takes its address and lets go of it when destroyed: members
    // are destroyed in reverse order, so the clock is still there at that moment.
    ManualClock clock;
    GaugeSweep sweep {&clock};
};
} // namespace

class TestGaugeSweep : public QObject
{
    Q_OBJECT
private slots:
    void aGaugeStartsEmptyAndStill()
    {
        Gauge g;
        QCOMPARE(g.sweep.wellbeing(), 0.0);
        QCOMPARE(g.sweep.airquality(), 0.0);
        QVERIFY(!g.sweep.titleVisible());
        QCOMPARE(g.sweep.titleOpacity(), 0.0);
        QVERIFY(!g.sweep.isRunning());
        QVERIFY(!g.clock.isHeld());
        QCOMPARE(g.sweep.sides(), 8);
    }

    void bothRingsSweepOnTheEaseInOutCurve_data()
    {
        QTest::addColumn<qint64>("at");
        QTest::newRow("start") << qint64(0);
        QTest::newRow("a quarter in") << qint64(350);
        QTest::newRow("halfway") << qint64(700);
        QTest::newRow("three quarters") << qint64(1050);
        QTest::newRow("the end") << qint64(1400);
        QTest::newRow("long after") << qint64(5000);
    }
    void bothRingsSweepOnTheEaseInOutCurve()
    {
        QFETCH(qint64, at);
        Gauge g;
        // The first argument is the air quality and the second the wellbeing; unequal targets make
        // a swap show up.
        g.sweep.setRatings(0.4, 0.8);
        g.clock.advanceTo(at);
        // The cast keeps this from being an integer division, which would give 0 at 350 ms instead
        // of 0.25.
        const double eased = EaseCurve::easeInOut(static_cast<double>(at) / SWEEP_MS);
        QVERIFY2(near(g.sweep.wellbeing(), 0.8 * eased), qPrintable(QString::number(g.sweep.wellbeing())));
        QVERIFY(near(g.sweep.airquality(), 0.4 * eased));
    }

    void aFinishedSweepShowsTheTargetAndLetsTheClockGo()
    {
        Gauge g;
        g.sweep.setRatings(0.7, 0.3);
        QVERIFY(g.sweep.isRunning());
        QVERIFY(g.clock.isHeld());
        g.clock.runFrames(3000, 16);
        QCOMPARE(g.sweep.wellbeing(), 0.3);
        QCOMPARE(g.sweep.airquality(), 0.7);
        QVERIFY(!g.sweep.isRunning());
        QVERIFY(!g.clock.isHeld());
    }

    void completingJumpsToTheEndAndLetsTheClockGo_data()
    {
        // One row on either side of the title's mark at about 591 ms: at 100 the title has not
        // begun, at 900 it is halfway through a fade from 591 to 1191. complete() has to finish
        // both.
        QTest::addColumn<qint64>("at");
        QTest::newRow("before the title's mark") << qint64(100);
        QTest::newRow("while the title fades in") << qint64(900);
    }
    void completingJumpsToTheEndAndLetsTheClockGo()
    {
        QFETCH(qint64, at);
        Gauge g;
        g.sweep.setRatings(0.6, 0.9);
        g.clock.advanceTo(at);
        g.sweep.complete();
        QCOMPARE(g.sweep.airquality(), 0.6);
        QCOMPARE(g.sweep.wellbeing(), 0.9);
        QVERIFY(g.sweep.titleVisible());
        QCOMPARE(g.sweep.titleOpacity(), 1.0);
        QVERIFY(!g.sweep.isRunning());
        QVERIFY(!g.clock.isHeld());
        // Later frames change nothing.
        g.clock.advanceTo(at + 2000);
        QCOMPARE(g.sweep.wellbeing(), 0.9);
    }

    void completingAStillGaugeKeepsItsTitleHidden()
    {
        Gauge g;
        g.sweep.complete();
        QVERIFY(!g.sweep.titleVisible());
        QCOMPARE(g.sweep.titleOpacity(), 0.0);
    }

    void aNewRatingMidSweepStartsFromTheShownValue()
    {
        Gauge g;
        g.sweep.setRatings(0.0, 0.8);
        g.clock.runFrames(700, 16);
        QVERIFY(near(g.sweep.wellbeing(), 0.4));

        g.sweep.setRatings(0.0, 0.2);
        QVERIFY(near(g.sweep.wellbeing(), 0.4));
        // The listener is connected after the take-over, so it records the second sweep's values
        // alone. They fall from 0.4 to 0.2, so anything higher would come from the first sweep
        // still running.
        double highest = 0;
        connect(&g.sweep, &GaugeSweep::wellbeingChanged, [&] { highest = std::max(highest, g.sweep.wellbeing()); });
        g.clock.runFrames(1400, 16);
        // Halfway through the new sweep: halfway from 0.4 to 0.2.
        QVERIFY(near(g.sweep.wellbeing(), 0.3));
        g.clock.runFrames(2100, 16);
        QCOMPARE(g.sweep.wellbeing(), 0.2);
        // The first sweep did not carry on towards 0.8.
        QVERIFY(highest <= 0.4 + 1e-9);
    }

    void aNewRatingBetweenFramesStartsFromThatMoment()
    {
        Gauge g;
        g.sweep.setRatings(0.0, 0.8);
        g.clock.runFrames(688, 16);
        // 12 ms on, before the next frame: the new sweep starts where the old
        // one is at this moment, not where the last frame left it.
        g.clock.passWithoutFrame(700);
        g.sweep.setRatings(0.0, 0.2);
        QVERIFY(near(g.sweep.wellbeing(), 0.4));
        g.clock.advanceTo(701);
        QVERIFY(g.sweep.wellbeing() < 0.4);
    }

    void theTitleFadesInOnceTheSweepPassesThreeTenths()
    {
        Gauge g;
        QSignalSpy shown(&g.sweep, &GaugeSweep::titleVisibleChanged);
        g.sweep.setRatings(0.5, 0.5);
        g.clock.runFrames(590, 10);
        QVERIFY(!g.sweep.titleVisible());
        g.clock.advanceTo(591);
        QVERIFY(g.sweep.titleVisible());
        QCOMPARE(shown.count(), 1);

        // 0.6 s with ease-in from the moment the mark was passed.
        const qint64 fadeStart = static_cast<qint64>(std::ceil(TITLE_MARK_MS));
        g.clock.advanceTo(fadeStart + 300);
        QVERIFY(near(g.sweep.titleOpacity(), 0.125));
        g.clock.advanceTo(fadeStart + 600);
        QCOMPARE(g.sweep.titleOpacity(), 1.0);
    }

    void theTitleLooksTheSameAtAnyFrameRate()
    {
        Gauge smooth, choppy;
        smooth.sweep.setRatings(0.2, 0.9);
        choppy.sweep.setRatings(0.2, 0.9);
        smooth.clock.runFrames(1000, 16);
        // With 250 ms frames the mark at 591 falls between the frames at 500 and 750. The fade
        // still has to count from 591, giving (409 / 600)^3, about 0.317, at 1000; counted from
        // the frame at 750 it would be (250 / 600)^3, about 0.072.
        choppy.clock.runFrames(1000, 250);
        QCOMPARE(choppy.sweep.titleOpacity(), smooth.sweep.titleOpacity());
        QCOMPARE(choppy.sweep.wellbeing(), smooth.sweep.wellbeing());
    }

    void theTitleFadesInOnlyOncePerGauge()
    {
        Gauge g;
        g.sweep.setRatings(0.5, 0.5);
        g.clock.runFrames(2000, 16);
        QCOMPARE(g.sweep.titleOpacity(), 1.0);

        QSignalSpy shown(&g.sweep, &GaugeSweep::titleVisibleChanged);
        QSignalSpy faded(&g.sweep, &GaugeSweep::titleOpacityChanged);
        g.sweep.setRatings(0.9, 0.9);
        g.clock.runFrames(4000, 16);
        QCOMPARE(shown.count(), 0);
        QCOMPARE(faded.count(), 0);
        QVERIFY(g.sweep.titleVisible());
    }

    void aTakeOverBeforeTheMarkPutsTheTitleOff()
    {
        Gauge g;
        g.sweep.setRatings(0.5, 0.5);
        g.clock.runFrames(500, 16);
        // The title follows the progress of the running sweep, not the shown value. Taking over at
        // 500 moves the mark from 591 to 1091, so the title is still hidden at 1000 and there at
        // 1092.
        g.sweep.setRatings(0.6, 0.6);
        g.clock.runFrames(1000, 16);
        QVERIFY(!g.sweep.titleVisible());
        g.clock.runFrames(500 + 592, 16);
        QVERIFY(g.sweep.titleVisible());
    }

    void ticksFollowTheShownValue_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("tick");
        QTest::newRow("0.95: none") << 0.95 << false;
        QTest::newRow("0.96: tick") << 0.96 << true;
    }
    void ticksFollowTheShownValue()
    {
        QFETCH(double, value);
        QFETCH(bool, tick);
        Gauge g;
        g.sweep.setRatings(value, value);
        g.clock.runFrames(1000, 16);
        QVERIFY(!g.sweep.wellbeingTick());
        g.clock.runFrames(1400, 16);
        QCOMPARE(g.sweep.wellbeingTick(), tick);
        QCOMPARE(g.sweep.airqualityTick(), tick);
    }

    void writingTheSameValueAgainDoesNotRedraw()
    {
        Gauge g;
        QSignalSpy redrawn(&g.sweep, &GaugeSweep::wellbeingChanged);
        g.sweep.setWellbeing(0.5);
        g.sweep.setWellbeing(0.5);
        QCOMPARE(redrawn.count(), 1);
    }

    void aWrittenValueStopsThatRingsSweep()
    {
        Gauge g;
        g.sweep.setRatings(0.8, 0.8);
        g.clock.runFrames(700, 16);
        g.sweep.setWellbeing(0.1);
        g.clock.runFrames(2000, 16);
        QCOMPARE(g.sweep.wellbeing(), 0.1);
        QCOMPARE(g.sweep.airquality(), 0.8);
    }

    void theSectorFollowsTheSides()
    {
        Gauge g;
        QCOMPARE(g.sweep.sector(1, 200).size(), 10);
        QSignalSpy changed(&g.sweep, &GaugeSweep::sidesChanged);
        // Fewer than 3 sides is raised to 3, so the later setSides(1) ends at 3 again and adds no
        // second signal. The sector has two points more than there are sides: 10 for 8 and 5 for
        // 3.
        g.sweep.setSides(2);
        QCOMPARE(g.sweep.sides(), 3);
        QCOMPARE(g.sweep.sector(1, 200).size(), 5);
        g.sweep.setSides(1);
        QCOMPARE(changed.count(), 1);
    }

    void aGoneGaugeLetsTheClockGo()
    {
        ManualClock clock;
        {
            // The inner scope destroys the sweep in mid-run while the clock lives on, which shows
            // that the destructor gives up the hold.
            GaugeSweep sweep(&clock);
            sweep.setRatings(0.5, 0.5);
            QVERIFY(clock.isHeld());
        }
        QVERIFY(!clock.isHeld());
    }
};

QTEST_GUILESS_MAIN(TestGaugeSweep)
#include "tst_gaugesweep.moc"
