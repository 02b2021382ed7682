/*
 * Keeps the app's log lines in memory and prints them through Qt's message output. write() checks
 * the category, record() stores the line under the lock and signals it, and trace() sends it to
 * Qt, which hands it back to handleMessage(). Two flags per thread tell that handler what it has:
 * a line of the log's own, to be printed only, or a message raised while the lock is held, to be
 * passed on. The lock is not recursive, so signals and tracing wait until record() has released
 * it.
 */
#include "Debugger.h"

#include "utils/String2.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>

std::atomic<bool> Debugger::enableTrace = true;
std::atomic<bool> Debugger::showTimestamp = false;
std::atomic<int> Debugger::maxLines = 5000;
// Both queues are touched only under logLock(); the atomics above can be changed without it.
std::deque<QString> Debugger::s_lines;
std::deque<QString> Debugger::s_recent;

namespace {
// Guards the lines, the clock and the trace output.
QMutex &logLock()
{
    static QMutex lock;
    return lock;
}

// Set while this thread holds the log's lock, so that a Qt message raised
// there is passed on instead of logged (which would wait on the lock).
thread_local bool t_writing = false;
// Set while a line of the log's own is on its way through Qt's message output,
// so that the handler prints it instead of logging it again.
thread_local bool t_tracing = false;

// Null until installHandler() has run, so it is tested before each call.
std::atomic<QtMessageHandler> s_previousHandler = nullptr;
std::atomic<bool> s_logQtMessages = false;

#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
// Nobody reads standard output there; the platform's log is the trace.
constexpr bool TRACE_TO_PLATFORM_LOG = true;
#else
constexpr bool TRACE_TO_PLATFORM_LOG = false;
#endif

void printLine(const QString &text)
{
    // The line break is part of the same buffer, so one write puts out the whole line.
    const QByteArray line = text.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    std::fflush(stdout);
}

QElapsedTimer &processTimer()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}

std::function<qint64()> &logClock()
{
    static std::function<qint64()> fn = [] { return processTimer().elapsed(); };
    return fn;
}

// Starts the clock when the process loads, not at the first message.
[[maybe_unused]] const bool s_clockStarted = (processTimer(), true);
} // namespace

void Debugger::setClock(std::function<qint64()> fn)
{
    QMutexLocker locker(&logLock());
    // An empty function would throw when record() calls it, so it brings the process timer back
    // instead.
    if (fn)
        logClock() = std::move(fn);
    else
        logClock() = [] { return processTimer().elapsed(); };
}

Debugger *Debugger::notifier()
{
    static Debugger *instance = [] {
        // An object can only be pushed to another thread from its own, so the move happens here,
        // right where it is made. Without an application object it stays in the creating thread.
        auto *created = new Debugger;
        // Made by whichever thread logs first; it belongs with the app.
        if (QCoreApplication *app = QCoreApplication::instance())
            created->moveToThread(app->thread());
        return created;
    }();
    return instance;
}

QString Debugger::text(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    // Whole numbers such as content versions keep their plain digits.
    if (std::trunc(value) == value && std::abs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    // Fractions, infinities and whole numbers from 1e15 up end here; the bound above keeps the
    // cast within the range of qint64.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString Debugger::levelName(Level level)
{
    switch (level) {
    case Level::Log:
        return QStringLiteral("log");
    case Level::Debug:
        return QStringLiteral("debug");
    case Level::Info:
        return QStringLiteral("info");
    case Level::Warn:
        return QStringLiteral("warn");
    case Level::Error:
        return QStringLiteral("error");
    case Level::Fatal:
        return QStringLiteral("fatal");
    }
    return QStringLiteral("log");
}

// The first value gets the level's class and later ones the class with a "2" added: "a" and "b" at
// warn give <br/><span class='warn'>a</span> <span class='warn2'>b</span>.
QString Debugger::formatHtml(Level level, const QStringList &values)
{
    static const QRegularExpression &url = String2::URL();
    const QString name = levelName(level);
    QString line = QStringLiteral("<br/>");
    for (qsizetype i = 0; i < values.size(); ++i) {
        // Done before the links are added, so that their own markup does not pass through it.
        QString piece = String2::replaceTags(values.at(i));
        piece.replace(url, QStringLiteral("<a href='\\1' target='_blank'>\\1</a>"));
        line += i == 0 ? QStringLiteral("<span class='%1'>").arg(name)
                       : QStringLiteral("</span> <span class='") + name + QStringLiteral("2'>");
        line += piece;
    }
    // With no values the loop opens no span, so one is opened here for the closing tag below.
    if (values.isEmpty())
        line += QStringLiteral("<span class='%1'>").arg(name);
    line += QStringLiteral("</span>");
    return line;
}

QtMsgType Debugger::messageType(Level level)
{
    switch (level) {
    case Level::Log:
    case Level::Debug:
        return QtDebugMsg;
    case Level::Info:
        return QtInfoMsg;
    case Level::Warn:
        return QtWarningMsg;
    case Level::Error:
    case Level::Fatal:
        return QtCriticalMsg;
    }
    return QtDebugMsg;
}

void Debugger::write(const QLoggingCategory &category, Level level, QStringList values)
{
    // The level templates have already checked this, but write() is public and can be called
    // directly.
    if (!isEnabled(category, level))
        return;
    const QString line = record(level, std::move(values));
    if (enableTrace)
        trace(category, level, line);
}

QString Debugger::record(Level level, QStringList values)
{
    QString htmlLine;
    QString plainLine;
    {
        QMutexLocker locker(&logLock());
        t_writing = true;
        if (showTimestamp) {
            // 1234 ms become "1.234: ". The stamp joins the first value, so it does not take the
            // first value's class in the HTML.
            const QString stamp = QString::number(logClock()() / 1000.0, 'f', 3) + QStringLiteral(": ");
            if (values.isEmpty())
                values.append(stamp);
            else
                values[0].prepend(stamp);
        }
        plainLine = values.join(QLatin1Char(' '));
        htmlLine = formatHtml(level, values);
        s_lines.push_back(htmlLine);
        // Read once so that the loop works to one limit; 0 or less keeps every line. It is a loop
        // because the limit can be lowered at run time: from a full 5000 to 100, the next message
        // drops 4901 lines.
        const int cap = maxLines;
        while (cap > 0 && static_cast<int>(s_lines.size()) > cap)
            s_lines.pop_front();
        s_recent.push_back(levelName(level) + QStringLiteral(": ") + plainLine);
        // One line is added per call, so removing one is enough.
        if (static_cast<int>(s_recent.size()) > RECENT_LINES)
            s_recent.pop_front();
        t_writing = false;
    }
    // Outside the lock: a receiver may log in turn.
    emit notifier()->lineAdded(htmlLine);
    return plainLine;
}

void Debugger::trace(const QLoggingCategory &category, Level level, const QString &line)
{
    // The handler must be in place before the line goes out, or Qt would give it to whichever
    // handler was there before.
    installHandler();
    const QMessageLogContext context(nullptr, 0, nullptr, category.categoryName());
    // Qt calls the handler on this same thread before returning, so the flag covers just this
    // line.
    t_tracing = true;
    qt_message_output(messageType(level), context, line);
    t_tracing = false;
}

void Debugger::installHandler()
{
    // A second installation would return handleMessage() itself as the previous handler, and
    // passing a message on would then never end.
    static std::once_flag installed;
    std::call_once(installed, [] { s_previousHandler = qInstallMessageHandler(&Debugger::handleMessage); });
}

void Debugger::installMessageHandler()
{
    // Set before installing, so the first message to arrive is already logged. It also takes
    // effect when a traced line has installed the handler earlier.
    s_logQtMessages = true;
    installHandler();
}

void Debugger::handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QtMessageHandler previous = s_previousHandler;
    if (t_tracing) {
        // Without a previous handler even the phones fall back to standard output.
        if (TRACE_TO_PLATFORM_LOG && previous) {
            previous(type, context, message);
        } else {
            // Under the log's lock, so that lines from several threads stay whole.
            QMutexLocker locker(&logLock());
            printLine(message);
        }
        // Going on from here would store the line a second time.
        return;
    }
    // Until installMessageHandler() is called, Qt's messages are passed on without being stored.
    if (s_logQtMessages && !t_writing) {
        Level level = Level::Log;
        switch (type) {
        case QtDebugMsg:
            level = Level::Debug;
            break;
        case QtInfoMsg:
            level = Level::Info;
            break;
        case QtWarningMsg:
            level = Level::Warn;
            break;
        case QtCriticalMsg:
            level = Level::Error;
            break;
        case QtFatalMsg:
            level = Level::Fatal;
            break;
        }
        const QString category = context.category ? QString::fromLatin1(context.category) : QStringLiteral("default");
        // Qt's "default" category is left out of the prefix: such a message starts with "[Qt]",
        // one from QML with "[Qt] qml".
        const bool named = category != QLatin1String("default");
        const QString prefix = named ? QStringLiteral("[Qt] ") + category : QStringLiteral("[Qt]");
        // The previous handler prints it; the log only keeps it.
        record(level, {prefix, message});
        emit notifier()->qtMessageLogged(level, category, message);
    }
    if (previous)
        previous(type, context, message);
}

QString Debugger::html()
{
    QMutexLocker locker(&logLock());
    QString all;
    for (const QString &line : s_lines)
        all += line;
    return all;
}

int Debugger::lineCount()
{
    QMutexLocker locker(&logLock());
    return static_cast<int>(s_lines.size());
}

QStringList Debugger::recent(int count)
{
    QMutexLocker locker(&logLock());
    QStringList lines;
    // With 10 lines kept, a count of 3 starts at index 7 and a count of 40 at 0.
    const int size = static_cast<int>(s_recent.size());
    for (int i = std::max(0, size - count); i < size; ++i)
        lines.append(s_recent[static_cast<size_t>(i)]);
    return lines;
}

void Debugger::clear()
{
    {
        // Empties the HTML log only; the recent plain lines stay for crash reports. The lock ends
        // with this block, so a receiver of cleared() can log or read the log.
        QMutexLocker locker(&logLock());
        s_lines.clear();
    }
    emit notifier()->cleared();
}
