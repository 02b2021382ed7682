/*
 * Checks how a tooltip message fades in, stays and fades out again, and what happens when messages
 * overlap. Setting a title starts 500 ms of fade-in, 3000 ms of hold and 500 ms of fade-out, all
 * on a hand-driven clock. A later message does not cancel the steps of an earlier one, so the hide
 * that comes first ends both. Opacity and visibility are read at chosen times.
 */
#include "rating/RatingTooltipTimeline.h"

#include "ManualClock.h"

#include <QtTest>

#include <cmath>

namespace {
bool near(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

// A tooltip on a clock of its own.
struct Tooltip
{
    ManualClock clock;
    RatingTooltipTimeline timeline {&clock};

    // ms is a time on the clock, not a delay: showAt(0) and then showAt(2000) are 2000 ms apart.
    void showAt(qint64 ms, const QString &message, qint64 frameMs = 16)
    {
        clock.runFrames(ms, frameMs);
        timeline.setTitle(message);
    }
};
} // namespace

class TestRatingTooltipTimeline : public QObject
{
    Q_OBJECT
private slots:
    void aTooltipStartsHidden()
    {
        Tooltip t;
        QVERIFY(!t.timeline.isVisible());
        QCOMPARE(t.timeline.opacity(), 0.0);
        QVERIFY(t.timeline.title().isEmpty());
        QVERIFY(!t.clock.isHeld());
    }

    void oneMessageFadesInHoldsAndFadesOut_data()
    {
        QTest::addColumn<qint64>("at");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<double>("opacity");
        QTest::newRow("given: visible, still clear") << qint64(0) << true << 0.0;
        // Both fades ease in: 250 of 500 ms gives 0.5^3 = 0.125 on the way in and 1 - 0.125 =
        // 0.875 on the way out.
        QTest::newRow("fading in, ease-in") << qint64(250) << true << 0.125;
        QTest::newRow("faded in") << qint64(500) << true << 1.0;
        QTest::newRow("held") << qint64(2000) << true << 1.0;
        QTest::newRow("end of the 3 s hold") << qint64(3500) << true << 1.0;
        QTest::newRow("fading out, ease-in") << qint64(3750) << true << 0.875;
        QTest::newRow("faded out: hidden") << qint64(4000) << false << 0.0;
        QTest::newRow("long after") << qint64(9000) << false << 0.0;
    }
    void oneMessageFadesInHoldsAndFadesOut()
    {
        QFETCH(qint64, at);
        QFETCH(bool, visible);
        QFETCH(double, opacity);
        Tooltip t;
        t.timeline.setTitle("Looking good!");
        t.clock.runFrames(at, 16);
        QCOMPARE(t.timeline.isVisible(), visible);
        QVERIFY2(near(t.timeline.opacity(), opacity), qPrintable(QString::number(t.timeline.opacity())));
    }

    void theEarlierMessagesTimerHidesALaterOne()
    {
        Tooltip t;
        t.showAt(0, "A");
        // A's hide is due at 4000, although B, given at 2000, would on its own stay until 6000.
        // B's fade-out runs from 5500 to 6000, so 5700 lies inside it, and by 7000 no step is left
        // to hold the clock.
        t.showAt(2000, "B");
        QCOMPARE(t.timeline.title(), QStringLiteral("B"));
        t.clock.runFrames(3999, 16);
        QVERIFY(t.timeline.isVisible());
        t.clock.runFrames(4000, 16);
        QVERIFY(!t.timeline.isVisible());
        // B's own fade-out starts from nothing and shows nothing.
        t.clock.runFrames(5700, 16);
        QVERIFY(!t.timeline.isVisible());
        QCOMPARE(t.timeline.opacity(), 0.0);
        t.clock.runFrames(7000, 16);
        QVERIFY(!t.clock.isHeld());

        // B is still the message: giving it again shows nothing.
        QSignalSpy changed(&t.timeline, &RatingTooltipTimeline::titleChanged);
        t.timeline.setTitle("B");
        QCOMPARE(changed.count(), 0);
        t.clock.runFrames(8000, 16);
        QVERIFY(!t.timeline.isVisible());
        QVERIFY(!t.clock.isHeld());
    }

    void theSameMessageTwiceInARowIsNotRestarted()
    {
        Tooltip t;
        t.showAt(0, "A");
        // A restart here would keep the message up until 7000; it has to be gone at 4000, counted
        // from the first call.
        t.showAt(3000, "A");
        t.clock.runFrames(4000, 16);
        QVERIFY(!t.timeline.isVisible());
    }

    void aMessageAfterTheLastHasGoneShowsInFull()
    {
        Tooltip t;
        t.showAt(0, "A");
        t.showAt(5000, "B");
        t.clock.runFrames(5500, 16);
        QVERIFY(t.timeline.isVisible());
        QCOMPARE(t.timeline.opacity(), 1.0);
        t.clock.runFrames(8999, 16);
        QVERIFY(t.timeline.isVisible());
        t.clock.runFrames(9000, 16);
        QVERIFY(!t.timeline.isVisible());
    }

    void aMessageDuringAFadeOutFadesInFromWhereItIs()
    {
        Tooltip t;
        t.showAt(0, "A");
        t.showAt(3800, "B");
        // A's fade-out had reached 1 - 0.6^3; B fades in from there and wins.
        QVERIFY(near(t.timeline.opacity(), 1 - 0.216));
        // By 3900 A's fade-out alone would be down to 1 - 0.8^3 = 0.488, so a value above 0.784
        // shows that B's fade-in is the one in force.
        t.clock.runFrames(3900, 16);
        QVERIFY(t.timeline.opacity() > 1 - 0.216);
        // A's fade-out still ends with A's hide.
        t.clock.runFrames(4000, 16);
        QVERIFY(!t.timeline.isVisible());
    }

    void theTimelineIsTheSameAtAnyFrameRate()
    {
        Tooltip smooth, choppy;
        smooth.showAt(0, "A", 16);
        choppy.showAt(0, "A", 16);
        smooth.showAt(3800, "B", 16);
        choppy.showAt(3800, "B", 700);
        // B starts at 3800, so its fade-in ends at 4300 and its fade-out runs from 7300 to 7800;
        // A's hide comes at 4000. The times sample these steps and the stretches between them.
        for (qint64 at : {3900, 4000, 4100, 4300, 7300, 7450, 7800, 9000}) {
            smooth.clock.runFrames(at, 16);
            choppy.clock.runFrames(at, 333);
            QCOMPARE(choppy.timeline.isVisible(), smooth.timeline.isVisible());
            QVERIFY2(near(choppy.timeline.opacity(), smooth.timeline.opacity()), qPrintable(QString::number(at)));
        }
    }
};

QTEST_GUILESS_MAIN(TestRatingTooltipTimeline)
#include "tst_ratingtooltiptimeline.moc"
