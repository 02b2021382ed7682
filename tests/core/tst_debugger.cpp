/*
 * Checks the HTML log and the standard output echo of Debugger, whose state is static and so
 * carries over from one case to the next. init() runs before each test and data row and puts that
 * state back to known values, which leaves a case to set just what it needs. Cases about standard
 * output hold a StdoutCapture across the logging calls and read it afterwards; the others look at
 * html() and lineCount(). Further cases log from several threads at once and through Qt's own
 * message macros.
 */
#include "LogRecorder.h"
#include "debug/Debugger.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <cstdio>
#include <thread>
#include <unistd.h>
#include <vector>

// Declared here under Qt's own category name, so that a message of that category can be sent
// without any network traffic.
Q_LOGGING_CATEGORY(lcNetworkProbe, "qt.network.ssl")

// Captures what the log writes to standard output while it is alive.
class StdoutCapture
{
public:
    StdoutCapture()
    {
        // Text buffered earlier has to reach the real output now, or it would be flushed into the
        // temporary file later and show up in text().
        std::fflush(stdout);
        m_file = std::tmpfile();
        m_saved = dup(fileno(stdout));
        // Redirecting the descriptor catches everything the process writes to stdout, whichever
        // way it is written. m_saved keeps the real target for release().
        dup2(fileno(m_file), fileno(stdout));
    }
    ~StdoutCapture() { release(); }
    // Ends the capture and returns it; later output goes to the real stdout again. Calling it
    // twice gives the same text, because the second release() does nothing and the file is
    // rewound.
    QString text()
    {
        release();
        // The duplicated descriptor shares its file offset with m_file, and the captured writes
        // left that offset at the end.
        std::rewind(m_file);
        QByteArray data;
        char buffer[512];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0)
            data.append(buffer, static_cast<qsizetype>(n));
        // Decoded in one go, so a multi-byte character split between two 512-byte reads stays
        // whole.
        return QString::fromUtf8(data);
    }

private:
    // m_saved is also the flag for an active capture: -1 means stdout is already restored, so
    // text() and the destructor can both call this.
    void release()
    {
        if (m_saved < 0)
            return;
        // Must precede dup2(): bytes still buffered belong to the capture and would otherwise go
        // to the restored output.
        std::fflush(stdout);
        dup2(m_saved, fileno(stdout));
        close(m_saved);
        m_saved = -1;
    }
    std::FILE *m_file = nullptr;
    int m_saved = -1;
};

class TestDebugger : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Debugger::clear();
        Debugger::enableTrace = true;
        Debugger::showTimestamp = false;
        Debugger::maxLines = 5000;
        // Drops the fixed clock that timestampPrefixesTheFirstValue() leaves behind.
        Debugger::setClock({});
    }

    void infoStylesFirstAndFurtherValues()
    {
        StdoutCapture capture;
        Debugger::info("[Theme] Stage width: ", 960);
        // The first value ends in a space and a further space joins the values, hence two before
        // 960. text() has restored stdout by the time QCOMPARE runs, so a failure report is not
        // swallowed.
        QCOMPARE(capture.text(), QStringLiteral("[Theme] Stage width:  960\n"));
        QCOMPARE(Debugger::html(), QStringLiteral("<br/><span class='info'>[Theme] Stage width: </span> <span class='info2'>960</span>"));
    }

    void levelsUseTheirStyleClasses_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("name");
        QTest::newRow("log") << int(Debugger::Level::Log) << "log";
        QTest::newRow("debug") << int(Debugger::Level::Debug) << "debug";
        QTest::newRow("warn") << int(Debugger::Level::Warn) << "warn";
        QTest::newRow("error") << int(Debugger::Level::Error) << "error";
        QTest::newRow("fatal") << int(Debugger::Level::Fatal) << "fatal";
    }
    void levelsUseTheirStyleClasses()
    {
        QFETCH(int, level);
        QFETCH(QString, name);
        Debugger::enableTrace = false;
        Debugger::write(Debugger::Level(level), {QStringLiteral("a"), QStringLiteral("b")});
        // The first value takes the plain class and the next one the class with a 2, for example
        // warn and warn2.
        QCOMPARE(Debugger::html(), "<br/><span class='" + name + "'>a</span> <span class='" + name + "2'>b</span>");
    }

    void htmlInValuesIsShownLiterally()
    {
        Debugger::enableTrace = false;
        Debugger::warn("<b>bold</b>");
        QVERIFY(Debugger::html().contains(QStringLiteral("&lt;b&gt;bold&lt;/b&gt;")));
        // Rules out that the raw tag appears next to the escaped one.
        QVERIFY(!Debugger::html().contains(QStringLiteral("<b>")));
    }

    void addressesBecomeLinks()
    {
        Debugger::enableTrace = false;
        Debugger::log("[Sync] Downloading file: ", "http://127.0.0.1/db.sqlite");
        QVERIFY(Debugger::html().contains(
            QStringLiteral("<a href='http://127.0.0.1/db.sqlite' target='_blank'>http://127.0.0.1/db.sqlite</a>")));
    }

    void timestampPrefixesTheFirstValue()
    {
        Debugger::showTimestamp = true;
        // 1500 is printed as 1.500: the clock counts milliseconds, and the log shows seconds with
        // three decimals.
        Debugger::setClock([] { return qint64(1500); });
        StdoutCapture capture;
        Debugger::info("[Theme] Stage width: ", 960);
        QCOMPARE(capture.text(), QStringLiteral("1.500: [Theme] Stage width:  960\n"));
    }

    void anyValueCanBeLogged()
    {
        Debugger::enableTrace = false;
        // A null string and an invalid QVariant are accepted as well, and five values still make
        // one line.
        Debugger::log(QString(), QVariant(), 1.5, true, QUrl(QStringLiteral("https://a.b")));
        QCOMPARE(Debugger::lineCount(), 1);
        QVERIFY(Debugger::html().contains(QStringLiteral("1.5")));
        QVERIFY(Debugger::html().contains(QStringLiteral("true")));
        // A large double must come out in full; Qt's default number format has six significant
        // digits and would give 1.8e+09.
        Debugger::log("[Sync] Storage: ", 1800000000.0, 0.5);
        QVERIFY(Debugger::html().contains(QStringLiteral("1800000000")));
        QVERIFY(Debugger::html().contains(QStringLiteral("0.5")));
    }

    void theLogIsCappedDroppingTheOldest()
    {
        Debugger::enableTrace = false;
        Debugger::maxLines = 3;
        for (int i = 0; i < 5; ++i)
            Debugger::log("line", i);
        QCOMPARE(Debugger::lineCount(), 3);
        QVERIFY(!Debugger::html().contains(QStringLiteral(">1<")));
        QVERIFY(Debugger::html().contains(QStringLiteral(">4<")));
    }

    void linesFromSeveralThreadsStayWholeAndComplete_data()
    {
        QTest::addColumn<bool>("timestamps");
        QTest::newRow("plain") << false;
        QTest::newRow("with timestamps") << true;
    }
    void linesFromSeveralThreadsStayWholeAndComplete()
    {
        QFETCH(bool, timestamps);
        constexpr int threads = 8;
        // 8 * 400 = 3200 lines, which stays below the cap of 5000 set in init(). Above the cap,
        // old lines would be dropped and the counts below would fail.
        constexpr int perThread = 400;
        Debugger::showTimestamp = timestamps;
        StdoutCapture capture;
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            // t is copied because the loop goes on changing it while the threads run.
            workers.emplace_back([t] {
                for (int i = 0; i < perThread; ++i)
                    Debugger::info("[Decoder] Picture", t, "line", i, "of a long enough message to interleave", "end");
            });
        }
        // Every writer has to be finished before text() restores stdout, or late lines would miss
        // the capture.
        for (std::thread &worker : workers)
            worker.join();

        QCOMPARE(Debugger::lineCount(), threads * perThread);
        const QStringList lines = capture.text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), threads * perThread);
        // The optional first group lets one pattern serve both rows, and the anchors reject lines
        // that ran into each other.
        static const QRegularExpression whole(
            QStringLiteral("^(\\d+\\.\\d{3}: )?\\[Decoder\\] Picture (\\d) line (\\d+) of a long enough message to interleave end$"));
        QSet<QString> seen;
        for (const QString &line : lines) {
            const QRegularExpressionMatch m = whole.match(line);
            QVERIFY2(m.hasMatch(), qPrintable("mixed line: " + line));
            // Keys such as 3/17 occur once per thread and step, so a full set shows that no line
            // was lost while another was doubled.
            seen.insert(m.captured(2) + QLatin1Char('/') + m.captured(3));
        }
        QCOMPARE(seen.size(), threads * perThread);
        const QString html = Debugger::html();
        QCOMPARE(html.count(QStringLiteral("<br/><span class='info'>")), threads * perThread);
        QCOMPARE(html.count(QStringLiteral("<span class='info2'>end</span>")), threads * perThread);
    }

    void qtMessagesJoinTheLog_data()
    {
        QTest::addColumn<QtMsgType>("type");
        QTest::addColumn<bool>("categorised");
        QTest::addColumn<QString>("line");
        QTest::newRow("warning") << QtWarningMsg << false << "warn|[Qt] Binding loop detected";
        QTest::newRow("network warning with its category")
            << QtWarningMsg << true << "warn|[Qt] qt.network.ssl Binding loop detected";
        QTest::newRow("critical") << QtCriticalMsg << false << "error|[Qt] Binding loop detected";
        QTest::newRow("info") << QtInfoMsg << false << "info|[Qt] Binding loop detected";
    }
    void qtMessagesJoinTheLog()
    {
        QFETCH(QtMsgType, type);
        QFETCH(bool, categorised);
        QFETCH(QString, line);
        Debugger::installMessageHandler();
        // Installed twice on purpose: one message must still give one line and one signal, as
        // checked at the end.
        Debugger::installMessageHandler();
        LogRecorder log;
        QSignalSpy logged(Debugger::notifier(), &Debugger::qtMessageLogged);
        // The handler before ours still sees the message: the test's own
        // handler must receive it for this to pass.
        QTest::ignoreMessage(type, "Binding loop detected");
        if (categorised) {
            qCWarning(lcNetworkProbe, "Binding loop detected");
        } else {
            switch (type) {
            case QtWarningMsg: qWarning("Binding loop detected"); break;
            case QtCriticalMsg: qCritical("Binding loop detected"); break;
            default: qInfo("Binding loop detected"); break;
            }
        }
        QCOMPARE(log.lines(), QStringList({line}));
        QCOMPARE(logged.size(), 1);
    }

    void traceOffWritesNothing()
    {
        Debugger::enableTrace = false;
        StdoutCapture capture;
        Debugger::info("quiet");
        QCOMPARE(capture.text(), QString());
        // Tracing governs standard output only; the line is still kept in the log.
        QCOMPARE(Debugger::lineCount(), 1);
    }
};

QTEST_GUILESS_MAIN(TestDebugger)
#include "tst_debugger.moc"
