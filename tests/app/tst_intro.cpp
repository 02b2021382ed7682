/*
 * Plays a list of frame names on an IntroScreen and checks which one stands at a given time, when
 * the home screen is asked for, and that a paused clock holds everything still. Each test makes
 * its own clock and screen, and calls setServices and setClock before play. Two tests move a
 * ManualClock by hand and so check exact milliseconds; the pause test waits in real time on a
 * FrameClock.
 */
#include "IntroScreen.h"
#include "ManualClock.h"
#include "TestServices.h"
#include "rating/FrameClock.h"

#include <QtTest>

// The intro's frames on the animation clock, and its hand-over to the home screen.
class TestIntro : public QObject
{
    Q_OBJECT

    // The screen reaches the picture store through these; no test touches a global.
    TestServices m_services;
    QQmlEngine m_engine;
    // Must stay declared after m_services and m_engine, because members are initialised in that
    // order and this one uses both.
    AppServices *m_appServices = m_services.publishOn(&m_engine);

    static QStringList frames(int count = 18)
    {
        QStringList names;
        // Two digits, padded with zeros: the default 18 names run from intro-00 to intro-17.
        for (int i = 0; i < count; ++i)
            names << QStringLiteral("intro-%1").arg(i, 2, 10, QLatin1Char('0'));
        return names;
    }

private slots:
    void framesFollowTheClock_data()
    {
        // Rows sit on both sides of a change where it matters: 399 ms is still position 2, 400 ms
        // is position 3.
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<int>("position");
        QTest::newRow("start") << qint64(0) << 0;
        QTest::newRow("first frame stands 0.1 s") << qint64(99) << 0;
        QTest::newRow("second frame at 0.1 s") << qint64(100) << 1;
        QTest::newRow("third frame at 0.2 s") << qint64(200) << 2;
        QTest::newRow("third frame stands 0.2 s") << qint64(399) << 2;
        QTest::newRow("fourth frame at 0.4 s") << qint64(400) << 3;
        QTest::newRow("sixth frame at 0.7 s") << qint64(700) << 5;
        QTest::newRow("sixteenth frame until 1.9 s") << qint64(1899) << 15;
        QTest::newRow("seventeenth frame at 1.9 s") << qint64(1900) << 16;
        QTest::newRow("last frame at 2.4 s") << qint64(2400) << 17;
        QTest::newRow("last frame stands 2 s") << qint64(4399) << 17;
    }
    void framesFollowTheClock()
    {
        QFETCH(qint64, ms);
        QFETCH(int, position);
        ManualClock clock;
        IntroScreen intro;
        intro.setServices(m_appServices);
        intro.setClock(&clock);
        intro.play(frames());
        QVERIFY(clock.isHeld());
        // One late tick carries it over every frame in between.
        clock.advanceTo(ms);
        QCOMPARE(intro.position(), position);
        QCOMPARE(intro.frame(), frames().at(position));
        QVERIFY(!intro.isFinished());
    }

    void theLastFrameStaysUpAtTheHandOver_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("end");
        QTest::newRow("eighteen frames: 4.4 s") << 18 << qint64(4400);
        QTest::newRow("one frame: 0.1 s") << 1 << qint64(100);
    }
    void theLastFrameStaysUpAtTheHandOver()
    {
        QFETCH(int, count);
        QFETCH(qint64, end);
        ManualClock clock;
        IntroScreen intro;
        intro.setServices(m_appServices);
        intro.setClock(&clock);
        // Listens before play() so that a hand-over made too early is counted as well.
        QSignalSpy handOver(&intro, &NavigatorScreen::replaceRootRequested);
        intro.play(frames(count));
        clock.runFrames(end - 1, 16);
        QCOMPARE(handOver.count(), 0);
        clock.advanceTo(end);
        QCOMPARE(handOver.count(), 1);
        QCOMPARE(handOver.first().first().toString(), QStringLiteral("HomeScreen"));
        // Nothing blank under the crossfade: the last frame is still shown.
        QCOMPARE(intro.frame(), frames(count).last());
        // The finished intro lets go of the clock, and a further second must not ask for the home
        // screen again.
        QVERIFY(!clock.isHeld());
        clock.advanceTo(end + 1000);
        QCOMPARE(handOver.count(), 1);
    }

    void thePausedClockFreezesTheIntro()
    {
        FrameClock clock;
        clock.setPaused(true);
        IntroScreen intro;
        intro.setServices(m_appServices);
        intro.setClock(&clock);
        QSignalSpy changed(&intro, &IntroScreen::frameChanged);
        intro.play(frames());
        // Drops whatever play() itself announced, so the wait below hears later changes only.
        changed.clear();
        // Longer than the first frame stands: while paused it stays.
        QVERIFY(!changed.wait(250));
        QCOMPARE(intro.position(), 0);
        clock.setPaused(false);
        QVERIFY(changed.wait(2000));
        // Paused time must not count: 250 ms would already be inside the third frame, position 2.
        QCOMPARE(intro.position(), 1);
    }
};

QTEST_MAIN(TestIntro)
#include "tst_intro.moc"
