/*
 * Follows crash reports from a dying process to a local service that stands in for the real one. A
 * child process crashes and leaves a file in the report folder; a notifier built on that folder
 * then plays the next launch, and a further one checks that nothing is sent twice. Other tests
 * write report files by hand, to control who holds them, whether the folders can be changed and
 * where the content breaks off. The file on disk links the steps, so its presence or absence is
 * checked as closely as the requests.
 */
#include "ServiceFixture.h"
#include "debug/Debugger.h"
#include "network/NetworkCrashNotifier.h"
#include "platform/CrashCapture.h"
#include "platform/DeliveryQueue.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
const QString KEY = QStringLiteral("0123456789abcdef0123456789abcdef");

// Retries wait 10 to 40 ms, so a failed attempt can be repeated well inside the 5 second waits of
// the tests.
DeliveryPolicy quickPolicy()
{
    DeliveryPolicy policy;
    policy.firstRetryDelayMs = 10;
    policy.maxRetryDelayMs = 40;
    return policy;
}

// Has what a report needs to be sent: the version line first, a stack section, and "end" as the
// last line. The damaged reports further down each lack at least one of these.
const QByteArray COMPLETE_REPORT = "verdanta-crash 1\napp 1.0\nos test\nmanufacturer test\nkind signal\n"
                                   "class SIGSEGV\nmessage Segmentation violation\ntime 1700000000\nstack\n"
                                   "./app(main+0x1) [0x1]\nend\n";

// Creates a real file instead of reading the mode bits, because those do not bind a superuser. The
// probe is removed again, so a writable folder is left as it was.
bool canCreateIn(const QString &dir)
{
    QFile probe(dir + "/probe");
    const bool created = probe.open(QIODevice::WriteOnly);
    if (created) {
        probe.close();
        probe.remove();
    }
    return created;
}

// Makes a folder read-only even for a superuser (who ignores the mode).
bool makeReadOnly(const QString &dir)
{
    // Read and execute rights stay, so the reports can still be listed and opened; only creating
    // and deleting files is blocked.
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                       QFileDevice::ExeGroup);
    // The immutable flag also binds a superuser. The result of chattr is not looked at, because
    // the probe below tells whether the folder is really closed, also where the tool or the flag
    // is not supported.
    if (canCreateIn(dir))
        QProcess::execute("chattr", {"+i", dir});
    return !canCreateIn(dir);
}

// The flag has to go before the mode is set, since an immutable folder refuses a change of
// permissions too.
void makeWritable(const QString &dir)
{
    if (!canCreateIn(dir))
        QProcess::execute("chattr", {"-i", dir});
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
} // namespace

// Crashes a real child process, then plays the next launch against a local
// crash service.
class TestCrashCapture : public QObject
{
    Q_OBJECT
    QNetworkAccessManager m_network;

    // Runs the child on `dataDir` and returns how it ended.
    static QProcess::ExitStatus crashChild(const QString &mode, const QString &dataDir, const QString &key,
                                           int *exitCode)
    {
        QProcess child;
        // The child inherits the whole environment and only these two values are replaced, so a
        // data folder or key set for the test runner does not reach it.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VERDANTA_DATA_DIR", dataDir);
        env.insert("VERDANTA_BUGSNAG_KEY", key);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(CRASH_CHILD), {mode});
        if (!child.waitForFinished(30000))
            return QProcess::CrashExit;
        *exitCode = child.exitCode();
        return child.exitStatus();
    }

    // Gives full paths, and an empty list if the folder does not exist, so callers need not check
    // for it first.
    static QStringList reports(const QString &dataDir)
    {
        QDir dir(dataDir + "/" + CrashCapture::FOLDER);
        QStringList files;
        for (const QString &name : dir.entryList({"*.crash"}, QDir::Files))
            files.append(dir.filePath(name));
        return files;
    }

private slots:
    void initTestCase() { Debugger::enableTrace = false; }

    void aCrashIsWrittenAndSentOnceAtTheNextLaunch_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("errorClass");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reason");
        QTest::newRow("null write") << "null-write" << int(SIGSEGV) << "SIGSEGV"
                                    << "Segmentation violation"
                                    << "signal";
        QTest::newRow("abort") << "abort" << int(SIGABRT) << "SIGABRT"
                               << "Abort"
                               << "signal";
        // An integer division by zero raises SIGFPE as well, despite the signal's name. The
        // expected message is only a part of the whole, as the test looks for it with contains().
        QTest::newRow("division by zero") << "divide" << int(SIGFPE) << "SIGFPE"
                                          << "Floating-point"
                                          << "signal";
        QTest::newRow("illegal instruction") << "trap" << int(SIGILL) << "SIGILL"
                                             << "Illegal instruction"
                                             << "signal";
        QTest::newRow("bus error") << "bus" << int(SIGBUS) << "SIGBUS"
                                   << "Bus error"
                                   << "signal";
        // An uncaught exception ends in abort(), so the exit code is that of SIGABRT, but the
        // report must name the exception's type and text instead of the signal. The reason column
        // tells the two apart.
        QTest::newRow("uncaught exception") << "throw" << int(SIGABRT) << "std::runtime_error"
                                            << "the journey state broke"
                                            << "unhandledException";
    }
    void aCrashIsWrittenAndSentOnceAtTheNextLaunch()
    {
        QFETCH(QString, mode);
        QFETCH(int, signal);
        QFETCH(QString, errorClass);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        QTemporaryDir data;
        int exitCode = -1;
        // A written report ends the process itself, without the platform's crash handling.
        QCOMPARE(crashChild(mode, data.path(), KEY, &exitCode), QProcess::NormalExit);
        // Uses the shell's convention for a death by signal: SIGSEGV is 11 and gives 139, SIGABRT
        // is 6 and gives 134.
        QCOMPARE(exitCode, 128 + signal);

        const QStringList files = reports(data.path());
        QCOMPARE(files.size(), 1);
        QFile file(files.first());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Skipping empty parts drops the one after the final line break; otherwise last() would be
        // empty instead of "end".
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.first(), QStringLiteral("verdanta-crash 1"));
        QCOMPARE(lines.last(), QStringLiteral("end"));
        QVERIFY(lines.contains("class " + errorClass));
        QVERIFY(lines.contains("stack"));
        // The mode goes into the pattern unescaped, which works because the modes hold only
        // letters and hyphens. The anchors demand the whole line, and the size check demands it
        // exactly once.
        QVERIFY(lines.filter(QRegularExpression("^line info: \\[Test\\] About to crash by " + mode + "$")).size() == 1);

        ServiceFixture service;
        QVERIFY(service.listen());
        const QString reportDir = data.path() + "/" + CrashCapture::FOLDER;
        {
            NetworkCrashNotifier nextLaunch(service.baseUrl(), &m_network, reportDir, quickPolicy());
            nextLaunch.setup(KEY);
            // The file goes only after the service has accepted the report, so waiting for this
            // also makes the request count below final.
            QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(files.first()), 5000);
        }
        QCOMPARE(service.count(), 1);
        const ServiceFixture::Request &sent = service.requests().first();
        QCOMPARE(sent.header("Bugsnag-Api-Key"), KEY.toLatin1());
        const QJsonObject event = sent.json().value("events").toArray().first().toObject();
        QCOMPARE(event.value("unhandled").toBool(), true);
        QCOMPARE(event.value("severity").toString(), QStringLiteral("error"));
        QCOMPARE(event.value("severityReason").toObject().value("type").toString(), reason);
        const QJsonObject exception = event.value("exceptions").toArray().first().toObject();
        QCOMPARE(exception.value("errorClass").toString(), errorClass);
        QVERIFY2(exception.value("message").toString().contains(message),
                 qPrintable(exception.value("message").toString()));
        QVERIFY(!exception.value("stacktrace").toArray().isEmpty());
        const QJsonArray crumbs = event.value("breadcrumbs").toArray();
        QVERIFY(crumbs.size() <= 25);
        QStringList crumbTexts;
        // Log lines travel as breadcrumbs with their text in metaData. Collecting the texts allows
        // a check that the last line before the crash arrived exactly once.
        for (const QJsonValue &crumb : crumbs)
            crumbTexts.append(crumb.toObject().value("metaData").toObject().value("message").toString());
        QCOMPARE(crumbTexts.filter("[Test] About to crash by " + mode).size(), 1);

        // A third launch has nothing left to send.
        NetworkCrashNotifier thirdLaunch(service.baseUrl(), &m_network, reportDir, quickPolicy());
        thirdLaunch.setup(KEY);
        // Read straight after setup(), with no event loop in between: a report found in the folder
        // would already be queued.
        QCOMPARE(thirdLaunch.delivery()->pendingCount(), 0);
        QCOMPARE(service.count(), 1);
    }

    void withoutAKeyThePlatformHandlesTheCrash()
    {
        QTemporaryDir data;
        int exitCode = -1;
        // CrashExit means that the signal itself ended the child, in contrast to the normal exit
        // with 128 + signal when a report was written.
        QCOMPARE(crashChild("null-write", data.path(), QString(), &exitCode), QProcess::CrashExit);
        QVERIFY(reports(data.path()).isEmpty());
    }

    void aReportThatCannotBeWrittenLeavesTheCrashToThePlatform()
    {
        QTemporaryDir data;
        int exitCode = -1;
        // In this mode the child closes descriptors 3 to 1023 before it crashes, so a report file
        // opened earlier can no longer be written through its descriptor.
        QCOMPARE(crashChild("unwritable", data.path(), KEY, &exitCode), QProcess::CrashExit);
        const QStringList files = reports(data.path());
        QCOMPARE(files.size(), 1);
        // An empty file shows that it was created before the crash, not by it.
        QCOMPARE(QFileInfo(files.first()).size(), 0);
        // The next launch finds nothing to send and tidies the empty file away.
        ServiceFixture service;
        QVERIFY(service.listen());
        NetworkCrashNotifier nextLaunch(service.baseUrl(), &m_network, data.path() + "/" + CrashCapture::FOLDER,
                                        quickPolicy());
        nextLaunch.setup(KEY);
        // No wait is needed, because setup() removes the file before it returns.
        QVERIFY(reports(data.path()).isEmpty());
        QCOMPARE(nextLaunch.delivery()->pendingCount(), 0);
        QCOMPARE(service.count(), 0);
    }

    // A report is sent once its run has ended, and at most once, whatever
    // the folder allows.
    void aReportIsSentOnceItsRunHasEnded_data()
    {
        // The first four columns set the scene: whose pid is in the file name, whether the report
        // is locked, and which folders refuse changes. The last three are what the first launch
        // must lead to.
        QTest::addColumn<bool>("pidOfALiveProcess");
        QTest::addColumn<bool>("lockedByALiveRun");
        QTest::addColumn<bool>("folderReadOnly");
        QTest::addColumn<bool>("fallbackReadOnly");
        QTest::addColumn<int>("sentByFirstLaunch");
        QTest::addColumn<bool>("fileLeft");
        QTest::addColumn<QString>("logged");
        // The pid in the name belongs to a running process, yet the report must be sent. A pid can
        // be reused, so it cannot tell whether the run has ended.
        QTest::newRow("ended run, pid now another live process's")
                << true << false << false << false << 1 << false << "";
        QTest::newRow("ended run, pid free") << false << false << false << false << 1 << false << "";
        // The same live pid as in the first row, but now with a lock on the file. The lock alone
        // turns the result from one report sent to none.
        QTest::newRow("live run holding its lock") << true << true << false << false << 0 << true << "";
        // The report is sent but cannot be deleted, so a note in the fallback folder has to keep
        // the next launch from sending it again.
        QTest::newRow("read-only folder: noted elsewhere")
                << false << false << true << false << 1 << true << "noted as sent";
        // With both folders closed, nothing on disk can record the delivery. The second notifier
        // lives in the same process and must still not send the report, so the knowledge has to
        // outlast the first notifier object.
        QTest::newRow("read-only folder, nowhere to note it")
                << false << false << true << true << 1 << true << "this run will not send it again";
    }
    void aReportIsSentOnceItsRunHasEnded()
    {
        QFETCH(bool, pidOfALiveProcess);
        QFETCH(bool, lockedByALiveRun);
        QFETCH(bool, folderReadOnly);
        QFETCH(bool, fallbackReadOnly);
        QFETCH(int, sentByFirstLaunch);
        QFETCH(bool, fileLeft);
        QFETCH(QString, logged);
        QTemporaryDir data, fallback;
        const QString reportDir = data.path() + "/" + CrashCapture::FOLDER;
        QDir().mkpath(reportDir);
        // The parent (the test runner) is alive, as a process that got the pid after a reboot.
        const qint64 pid = pidOfALiveProcess ? qint64(::getppid()) : qint64(999999999);
        // The other pid, 999999999, is above the highest that Linux hands out (4194304), so no
        // process can have it.
        const QString path = reportDir + QStringLiteral("/run-%1-2.crash").arg(pid);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(COMPLETE_REPORT);
        file.close();
        int lock = -1;
        if (lockedByALiveRun) {
            // flock() locks belong to the open file and not to the process, so this descriptor
            // conflicts with one that the notifier opens, even within one process. That lets the
            // test play the other run itself. The lock lasts until the descriptor is closed.
            lock = ::open(QFile::encodeName(path).constData(), O_RDONLY);
            QVERIFY(lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) == 0);
        }
        // Undoes the changes on every way out, as a failed check or a skip returns from the middle
        // of the function. It is declared after the temporary folders and so is destroyed before
        // them; they could not delete their content while read-only.
        struct Restore
        {
            QStringList dirs;
            int lock;
            ~Restore()
            {
                for (const QString &dir : dirs)
                    makeWritable(dir);
                if (lock >= 0)
                    ::close(lock);
            }
        } restore {{reportDir, fallback.path()}, lock};
        // Comes after the report is written and the guard is in place: the file could not be
        // created later, and a skip here still restores the folders.
        if (folderReadOnly && !makeReadOnly(reportDir))
            QSKIP("This file system cannot make a folder read-only.");
        if (fallbackReadOnly && !makeReadOnly(fallback.path()))
            QSKIP("This file system cannot make a folder read-only.");
        // Messages from earlier rows would otherwise satisfy the search for the logged text.
        Debugger::clear();

        ServiceFixture service;
        QVERIFY(service.listen());
        {
            NetworkCrashNotifier launch(service.baseUrl(), &m_network, reportDir, quickPolicy(), fallback.path());
            launch.setup(KEY);
            // Waiting for zero proves a delivery only because setup() has already queued the
            // report. If it were queued later, this would pass at once and the count below would
            // still be 0.
            QTRY_COMPARE_WITH_TIMEOUT(launch.delivery()->pendingCount(), 0, 5000);
        }
        QCOMPARE(service.count(), sentByFirstLaunch);
        QCOMPARE(QFile::exists(path), fileLeft);
        if (!logged.isEmpty())
            QVERIFY2(Debugger::html().contains(logged), qPrintable(Debugger::html()));

        // The next launch sends nothing it has sent before, and a live run's report stays.
        NetworkCrashNotifier next(service.baseUrl(), &m_network, reportDir, quickPolicy(), fallback.path());
        next.setup(KEY);
        QTRY_COMPARE_WITH_TIMEOUT(next.delivery()->pendingCount(), 0, 5000);
        // The total must not move: a sent report stays at 1 even where its file is still there,
        // and a locked one stays at 0 because the guard still holds the lock.
        QCOMPARE(service.count(), sentByFirstLaunch);
        QCOMPARE(QFile::exists(path), fileLeft);
    }

    void aReportCutShortIsSkippedAndRemoved_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Has the version line and a stack but no "end", as when the process dies while writing
        // its frames.
        QTest::newRow("cut in the stack")
                << QByteArray("verdanta-crash 1\napp 1.0\nkind signal\nclass SIGSEGV\nstack\n./app(main+0x1) [0x1]\n");
        QTest::newRow("cut in the header") << QByteArray("verdanta-crash 1\napp 1.");
        // Ends correctly, so only the missing version line can give it away.
        QTest::newRow("not a report") << QByteArray("hello\nend\n");
        // First and last lines are both right; the missing stack section alone must be enough to
        // reject it.
        QTest::newRow("an end without a stack") << QByteArray("verdanta-crash 1\nkind signal\nclass SIGSEGV\nend\n");
    }
    void aReportCutShortIsSkippedAndRemoved()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir data;
        const QString reportDir = data.path() + "/" + CrashCapture::FOLDER;
        QDir().mkpath(reportDir);
        const QString path = reportDir + "/run-999999999-1.crash";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        Debugger::clear();
        ServiceFixture service;
        QVERIFY(service.listen());
        NetworkCrashNotifier nextLaunch(service.baseUrl(), &m_network, reportDir, quickPolicy());
        nextLaunch.setup(KEY);
        // Removal matters as much as skipping: a damaged file left behind would be read and
        // reported again at each launch.
        QVERIFY(!QFile::exists(path));
        QCOMPARE(nextLaunch.delivery()->pendingCount(), 0);
        QVERIFY(Debugger::html().contains("Skipped a crash report that was cut short or damaged"));
        QCOMPARE(service.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestCrashCapture)
#include "tst_crashcapture.moc"
