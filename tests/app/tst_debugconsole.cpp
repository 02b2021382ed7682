#include "AppServices.h"
#include "Helpers.h"
#include "Bootstrap.h"
#include "Main.h"
#include "TestDevice.h"
#include "VisualTree.h"
#include "debug/DebugConsole.h"
#include "debug/Debugger.h"
#include "TestLogCategory.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <thread>

Q_IMPORT_QML_PLUGIN(VerdantaPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Verdanta_AppPlugin)

// The log console in the real app, offline: it follows the log, clears,
// opens at the end and stays above the popups.
class TestDebugConsole : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    std::unique_ptr<Main> m_app;

    QQuickWindow *window() const { return m_app->window(); }
    QQuickItem *find(const QString &name) const { return findInVisualTree(window()->contentItem(), name); }
    QString shownText() const { return find(QStringLiteral("consoleText"))->property("text").toString(); }
    QQuickItem *logView() const { return find(QStringLiteral("consoleLogView")); }
    bool atEnd() const
    {
        QQuickItem *view = logView();
        const qreal end = std::max<qreal>(0, view->property("contentHeight").toReal() - view->height());
        return qAbs(view->property("contentY").toReal() - end) < 1;
    }
    void click(const QString &name)
    {
        QQuickItem *item = find(name);
        QVERIFY2(item && item->isVisible(), qPrintable("no visible " + name));
        QTest::mouseClick(window(), Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }
    void shoot(const QString &name)
    {
        const QString dir = qEnvironmentVariable("VERDANTA_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            window()->grabWindow().save(dir + "/console-" + name + ".png");
    }

private slots:
    void initTestCase()
    {
        qputenv("VERDANTA_DATA_DIR", m_data.path().toUtf8());
        qputenv("VERDANTA_API_URL", "http://127.0.0.1:9");
        // VERDANTA_CONSOLE_DEVICE runs it as another device than the 960 x 540 phone.
        m_app = std::make_unique<Main>(testDevice("VERDANTA_CONSOLE_DEVICE"));
        QVERIFY(m_app->start());
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        // The console's view is built once the first frame is up.
        QTRY_VERIFY(m_app->bootstrap()->firstFrameShown());
    }
    void cleanup() { DebugConsole::instance()->closeWindow(); }
    void cleanupTestCase() { m_app.reset(); }

    void opensScrolledToTheEnd()
    {
        for (int i = 0; i < 80; ++i)
            Debugger::info(lcTest(), "[Test] Earlier line", i);
        DebugConsole::instance()->showWindow();
        QTRY_VERIFY(shownText().contains(QStringLiteral("Earlier line")));
        QTRY_VERIFY(logView()->property("contentY").toReal() > 0);
        QTRY_VERIFY(atEnd());
    }

    void labelsFitAboveTheLog_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("Log") << "consoleLog";
        QTest::newRow("Clear") << "consoleClear";
        QTest::newRow("Copy") << "consoleCopy";
    }
    void labelsFitAboveTheLog()
    {
        QFETCH(QString, label);
        DebugConsole::instance()->showWindow();
        QTRY_VERIFY(find(label) && find(label)->isVisible());
        QQuickItem *text = find(label);
        const QRectF rect = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
        const QRectF log = logView()->mapRectToScene(QRectF(0, 0, logView()->width(), logView()->height()));
        QVERIFY2(rect.bottom() <= log.top(), "the log area covers the label");
        QVERIFY(text->width() >= text->property("implicitWidth").toReal());
        QVERIFY(text->height() >= text->property("implicitHeight").toReal());
    }

    void followsTheLogLive_data()
    {
        QTest::addColumn<bool>("fromWorker");
        QTest::newRow("lines from the app's thread") << false;
        QTest::newRow("lines from a worker thread") << true;
    }
    void followsTheLogLive()
    {
        QFETCH(bool, fromWorker);
        DebugConsole::instance()->showWindow();
        QTRY_VERIFY(atEnd());
        const QString tag = fromWorker ? QStringLiteral("worker") : QStringLiteral("app");
        auto logSome = [tag] {
            for (int i = 0; i < 40; ++i)
                Debugger::warn(lcTest(), QStringLiteral("[Test] New line from the %1 thread, %2").arg(tag).arg(i));
        };
        if (fromWorker)
            std::thread(logSome).join();
        else
            logSome();
        QTRY_VERIFY(shownText().contains("New line from the " + tag + " thread, 39"));
        QTRY_VERIFY(atEnd());
        shoot("live-" + tag);
    }

    void clearEmptiesTheShownLog()
    {
        Debugger::info(lcTest(), "[Test] Before the clear");
        DebugConsole::instance()->showWindow();
        QTRY_VERIFY(shownText().contains(QStringLiteral("Before the clear")));
        click(QStringLiteral("consoleClear"));
        QTRY_VERIFY(!shownText().contains(QStringLiteral("Before the clear")));
        Debugger::info(lcTest(), "[Test] After the clear");
        QTRY_VERIFY(shownText().contains(QStringLiteral("After the clear")));
    }

    void staysAboveAnOpenPopupAndItsOverlay()
    {
        m_app->services()->helpers()->createWellbeingPopup();
        QTRY_VERIFY(find(QStringLiteral("gotItButton")) && find(QStringLiteral("gotItButton"))->isVisible());
        DebugConsole::instance()->showWindow();
        Debugger::info(lcTest(), "[Test] Over the popup");
        QTRY_VERIFY(shownText().contains(QStringLiteral("Over the popup")));
        // Once the popup has faded in fully.
        QQuickItem *panel = find(QStringLiteral("gotItButton"));
        while (panel->parentItem() && panel->parentItem()->parentItem() != window()->contentItem())
            panel = panel->parentItem();
        QTRY_COMPARE(panel->opacity(), 1.0);
        // Drawn above the 89 % black overlay: the drag bar keeps its own grey.
        QQuickItem *console = find(QStringLiteral("debugConsole"));
        const QPointF bar = console->mapToScene(QPointF(console->width() - 20, 4));
        QTRY_VERIFY(window()->grabWindow().pixelColor((bar * window()->devicePixelRatio()).toPoint()) == QColor(0x20, 0x20, 0x20));
        shoot("over-popup");

        // And it takes the input: its Clear works with the modal popup open.
        click(QStringLiteral("consoleClear"));
        QTRY_VERIFY(!shownText().contains(QStringLiteral("Over the popup")));
        click(QStringLiteral("gotItButton"));
        QTRY_VERIFY(!find(QStringLiteral("gotItButton")));
    }
};

QTEST_MAIN(TestDebugConsole)
#include "tst_debugconsole.moc"
