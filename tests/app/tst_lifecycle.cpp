/*
 * Checks two pieces of logic that need no window: that repeated pause and resume calls are
 * announced once, and which key combinations count as console commands. The key test is a table in
 * which each row gives a key, its modifiers and the expected command.
 */
#include "AppLifecycle.h"
#include "DebugKeys.h"

#include <QKeyEvent>
#include <QtTest>

class TestLifecycle : public QObject
{
    Q_OBJECT
private slots:
    void twoDeactivatesNeedOneActivate()
    {
        AppLifecycle lifecycle;
        QSignalSpy paused(&lifecycle, &AppLifecycle::paused);
        QSignalSpy resumed(&lifecycle, &AppLifecycle::resumed);
        // The second call finds the lifecycle already paused and must stay silent; calls are not
        // counted, so a single activate() resumes.
        lifecycle.deactivate();
        lifecycle.deactivate();
        QCOMPARE(paused.count(), 1);
        lifecycle.activate();
        QVERIFY(!lifecycle.isPaused());
        QCOMPARE(resumed.count(), 1);
        lifecycle.activate();
        QCOMPARE(resumed.count(), 1);
    }

    void consoleKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("command");
        const int shiftCtrl = int(Qt::ShiftModifier | Qt::ControlModifier);
        const int shiftAlt = int(Qt::ShiftModifier | Qt::AltModifier);
        QTest::newRow("shift+ctrl+1 toggles") << int(Qt::Key_1) << shiftCtrl << int(DebugKeys::Command::Toggle);
        // With Shift held, many layouts report the 1 key as Key_Exclam, so both codes must lead to
        // the same command.
        QTest::newRow("shifted 1 arrives as !") << int(Qt::Key_Exclam) << shiftAlt << int(DebugKeys::Command::Toggle);
        QTest::newRow("shift+alt+2 resets") << int(Qt::Key_2) << shiftAlt << int(DebugKeys::Command::Reset);
        QTest::newRow("ctrl+1 without shift is nothing")
                << int(Qt::Key_1) << int(Qt::ControlModifier) << int(DebugKeys::Command::None);
        QTest::newRow("shift+1 alone is nothing")
                << int(Qt::Key_1) << int(Qt::ShiftModifier) << int(DebugKeys::Command::None);
        QTest::newRow("other key is nothing") << int(Qt::Key_3) << shiftCtrl << int(DebugKeys::Command::None);
    }
    void consoleKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, command);
        const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(int(DebugKeys::commandFor(event)), command);
    }
};

// A core application is enough, since the key events are built by hand and passed straight to
// commandFor().
QTEST_GUILESS_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
