/*
 * Drives the static Debugger log and compares its two outputs: the HTML lines it keeps and the
 * trace it writes to standard output. StdoutCapture diverts that stream for the length of a test,
 * and LogRecorder and signal spies watch messages that enter through Qt's own logging. The log's
 * settings and lines are shared by the whole process, so init() resets them before each test row
 * and cleanup() drops the logging rules afterwards. Filter rules and message handlers have to be
 * in place before the line under test is written.
 */
#include "LogRecorder.h"
#include "TestLogCategory.h"
#include "debug/Debugger.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <cstdio>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

// A category outside the app's own "verdanta." names, used to send a Qt message that carries a
// category.
Q_LOGGING_CATEGORY(lcNetworkProbe, "qt.network.ssl")

// Captures what the log writes to standard output while it is alive.
class StdoutCapture
{
public:
    StdoutCapture()
    {
        // Flushes first, so that text already buffered goes to the real output and not into the
        // capture. The swap is made on the file descriptor, which all threads share, so their
        // output is captured as well.
        std::fflush(stdout);
        m_file = std::tmpfile();
        // Keeps a second descriptor for the real output; without it dup2 on the next line would
        // leave no way back.
        m_saved = dup(fileno(stdout));
        dup2(fileno(m_file), fileno(stdout));
    }
    // A failing QCOMPARE returns from the test early, and the destructor then puts standard output
    // back.
    ~StdoutCapture() { release(); }
    QString text()
    {
        // Reading ends the capture: output written after this call goes to the real stream again.
        // Tests therefore call it once, after everything they want to see has been logged.
        release();
        std::rewind(m_file);
        QByteArray data;
        char buffer[512];
        size_t n;
        // Appends just the bytes read, as the buffer is not null-terminated and the last block is
        // usually short.
        while ((n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0)
            data.append(buffer, static_cast<qsizetype>(n));
        return QString::fromUtf8(data);
    }

private:
    void release()
    {
        // A negative value means the stream is already restored, so the destructor does nothing
        // after text() has been called.
        if (m_saved < 0)
            return;
        // Text still in the buffer must reach the temporary file before the descriptor is switched
        // back, or it would appear on the real output and be missing from the capture.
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
    // Runs before every test function and every data row. The limit of 5000 lines also leaves room
    // for the 3200 lines of the threaded test, and the empty clock removes the fixed one set by
    // the timestamp test.
    void init()
    {
        Debugger::clear();
        Debugger::enableTrace = true;
        Debugger::showTimestamp = false;
        Debugger::maxLines = 5000;
        Debugger::setClock({});
    }
    // Runs after failed rows too, so a rule that silences a category cannot leak into the next
    // row.
    void cleanup() { QLoggingCategory::setFilterRules(QString()); }

    void infoStylesFirstAndFurtherValues()
    {
        StdoutCapture capture;
        Debugger::info(lcTheme(), "[Theme] Stage width: ", 960);
        // Two spaces are expected: one ends the first value and the other is the separator put
        // between values.
        QCOMPARE(capture.text(), QStringLiteral("[Theme] Stage width:  960\n"));
        QCOMPARE(Debugger::html(),
                 QStringLiteral("<br/><span class='info'>[Theme] Stage width: </span> <span class='info2'>960</span>"));
    }

    void levelsUseTheirStyleClasses_data()
    {
        // The info level has no row because the test above covers it. Levels travel as int and are
        // cast back when used.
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
        // Two values are needed to see both classes: the first takes the plain level name, the
        // second the name with a 2 appended.
        Debugger::write(lcTest(), Debugger::Level(level), {QStringLiteral("a"), QStringLiteral("b")});
        QCOMPARE(Debugger::html(), "<br/><span class='" + name + "'>a</span> <span class='" + name + "2'>b</span>");
    }

    void htmlInValuesIsShownLiterally()
    {
        Debugger::enableTrace = false;
        // The value must appear in escaped form, and the raw tag must be absent, so a log that
        // kept both would fail.
        Debugger::warn(lcTest(), "<b>bold</b>");
        QVERIFY(Debugger::html().contains(QStringLiteral("&lt;b&gt;bold&lt;/b&gt;")));
        QVERIFY(!Debugger::html().contains(QStringLiteral("<b>")));
    }

    void addressesBecomeLinks()
    {
        Debugger::enableTrace = false;
        // The address arrives as a value of its own and must appear unchanged both as the link
        // target and as its text.
        Debugger::log(lcSync(), "[Sync] Downloading file: ", "http://127.0.0.1/db.sqlite");
        QVERIFY(Debugger::html().contains(
                QStringLiteral("<a href='http://127.0.0.1/db.sqlite' target='_blank'>http://127.0.0.1/db.sqlite</a>")));
    }

    void timestampPrefixesTheFirstValue()
    {
        Debugger::showTimestamp = true;
        // A fixed clock makes the prefix predictable: 1500 milliseconds are printed as 1.500
        // seconds, and only the first value gets the prefix.
        Debugger::setClock([] { return qint64(1500); });
        StdoutCapture capture;
        Debugger::info(lcTheme(), "[Theme] Stage width: ", 960);
        QCOMPARE(capture.text(), QStringLiteral("1.500: [Theme] Stage width:  960\n"));
    }

    void anyValueCanBeLogged()
    {
        Debugger::enableTrace = false;
        // An empty string and an invalid variant are still accepted, and all five values together
        // make one line.
        Debugger::log(lcTest(), QString(), QVariant(), 1.5, true, QUrl(QStringLiteral("https://a.b")));
        QCOMPARE(Debugger::lineCount(), 1);
        QVERIFY(Debugger::html().contains(QStringLiteral("1.5")));
        QVERIFY(Debugger::html().contains(QStringLiteral("true")));
        // A large double must be written out in digits, where a short format would give something
        // like 1.8e+09.
        Debugger::log(lcSync(), "[Sync] Storage: ", 1800000000.0, 0.5);
        QVERIFY(Debugger::html().contains(QStringLiteral("1800000000")));
        QVERIFY(Debugger::html().contains(QStringLiteral("0.5")));
    }

    void theLogIsCappedDroppingTheOldest()
    {
        Debugger::enableTrace = false;
        Debugger::maxLines = 3;
        for (int i = 0; i < 5; ++i)
            Debugger::log(lcTest(), "line", i);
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
        // Eight threads with 400 lines each make 3200, below the limit set in init(), so no line
        // may be dropped.
        constexpr int threads = 8;
        constexpr int perThread = 400;
        Debugger::showTimestamp = timestamps;
        StdoutCapture capture;
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            // The thread number is captured by value, since the loop changes t while the workers
            // are running.
            workers.emplace_back([t] {
                for (int i = 0; i < perThread; ++i)
                    Debugger::info(lcAssets(), "[Decoder] Picture", t, "line", i,
                                   "of a long enough message to interleave", "end");
            });
        }
        // All workers must finish before anything is counted, and destroying a thread that has not
        // been joined would end the program.
        for (std::thread &worker : workers)
            worker.join();

        QCOMPARE(Debugger::lineCount(), threads * perThread);
        // Skipping empty parts removes the piece after the final line break, which would otherwise
        // count as one line too many.
        const QStringList lines = capture.text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), threads * perThread);
        // Anchored at both ends, so a line holding part of another cannot match. The optional
        // timestamp is group 1, which leaves the thread in group 2 and the line number in group 3.
        // One digit is enough for threads 0 to 7.
        static const QRegularExpression whole(QStringLiteral("^(\\d+\\.\\d{3}: )?\\[Decoder\\] Picture (\\d) line "
                                                             "(\\d+) of a long enough message to interleave end$"));
        QSet<QString> seen;
        for (const QString &line : lines) {
            const QRegularExpressionMatch m = whole.match(line);
            QVERIFY2(m.hasMatch(), qPrintable("mixed line: " + line));
            seen.insert(m.captured(2) + QLatin1Char('/') + m.captured(3));
        }
        QCOMPARE(seen.size(), threads * perThread);
        const QString html = Debugger::html();
        // Counts line starts and closing values in the kept HTML, which has to be as complete as
        // the trace.
        QCOMPARE(html.count(QStringLiteral("<br/><span class='info'>")), threads * perThread);
        QCOMPARE(html.count(QStringLiteral("<span class='info2'>end</span>")), threads * perThread);
    }

    void qtMessagesJoinTheLog_data()
    {
        // The expected text is the level and the message joined by a bar. Only the row with a
        // named category has that name in its message.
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
        // Installed twice on purpose: the single recorded line and single signal checked at the
        // end show that a second call does not double the messages.
        Debugger::installMessageHandler();
        Debugger::installMessageHandler();
        LogRecorder log;
        QSignalSpy logged(Debugger::notifier(), &Debugger::qtMessageLogged);
        // The handler before ours still sees the message: the test's own
        // handler must receive it for this to pass.
        QTest::ignoreMessage(type, "Binding loop detected");
        // Always sends a warning whatever the type column says, so a row with a category has to be
        // of the warning type.
        if (categorised) {
            qCWarning(lcNetworkProbe, "Binding loop detected");
        } else {
            switch (type) {
            case QtWarningMsg:
                qWarning("Binding loop detected");
                break;
            case QtCriticalMsg:
                qCritical("Binding loop detected");
                break;
            default:
                qInfo("Binding loop detected");
                break;
            }
        }
        QCOMPARE(log.lines(), QStringList({line}));
        QCOMPARE(logged.size(), 1);
    }

    void everyCategoryHasATagOfItsOwn()
    {
        QSet<QString> names;
        QSet<QString> tags;
        for (const LogCategories::Entry &entry : LogCategories::all()) {
            const QString name = QString::fromLatin1(entry.category().categoryName());
            // The wildcard rule in categoriesFollowTheLoggingRules() reaches only names with this
            // prefix.
            QVERIFY2(name.startsWith(QLatin1String("verdanta.")), qPrintable(name));
            QVERIFY2(entry.tag.startsWith('[') && entry.tag.endsWith(']'), qPrintable(entry.tag));
            // Looks up both ways, from category to tag and from tag to category, so the two
            // mappings must agree.
            QCOMPARE(LogCategories::tagOf(entry.category()), entry.tag);
            QCOMPARE(LogCategories::forTag(entry.tag).categoryName(), entry.category().categoryName());
            names.insert(name);
            tags.insert(entry.tag);
        }
        // Sets drop duplicates, so two entries sharing a name or a tag would make a set smaller
        // than the list.
        QCOMPARE(names.size(), LogCategories::all().size());
        QCOMPARE(tags.size(), LogCategories::all().size());
    }

    // A rule that turns a subsystem off takes its lines out of the log and the
    // trace; a rule for the others leaves it alone, the tagged line unchanged.
    void categoriesFollowTheLoggingRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("shown");
        for (const LogCategories::Entry &entry : LogCategories::all()) {
            const QByteArray name = entry.category().categoryName();
            QTest::addRow("%s on", name.constData()) << QString::fromLatin1(name) << entry.tag << true;
            QTest::addRow("%s off", name.constData()) << QString::fromLatin1(name) << entry.tag << false;
        }
    }
    void categoriesFollowTheLoggingRules()
    {
        QFETCH(QString, name);
        QFETCH(QString, tag);
        QFETCH(bool, shown);
        // Later rules override earlier ones, so the first form silences every app category and
        // then turns on one. A line sent under the wrong category would stay hidden. For
        // "verdanta.sync" the second rule reads "verdanta.sync.info=true".
        QLoggingCategory::setFilterRules(shown ? QStringLiteral("verdanta.*=false\n%1.info=true").arg(name)
                                               : name + QStringLiteral(".info=false"));
        StdoutCapture capture;
        Debugger::info(LogCategories::forTag(tag), tag + QStringLiteral(" Stage width: "), 960);
        if (shown) {
            QCOMPARE(capture.text(), tag + QStringLiteral(" Stage width:  960\n"));
            QCOMPARE(Debugger::html(),
                     "<br/><span class='info'>" + tag + " Stage width: </span> <span class='info2'>960</span>");
        } else {
            // The rule must stop the line in both places: nothing is traced and nothing is added
            // to the kept log.
            QCOMPARE(capture.text(), QString());
            QCOMPARE(Debugger::lineCount(), 0);
        }
    }

    // Six levels in the log, filtered as Qt's types: log and debug are debug,
    // error and fatal are critical.
    void levelsAreFilteredByTheirQtType_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<bool>("shown");
        // Most rules come in pairs, one that hides a level and one that must leave its neighbour
        // alone. Debug rules hide log and debug but not info, and warning rules hide warn but not
        // error.
        QTest::newRow("log under debug=false") << int(Debugger::Level::Log) << "verdanta.sync.debug=false" << false;
        QTest::newRow("debug under debug=false") << int(Debugger::Level::Debug) << "verdanta.sync.debug=false" << false;
        QTest::newRow("info under debug=false") << int(Debugger::Level::Info) << "verdanta.sync.debug=false" << true;
        QTest::newRow("info under info=false") << int(Debugger::Level::Info) << "verdanta.sync.info=false" << false;
        QTest::newRow("warn under info=false") << int(Debugger::Level::Warn) << "verdanta.sync.info=false" << true;
        QTest::newRow("warn under warning=false")
                << int(Debugger::Level::Warn) << "verdanta.sync.warning=false" << false;
        QTest::newRow("error under warning=false")
                << int(Debugger::Level::Error) << "verdanta.sync.warning=false" << true;
        QTest::newRow("error under critical=false")
                << int(Debugger::Level::Error) << "verdanta.sync.critical=false" << false;
        QTest::newRow("fatal under critical=false")
                << int(Debugger::Level::Fatal) << "verdanta.sync.critical=false" << false;
        QTest::newRow("fatal under another category's rule")
                << int(Debugger::Level::Fatal) << "verdanta.db.critical=false" << true;
    }
    void levelsAreFilteredByTheirQtType()
    {
        QFETCH(int, level);
        QFETCH(QString, rule);
        QFETCH(bool, shown);
        Debugger::enableTrace = false;
        QLoggingCategory::setFilterRules(rule);
        Debugger::write(lcSync(), Debugger::Level(level), {QStringLiteral("[Sync] Versions loaded")});
        const QString name = Debugger::levelName(Debugger::Level(level));
        // A hidden line leaves the HTML completely empty, without even a line break.
        QCOMPARE(Debugger::html(), shown ? "<br/><span class='" + name + "'>[Sync] Versions loaded</span>" : QString());
    }

    // The trace goes through Qt's message output in the line's category, so a
    // handler installed over the log's own (the platform's, a tool's) gets it.
    void linesReachQtsMessageOutputInTheirCategory_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QtMsgType>("type");
        QTest::newRow("log") << int(Debugger::Level::Log) << QtDebugMsg;
        QTest::newRow("debug") << int(Debugger::Level::Debug) << QtDebugMsg;
        QTest::newRow("info") << int(Debugger::Level::Info) << QtInfoMsg;
        QTest::newRow("warn") << int(Debugger::Level::Warn) << QtWarningMsg;
        QTest::newRow("error") << int(Debugger::Level::Error) << QtCriticalMsg;
        // Qt ends the program after a message of its fatal type, so this level has to be passed on
        // as critical.
        QTest::newRow("fatal, which must not abort") << int(Debugger::Level::Fatal) << QtCriticalMsg;
    }
    void linesReachQtsMessageOutputInTheirCategory()
    {
        QFETCH(int, level);
        QFETCH(QtMsgType, type);
        // The log's handler goes in with the first traced line; ours goes over it.
        StdoutCapture capture;
        Debugger::info(lcTest(), "[Test] warm-up");
        // Static because a message handler is a plain function pointer and its lambda cannot
        // capture anything. The list outlives each row, hence the clear.
        static QList<std::tuple<QtMsgType, QString, QString>> seen;
        seen.clear();
        const QtMessageHandler below =
                qInstallMessageHandler([](QtMsgType t, const QMessageLogContext &c, const QString &m) {
                    seen.append({t, QString::fromLatin1(c.category), m});
                });
        Debugger::write(lcSync(), Debugger::Level(level),
                        {QStringLiteral("[Sync] Downloading file: "), QStringLiteral("x")});
        // Restored before the comparisons, because a failing one returns at once and would leave
        // the test's handler installed.
        qInstallMessageHandler(below);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(std::get<0>(seen.first()), type);
        QCOMPARE(std::get<1>(seen.first()), QStringLiteral("verdanta.sync"));
        QCOMPARE(std::get<2>(seen.first()), QStringLiteral("[Sync] Downloading file:  x"));
        // Only the warm-up line reaches standard output: the handler on top took the second line
        // and did not pass it on.
        QCOMPARE(capture.text(), QStringLiteral("[Test] warm-up\n"));
    }

    void traceOffWritesNothing()
    {
        Debugger::enableTrace = false;
        StdoutCapture capture;
        Debugger::info(lcTest(), "quiet");
        QCOMPARE(capture.text(), QString());
        // Turning the trace off affects standard output only, and the line is still kept in the
        // log.
        QCOMPARE(Debugger::lineCount(), 1);
    }
};

QTEST_GUILESS_MAIN(TestDebugger)
#include "tst_debugger.moc"
