#pragma once

#include "LogCategories.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <deque>
#include <functional>

// The app's log: six levels, each message a list of values logged in the
// category of its subsystem (LogCategories.h). A message whose category is
// enabled for its level (QT_LOGGING_RULES) is appended to a coloured HTML log
// held in memory and, while tracing is on, handed to Qt's message output in
// its category. The log's own message handler, installed with the first
// traced line, prints it there as the same plain line to standard output (on
// phones it passes it on to the platform's log); a handler installed over it
// gets every line with its category and type.
//
// Safe to call from any thread (the picture decoders log from their worker
// threads): each message is stored whole under one lock and printed whole
// under the same lock, so lines never mix. lineAdded and cleared may come
// from any thread; connect to them with a receiver object so that they
// arrive queued.
class Debugger : public QObject
{
    Q_OBJECT
public:
    enum class Level { Log, Debug, Info, Warn, Error, Fatal };
    Q_ENUM(Level)

    template<typename... Values> static void log(const QLoggingCategory &category, const Values &...values)
    {
        if (isEnabled(category, Level::Log))
            write(category, Level::Log, {text(values)...});
    }
    template<typename... Values> static void debug(const QLoggingCategory &category, const Values &...values)
    {
        if (isEnabled(category, Level::Debug))
            write(category, Level::Debug, {text(values)...});
    }
    template<typename... Values> static void info(const QLoggingCategory &category, const Values &...values)
    {
        if (isEnabled(category, Level::Info))
            write(category, Level::Info, {text(values)...});
    }
    template<typename... Values> static void warn(const QLoggingCategory &category, const Values &...values)
    {
        if (isEnabled(category, Level::Warn))
            write(category, Level::Warn, {text(values)...});
    }
    template<typename... Values> static void error(const QLoggingCategory &category, const Values &...values)
    {
        if (isEnabled(category, Level::Error))
            write(category, Level::Error, {text(values)...});
    }
    template<typename... Values> static void fatal(const QLoggingCategory &category, const Values &...values)
    {
        if (isEnabled(category, Level::Fatal))
            write(category, Level::Fatal, {text(values)...});
    }

    static void write(const QLoggingCategory &category, Level level, QStringList values);

    // The Qt message type a level is filtered and passed on as: log and debug
    // are debug, error and fatal are critical (a fatal line never aborts).
    static QtMsgType messageType(Level level);
    static bool isEnabled(const QLoggingCategory &category, Level level)
    {
        return category.isEnabled(messageType(level));
    }

    // Routes Qt's own messages (QML, network, SQL and other warnings) into
    // the log as "[Qt]" lines; the handler installed before keeps printing
    // them as it did. Once per process; later calls do nothing.
    static void installMessageHandler();

    // The whole HTML log, one "<br/>"-led line per message.
    static QString html();
    static int lineCount();
    static void clear();
    // The last plain lines ("level: values"), oldest first; at most RECENT_LINES
    // are kept, for crash reports.
    static constexpr int RECENT_LINES = 25;
    static QStringList recent(int count = RECENT_LINES);

    static std::atomic<bool> enableTrace;
    static std::atomic<bool> showTimestamp;
    // Oldest lines are dropped beyond this many, so a long session stays bounded.
    static std::atomic<int> maxLines;

    static QString levelName(Level level);
    // Milliseconds since start; replaceable so that tests control the clock.
    static void setClock(std::function<qint64()> clock);

    // Emits lineAdded and cleared for the console window.
    static Debugger *notifier();

signals:
    void lineAdded(const QString &htmlLine);
    void cleared();
    // A message of Qt's own, as it was logged; category "default" for uncategorised ones.
    void qtMessageLogged(Debugger::Level level, const QString &category, const QString &text);

private:
    explicit Debugger(QObject *parent = nullptr) : QObject(parent) { }

    static QString text(const QString &value) { return value; }
    static QString text(const char *value) { return QString::fromUtf8(value); }
    static QString text(const QByteArray &value) { return QString::fromUtf8(value); }
    static QString text(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
    static QString text(const QVariant &value) { return value.toString(); }
    static QString text(double value);
    static QString text(float value) { return text(static_cast<double>(value)); }
    template<typename T> static QString text(const T &value)
    {
        if constexpr (std::is_integral_v<T>)
            return QString::number(value);
        else
            return QVariant::fromValue(value).toString();
    }

    static QString formatHtml(Level level, const QStringList &values);
    // Stores the line; returns its plain text (values joined by blanks).
    static QString record(Level level, QStringList values);
    static void trace(const QLoggingCategory &category, Level level, const QString &line);
    static void installHandler();
    static void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message);

    static std::deque<QString> s_lines;
    static std::deque<QString> s_recent;
};
