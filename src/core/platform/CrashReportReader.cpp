/*
 * Parses a report in one pass: a fixed first line, "key value" lines, a "stack" line after which
 * each line is a frame, and the closing line. read() checks both ends before it fills an error and
 * hands the stack lines to frame(), which turns each into JSON. Neither keeps state between calls.
 */
#include "CrashReportReader.h"

#include "CrashCapture.h"

#include <QFile>
#include <QRegularExpression>

namespace {
constexpr qint64 MAX_REPORT_BYTES = 256 * 1024;
}

QJsonObject CrashReportReader::frame(const QString &line)
{
    // The binary ends at the first "(" and the function at the last ")" before the address, so a
    // demangled name keeps its own parentheses: "app(f(int)+0x1f) [0x40]" gives "app",
    // "f(int)+0x1f" and "0x40".
    static const QRegularExpression printed(QStringLiteral("^(.*?)\\((.*)\\)\\s*\\[(0x[0-9a-fA-F]+)\\]$"));
    const QRegularExpressionMatch match = printed.match(line.trimmed());
    if (!match.hasMatch())
        return QJsonObject {{QStringLiteral("file"), QString()},
                            {QStringLiteral("lineNumber"), 0},
                            {QStringLiteral("method"), line.trimmed()}};
    const QString method = match.captured(2);
    return QJsonObject {{QStringLiteral("file"), match.captured(1)},
                        {QStringLiteral("lineNumber"), 0},
                        {QStringLiteral("method"), method.isEmpty() ? match.captured(3) : method},
                        {QStringLiteral("frameAddress"), match.captured(3)}};
}

std::optional<ErrorReportFormat::Error> CrashReportReader::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MAX_REPORT_BYTES)
        return std::nullopt;
    // Empty parts are skipped, so a newline after the closing line does not hide it from the check
    // of the last entry.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.size() < 2 || lines.first() != QLatin1String("verdanta-crash 1") ||
        lines.last() != QLatin1String(CrashCapture::END_LINE))
        return std::nullopt;

    ErrorReportFormat::Error error;
    error.unhandled = true;
    bool inStack = false;
    QString kind;
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (inStack) {
            if (error.stacktrace.size() < ErrorReportFormat::MAX_FRAMES)
                error.stacktrace.append(frame(line));
            continue;
        }
        const QString key = line.section(QLatin1Char(' '), 0, 0);
        // Everything after the first space, so "message a b" gives "a b".
        const QString value = line.section(QLatin1Char(' '), 1);
        if (key == QLatin1String("stack"))
            inStack = true;
        else if (key == QLatin1String("app"))
            error.appVersion = value;
        else if (key == QLatin1String("os"))
            error.os = value;
        else if (key == QLatin1String("manufacturer"))
            error.manufacturer = value;
        else if (key == QLatin1String("kind"))
            kind = value;
        else if (key == QLatin1String("class"))
            error.errorClass = value;
        else if (key == QLatin1String("message"))
            error.message = value;
        else if (key == QLatin1String("time"))
            error.time = QDateTime::fromSecsSinceEpoch(value.toLongLong(), Qt::UTC);
        else if (key == QLatin1String("line"))
            error.breadcrumbs.append(value);
    }
    // The "stack" line is required even when no frame follows it.
    if (!inStack || error.errorClass.isEmpty() || kind.isEmpty())
        return std::nullopt;
    error.reason = kind == QLatin1String("signal") ? QStringLiteral("signal") : QStringLiteral("unhandledException");
    return error;
}
