/*
 * Tests the built application from outside, as a separate process, through its arguments, exit
 * code and output streams. Each data row supplies arguments, logging rules and the exact lines
 * expected; a further test gives a malformed screen size and expects a refusal.
 */
#include <QProcess>
#include <QtTest>

// Starts the real executable as each device of the metrics table and reads
// the seven metrics lines it writes at start.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void themeLines_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("rules"); // QT_LOGGING_RULES of the run
        QTest::addColumn<QStringList>("lines");
        // The stage is the screen divided by the screen scale factor: 2048 / 2 = 1024 and 1536 / 2
        // = 768. The two spaces after each colon are part of the compared text.
        QTest::newRow("iPad 264 dpi -> 1024x768 stage")
                << QStringList {"--screen", "2048x1536", "--dpi", "264", "--os", "iPad"} << QString()
                << QStringList {"[Theme] Screen DPI:  264",        "[Theme] Design scale factor:  0.45714285714285713",
                                "[Theme] Screen scale factor:  2", "[Theme] Stage width:  1024",
                                "[Theme] Stage height:  768",      "[Theme] Screen width:  2048",
                                "[Theme] Screen height:  1536"};
        QTest::newRow("phone 320 dpi -> 960x540 stage")
                << QStringList {"--screen", "1920x1080", "--dpi", "320"} << QString()
                << QStringList {"[Theme] Screen DPI:  320",        "[Theme] Design scale factor:  0.5",
                                "[Theme] Screen scale factor:  2", "[Theme] Stage width:  960",
                                "[Theme] Stage height:  540",      "[Theme] Screen width:  1920",
                                "[Theme] Screen height:  1080"};
        QTest::newRow("theme lines turned off by a logging rule")
                << QStringList {"--screen", "1920x1080", "--dpi", "320"} << "verdanta.theme.info=false"
                << QStringList {};
    }
    void themeLines()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, rules);
        QFETCH(QStringList, lines);
        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Set even when the row has no rules, so that rules inherited from the environment cannot
        // hide the lines.
        env.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
        app.setProcessEnvironment(env);
        app.setProgram(QStringLiteral(VERDANTA_EXE));
        // The run has to end by itself, as the test waits for its exit code.
        app.setArguments(arguments << "--self-test");
        app.start();
        QVERIFY(app.waitForFinished(60000));
        QCOMPARE(app.exitCode(), 0);
        const QStringList output = QString::fromUtf8(app.readAllStandardOutput()).split('\n');
        // The filter keeps the order of the output, so the comparison also fails on swapped,
        // repeated or additional lines.
        const QStringList theme = output.filter(QRegularExpression("^\\[Theme\\] (Screen|Design|Stage)"));
        QCOMPARE(theme, lines);
        // The rest of the start is still there.
        QVERIFY(!output.filter(QRegularExpression("^\\[Assets\\] Assets scale:  \\d$")).isEmpty());
    }

    void badArgumentsAreRefused()
    {
        QProcess app;
        app.start(QStringLiteral(VERDANTA_EXE), {"--screen", "big"});
        QVERIFY(app.waitForFinished(30000));
        // The exit code and the message together tell a refused argument from a crash or another
        // failure.
        QCOMPARE(app.exitCode(), 2);
        QVERIFY(app.readAllStandardError().contains("WIDTHxHEIGHT"));
    }
};

// No window is opened in this process, so a core application is enough.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
