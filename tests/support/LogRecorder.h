/*
 * Turns the debugger's HTML log lines back into plain text as they are announced, and stores them
 * in order for a test to search. The subscription lasts exactly as long as the object.
 */
#pragma once

#include "debug/Debugger.h"

#include <QRegularExpression>
#include <QStringList>

// Keeps every log line written while it lives as "level|values joined by blanks".
class LogRecorder
{
public:
    LogRecorder()
    {
        m_connection = QObject::connect(Debugger::notifier(), &Debugger::lineAdded,
                                        [this](const QString &html) { m_lines << plain(html); });
    }
    // The lambda holds `this` and was connected without a context object, so Qt would go on
    // calling it after the recorder is gone.
    ~LogRecorder() { QObject::disconnect(m_connection); }

    const QStringList &lines() const { return m_lines; }
    QStringList matching(const QString &part) const { return m_lines.filter(part); }

private:
    static QString plain(const QString &html)
    {
        // The optional 2 stays outside the capture, so 'info' and 'info2' both give "info".
        static const QRegularExpression span(QStringLiteral("<span class='([a-z]+?)2?'>(.*?)</span>"));
        QString level;
        QStringList values;
        for (auto it = span.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // The first span names the level and every span adds a value: spans "a" and "b &lt; c"
            // of class 'info' become "info|a b < c".
            if (level.isEmpty())
                level = m.captured(1);
            QString value = m.captured(2);
            value.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
            values << value.replace(QLatin1String("&quot;"), QLatin1String("\""));
        }
        return level + QLatin1Char('|') + values.join(QLatin1Char(' '));
    }

    QMetaObject::Connection m_connection;
    QStringList m_lines;
};
