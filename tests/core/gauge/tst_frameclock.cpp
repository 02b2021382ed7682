#include "rating/FrameClock.h"

#include <QtTest>

// The real clock stands still while the app is in the background.
class TestFrameClock : public QObject
{
    Q_OBJECT
private slots:
    void pausingFreezesTimeAndTicks()
    {
        FrameClock clock;
        QSignalSpy ticks(&clock, &AnimationClock::ticked);
        clock.hold();
        QVERIFY(ticks.wait(1000));
        clock.setPaused(true);
        const qint64 frozen = clock.now();
        ticks.clear();
        QTest::qWait(60);
        QCOMPARE(clock.now(), frozen);
        QCOMPARE(ticks.count(), 0);
        QElapsedTimer sinceResume;
        sinceResume.start();
        clock.setPaused(false);
        QVERIFY(ticks.wait(1000));
        // Time goes on from where it stopped, without the pause.
        QVERIFY(clock.now() - frozen <= sinceResume.elapsed() + 2);
        clock.release();
    }
};

QTEST_GUILESS_MAIN(TestFrameClock)
#include "tst_frameclock.moc"
