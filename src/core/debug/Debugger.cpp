/*
 * Turns each message into a plain line and an HTML line, and keeps both in bounded static queues.
 * The templates in the header convert their arguments with text() and hand the list to write(),
 * which stamps, echoes, stores and finally announces it. Listeners go through notifier(), because
 * the log itself is all static while signals need an object.
 */
#include "Debugger.h"

#include "utils/String2.h"

#include <QElapsedTimer>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdio>

bool Debugger::enableTrace = true;
bool Debugger::showTimestamp = false;
int Debugger::maxLines = 5000;
std::deque<QString> Debugger::s_lines;
std::deque<QString> Debugger::s_recent;

namespace {
QElapsedTimer &processTimer()
{
    // A function-local static is ready whenever it is first asked for, whatever the order in which
    // other statics are set up.
    static QElapsedTimer timer = [] { QElapsedTimer t; t.start(); return t; }();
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
    // An empty function restores the process timer, so the clock can always be called.
    if (fn)
        logClock() = std::move(fn);
    else
        logClock() = [] { return processTimer().elapsed(); };
}

Debugger *Debugger::notifier()
{
    static Debugger *instance = new Debugger;
    return instance;
}

QString Debugger::text(double value)
{
    // Tested first because NaN is unequal to itself and would miss the whole-number branch. Below
    // 1e15 the cast to qint64 is exact: 1000000.0 reads "1000000", where the 'g' form gives an
    // exponent.
    if (std::isnan(value))
        return QStringLiteral("NaN");
    // Whole numbers such as content versions keep their plain digits.
    if (std::trunc(value) == value && std::abs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString Debugger::levelName(Level level)
{
    // These names are also the CSS classes that DebugConsole::styledHtml() colours, so a renamed
    // level needs its style renamed too.
    switch (level) {
    case Level::Log: return QStringLiteral("log");
    case Level::Debug: return QStringLiteral("debug");
    case Level::Info: return QStringLiteral("info");
    case Level::Warn: return QStringLiteral("warn");
    case Level::Error: return QStringLiteral("error");
    case Level::Fatal: return QStringLiteral("fatal");
    }
    return QStringLiteral("log");
}

QString Debugger::formatHtml(Level level, const QStringList &values)
{
    static const QRegularExpression &url = String2::URL();
    const QString name = levelName(level);
    QString line = QStringLiteral("<br/>");
    for (qsizetype i = 0; i < values.size(); ++i) {
        // Tags are replaced before links are inserted; the other way round, the anchors added here
        // would go through replaceTags() as well.
        QString piece = String2::replaceTags(values.at(i));
        piece.replace(url, QStringLiteral("<a href='\\1' target='_blank'>\\1</a>"));
        // The first value takes the level's class and later ones its "2" variant: a warning with
        // two values uses warn, then warn2.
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

void Debugger::write(Level level, QStringList values)
{
    if (showTimestamp) {
        // At 1234 ms the stamp is "1.234: ". It joins the first value so that it does not push
        // that value into the second style.
        const QString stamp = QString::number(logClock()() / 1000.0, 'f', 3) + QStringLiteral(": ");
        if (values.isEmpty())
            values.append(stamp);
        else
            values[0].prepend(stamp);
    }
    if (enableTrace) {
        const QByteArray line = values.join(QLatin1Char(' ')).toUtf8() + '\n';
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
        std::fflush(stdout);
    }
    s_recent.push_back(levelName(level) + QStringLiteral(": ") + values.join(QLatin1Char(' ')));
    if (static_cast<int>(s_recent.size()) > RECENT_LINES)
        s_recent.pop_front();
    const QString htmlLine = formatHtml(level, values);
    s_lines.push_back(htmlLine);
    // A loop, since maxLines may have been lowered between messages. Zero or less means no limit.
    while (maxLines > 0 && static_cast<int>(s_lines.size()) > maxLines)
        s_lines.pop_front();
    // Sent after the line is stored, so a listener that reads html() finds it there.
    emit notifier()->lineAdded(htmlLine);
}

QString Debugger::html()
{
    QString all;
    for (const QString &line : s_lines)
        all += line;
    return all;
}

int Debugger::lineCount()
{
    return static_cast<int>(s_lines.size());
}

QStringList Debugger::recent(int count)
{
    QStringList lines;
    const int size = static_cast<int>(s_recent.size());
    // A count above the number held starts at 0; with 10 lines and a count of 3, indexes 7 to 9
    // are returned.
    for (int i = std::max(0, size - count); i < size; ++i)
        lines.append(s_recent[static_cast<size_t>(i)]);
    return lines;
}

void Debugger::clear()
{
    // The recent plain lines stay, so recent() still reports messages from before a clear.
    s_lines.clear();
    emit notifier()->cleared();
}
