#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <deque>
#include <functional>

// The app's log: six levels, each message a list of values. Every message is
// appended to a coloured HTML log held in memory and, while tracing is on,
// echoed as one plain line to standard output.
class Debugger : public QObject
{
    Q_OBJECT
public:
    enum class Level { Log, Debug, Info, Warn, Error, Fatal };
    Q_ENUM(Level)

    template <typename... Values> static void log(const Values &...values) { write(Level::Log, {text(values)...}); }
    template <typename... Values> static void debug(const Values &...values) { write(Level::Debug, {text(values)...}); }
    template <typename... Values> static void info(const Values &...values) { write(Level::Info, {text(values)...}); }
    template <typename... Values> static void warn(const Values &...values) { write(Level::Warn, {text(values)...}); }
    template <typename... Values> static void error(const Values &...values) { write(Level::Error, {text(values)...}); }
    template <typename... Values> static void fatal(const Values &...values) { write(Level::Fatal, {text(values)...}); }

    static void write(Level level, QStringList values);

    // The whole HTML log, one "<br/>"-led line per message.
    static QString html();
    static int lineCount();
    static void clear();
    // The last plain lines ("level: values"), oldest first; at most RECENT_LINES
    // are kept, for crash reports.
    static constexpr int RECENT_LINES = 25;
    static QStringList recent(int count = RECENT_LINES);

    static bool enableTrace;
    static bool showTimestamp;
    // Oldest lines are dropped beyond this many, so a long session stays bounded.
    static int maxLines;

    static QString levelName(Level level);
    // Milliseconds since start; replaceable so that tests control the clock.
    static void setClock(std::function<qint64()> clock);

    // Emits lineAdded and cleared for the console window.
    static Debugger *notifier();

signals:
    void lineAdded(const QString &htmlLine);
    void cleared();

private:
    explicit Debugger(QObject *parent = nullptr) : QObject(parent) {}

    static QString text(const QString &value) { return value; }
    static QString text(const char *value) { return QString::fromUtf8(value); }
    static QString text(const QByteArray &value) { return QString::fromUtf8(value); }
    static QString text(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
    static QString text(const QVariant &value) { return value.toString(); }
    static QString text(double value);
    static QString text(float value) { return text(static_cast<double>(value)); }
    template <typename T>
    static QString text(const T &value)
    {
        if constexpr (std::is_integral_v<T>)
            return QString::number(value);
        else
            return QVariant::fromValue(value).toString();
    }

    static QString formatHtml(Level level, const QStringList &values);

    static std::deque<QString> s_lines;
    static std::deque<QString> s_recent;
};
