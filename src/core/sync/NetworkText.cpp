/*
 * Copies text into a single log line one UTF-16 unit at a time, escaping what could break or
 * reorder the line and cutting what is too long.
 */
#include "NetworkText.h"

namespace {
bool needsEscape(char16_t c)
{
    return c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0) || c == 0x2028 || c == 0x2029 ||
           c == u'\\'
           // Bidirectional overrides and isolates can reorder what a reader sees.
           || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}
} // namespace

QString NetworkText::forLog(const QString &text, qsizetype maxLength)
{
    // A negative limit counts as 0, which leaves only the length note.
    qsizetype kept = std::min(text.size(), std::max<qsizetype>(maxLength, 0));
    // Never split a surrogate pair at the cut.
    if (kept > 0 && kept < text.size() && text.at(kept - 1).isHighSurrogate())
        --kept;
    QString out;
    out.reserve(kept + 16);
    for (qsizetype i = 0; i < kept; ++i) {
        const char16_t c = text.at(i).unicode();
        // Doubling the backslash keeps literal text such as \x0a distinct from an escaped line
        // feed.
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (!needsEscape(c))
            out += QChar(c);
        else if (c < 0x100)
            out += QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
        else
            out += QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    }
    // The note gives the full length before the cut, in UTF-16 units.
    if (kept < text.size())
        out += QStringLiteral("... (%1 characters)").arg(text.size());
    return out;
}
